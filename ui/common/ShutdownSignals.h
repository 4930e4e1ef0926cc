// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) turned
// into an ordinary event of the event loop, so the program ends the way its
// close box ends it: the handler only writes a byte to a socket pair, and a
// notifier on the other end emits requested() from the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tavio::ui {

class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one instance may exist at a time.
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

signals:
    // Once, for the first of the signals; later ones are taken as the same request.
    void requested();

private:
    void onReadable();

    QSocketNotifier* notifier_ = nullptr;
    bool emitted_ = false;
};

}  // namespace tavio::ui
