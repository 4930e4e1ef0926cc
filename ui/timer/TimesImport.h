// "読み込み…" on a thread of its own: the csTimer file read, understood and
// added to the times database there, through a connection opened on that
// thread (a Qt SQL connection serves only the thread that opened it), while
// the window goes on drawing and answering. All of it or nothing, through the
// same code as `times import`.
//
// Stopped (the user's cancel, the window or the program ending) before the
// adding has begun, it adds nothing. The reading and the understanding are
// plain C++ that runs to its end once begun: stopped then, the thread is left
// to finish them by itself and throw the result away, touching neither the
// database nor any window, so that nobody waits for it. From the opening of
// the database on, the thread holds a connection and is waited for; the
// adding, one transaction, is not stopped halfway.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/OwnFiles.h"
#include "timer/TimesFiles.h"
#include "timer/store/TimesDatabase.h"

namespace tavio::ui {

class TimesImport : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        Reading,        // the file's bytes
        Understanding,  // csTimer's text made into sessions
        Opening,        // the database's connection of this thread
        Adding,         // the sessions added, in one transaction
    };

    // Another connection to the window's database, opened on the thread that
    // calls it; one that may take its time gives up once `stop` is requested.
    // None: the import stops once the file is understood and the window adds
    // the sessions itself.
    using DatabaseOpener = std::function<timer::TimesDatabase::Opened(std::stop_token stop)>;

    struct Outcome {
        bool cancelled = false;
        ReadStatus read = ReadStatus::Read;  // the file refused unless Read
        bool tooLarge = false;
        // The file's fault, or (not yet added) its sessions.
        timer::CsTimerReading reading;
        std::string databaseError;  // the database could not be opened or refused the sessions
        bool added = false;
        std::size_t sessions = 0, solves = 0;      // read from the file
        std::optional<std::int64_t> firstSession;  // the first of those added
    };

    // Starts at once.
    TimesImport(const QString& path, DatabaseOpener openDatabase, QObject* parent = nullptr);
    // Stops it as cancel() does, without a word: the thread is waited for
    // only while it holds the database.
    ~TimesImport() override;

    // Not once the sessions are being added, nor after the end.
    bool cancellable() const;
    // The user's cancel: nothing is added. finished() says so at once while
    // the file is being read or understood, else once the thread has let the
    // database go. False, and nothing done, once the adding has begun.
    bool cancel();

signals:
    void stageChanged(tavio::ui::TimesImport::Stage stage);
    // Once, with how it ended.
    void finished(const tavio::ui::TimesImport::Outcome& outcome);

private:
    struct Shared;
    class Worker;
    static void work(std::shared_ptr<Shared> shared, std::string path, DatabaseOpener openDatabase);
    void end(const Outcome& outcome);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    bool ended_ = false;
};

}  // namespace tavio::ui
