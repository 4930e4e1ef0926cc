// "読み込み…" on a thread of its own: the csTimer file read, understood and
// added to the times database there, through a connection opened on that
// thread (a Qt SQL connection serves only the thread that opened it), while
// the window goes on drawing and answering. All of it or nothing, through the
// same code as `times import`.
//
// Stopped (the user's cancel, the window or the program ending) at any stage,
// it adds nothing. While the file's bytes are read the thread is left to
// finish that by itself and throw them away, touching neither the database
// nor any window, so that nobody waits for it. From the understanding on,
// every stage looks at the stop every few thousand solves (the adding, one
// transaction, is rolled back), and the thread is waited for.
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
    // once it is past the reading, which it then leaves soon.
    ~TimesImport() override;

    // Until the end.
    bool cancellable() const;
    // The user's cancel: nothing is added. finished() says so at once while
    // the file is being read, else once the thread has stopped (the adding
    // rolled back). False, and nothing done, after the end.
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
