#include "ui/timer/TimesImport.h"

#include <QFile>
#include <mutex>
#include <stop_token>
#include <span>
#include <utility>

namespace tavio::ui {

namespace {

std::size_t solveCount(std::span<const timer::SessionRecord> sessions) {
    std::size_t n = 0;
    for (const timer::SessionRecord& s : sessions) n += s.solves.size();
    return n;
}

TimesImport::Outcome cancelledOutcome() {
    TimesImport::Outcome outcome;
    outcome.cancelled = true;
    return outcome;
}

}  // namespace

// What the thread and the window share: the window's side goes when the
// window lets the import go, the thread's when the thread ends.
struct TimesImport::Shared {
    std::mutex mutex;
    TimesImport* owner = nullptr;  // told of stages and the end while it is there
    std::stop_source stop;
    Stage stage = Stage::Reading;  // as the thread has it; the window hears of it a little later

    // Past the reading every stage looks at the stop often and ends soon
    // after it: the thread is waited for from then on.
    bool waitedFor() const { return stage > Stage::Reading; }
};

TimesImport::TimesImport(const QString& path, DatabaseOpener openDatabase, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    thread_ = std::thread(&TimesImport::work, shared_, QFile::encodeName(path).toStdString(), std::move(openDatabase));
}

TimesImport::~TimesImport() {
    bool wait = false;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->owner = nullptr;
        shared_->stop.request_stop();
        wait = shared_->waitedFor();
    }
    // Past the check above the thread opens nothing more; left alone, it only
    // finishes reading the file and drops it.
    if (wait)
        thread_.join();
    else
        thread_.detach();
}

bool TimesImport::cancellable() const {
    const std::lock_guard lock(shared_->mutex);
    return !ended_;
}

bool TimesImport::cancel() {
    bool waitedFor = false;
    {
        const std::lock_guard lock(shared_->mutex);
        if (ended_) return false;
        shared_->stop.request_stop();
        waitedFor = shared_->waitedFor();
    }
    // Past the reading its own end (nothing added, the adding rolled back) is awaited.
    if (!waitedFor) end(cancelledOutcome());
    return true;
}

void TimesImport::end(const Outcome& outcome) {
    if (ended_) return;
    ended_ = true;
    emit finished(outcome);
}

// The thread's side: the steps, each stage told to the window while it listens.
class TimesImport::Worker {
public:
    explicit Worker(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    void run(const std::string& path, const DatabaseOpener& openDatabase) {
        try {
            steps(path, openDatabase);
        } catch (const std::exception&) {
            // Memory running out over a huge file: it could not be read, nothing was added.
            Outcome out;
            out.read = ReadStatus::Unreadable;
            finish(std::move(out));
        }
    }

private:
    void steps(const std::string& path, const DatabaseOpener& openDatabase) {
        Outcome out;
        ReadOutcome read = timer::readCsTimerFileBytes(path);
        out.read = read.status;
        out.tooLarge = read.status == ReadStatus::Read && read.truncated;
        if (out.read != ReadStatus::Read || out.tooLarge) return finish(std::move(out));

        if (!enter(Stage::Understanding)) return;  // ended by the cancel itself
        const std::stop_token stop = shared_->stop.get_token();
        out.reading = timer::readCsTimerFile(read.bytes, stop);
        if (stop.stop_requested()) return finish(cancelledOutcome());
        std::string().swap(read.bytes);  // the sessions from here on, not the text as well
        out.sessions = out.reading.sessions.size();
        out.solves = solveCount(out.reading.sessions);
        if (!out.reading.ok() || !openDatabase) return finish(std::move(out));

        if (!enter(Stage::Opening)) return finish(cancelledOutcome());
        timer::TimesDatabase::Opened opened = openDatabase(shared_->stop.get_token());
        // Asked to stop meanwhile: nothing added, whatever the opening came to.
        if (!enter(Stage::Adding)) return finish(cancelledOutcome());
        if (!opened.database) {
            out.databaseError = std::move(opened.error);
            return finish(std::move(out));
        }
        timer::TimesDatabase& db = *opened.database;
        const std::size_t before = db.sessions().size();
        if (db.importSessions(out.reading.sessions, stop)) {
            out.added = true;
            // The new sessions come after the others.
            if (const std::vector<timer::SessionSummary> after = db.sessions(); after.size() > before)
                out.firstSession = after[before].id;
        } else if (stop.stop_requested()) {
            out = cancelledOutcome();  // rolled back: nothing added
        } else {
            out.databaseError = db.error();
        }
        out.reading.sessions.clear();
        opened.database.reset();  // on the thread that opened it
        finish(std::move(out));
    }

    // The next stage, unless a stop has been asked for.
    bool enter(Stage stage) {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->stop.stop_requested()) return false;
        shared_->stage = stage;
        tell([stage](TimesImport& owner) { emit owner.stageChanged(stage); });
        return true;
    }

    void finish(Outcome&& outcome) {
        auto kept = std::make_shared<const Outcome>(std::move(outcome));
        const std::lock_guard lock(shared_->mutex);
        tell([kept](TimesImport& owner) { owner.end(*kept); });
    }

    // Run on the window's thread, if the window still listens (the lock
    // held): a call queued to an object destroyed meanwhile goes with it.
    template <typename Told>
    void tell(Told told) {
        if (TimesImport* owner = shared_->owner)
            QMetaObject::invokeMethod(owner, [owner, told] { told(*owner); }, Qt::QueuedConnection);
    }

    std::shared_ptr<Shared> shared_;
};

void TimesImport::work(std::shared_ptr<Shared> shared, std::string path, DatabaseOpener openDatabase) {
    Worker(std::move(shared)).run(path, openDatabase);
}

}  // namespace tavio::ui
