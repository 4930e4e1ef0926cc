#include "ui/timer/TimerMode.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <chrono>

#include "engine/Engine.h"
#include "engine/Scramble.h"
#include "timer/TimerScramble.h"
#include "timer/store/TimesDatabase.h"
#include "ui/common/QtText.h"
#include "ui/main/ShortestTables.h"
#include "ui/timer/TimerWindow.h"
#include "view/Wait.h"

namespace tavio::ui {

// The screen cube's turns told to the timer's window while the mode runs,
// except the scrambles the mode turns itself.
class ScreenTurns : public MoveObserver {
public:
    explicit ScreenTurns(TimerMode& mode) : mode_(mode) {}
    void tokenStarting(MoveToken token) override {
        if (TimerWindow* w = listener()) w->screenTurnStarting(token);
    }
    void tokenExecuted(MoveToken, MoveToken made, bool) override {
        if (TimerWindow* w = listener()) w->screenTurnMade(made);
    }
    void formulaFinished() override {
        if (TimerWindow* w = listener()) w->screenFormulaEnded(allFacesUniform(mode_.host_.engine().cube));
    }

private:
    TimerWindow* listener() const {
        return mode_.window_ && !mode_.scrambling_ && mode_.window_->solvingOnScreen() ? mode_.window_ : nullptr;
    }
    TimerMode& mode_;
};

TimerMode::TimerMode(ModeHost& host, QObject* parent)
    : QObject(parent),
      host_(host),
      rng_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

void setUpTimerMode(ModeSetup& setup) {
    ModeHost& host = setup.host();
    auto* mode = new TimerMode(host, &host.mainWidget());
    mode->setObjectName(QStringLiteral("timerMode"));
    QObject::connect(&setup.menuItem("mnuTIMER"), &QAction::triggered, mode, [&host, mode] {
        if (!host.closing() && !host.locked(Control::ModeMenus)) mode->start();
    });
}

void TimerMode::start() {
    if (window_ || !host_.canStartMode()) return;
    host_.start(run());
}

Task<> TimerMode::run() {
    // A file that is damaged or not ours is refused and left untouched.
    const QString path = QDir::current().filePath(QString::fromLatin1(timer::kTimesDatabaseFileName));
    timer::TimesDatabase::Opened opened = timer::TimesDatabase::open(QFile::encodeName(path).toStdString(),
                                                                     timer::TimesDatabase::Opening::CreateWhenMissing);
    if (!opened.database) {
        co_await host_.showPlatformMessage(translatedFilledText(opened.error, timer::timesFaultFormats()));
        co_return;
    }
    ModeSession session(host_, kTimerLocks);
    session.setCaption(translatedText("core", kTimerMode));
    const shortest::TwoPhaseTables* t = co_await host_.shortestTables().get(host_);
    if (!t) co_return;

    auto scrambles = [this, t]() { return timer::drawTimerScramble(*t, rng_); };
    auto apply = [this](const std::string& formula) { applyScramble(formula); };
    std::unique_ptr<TimerWindow> window =
        std::make_unique<TimerWindow>(*opened.database, host_.clock(), scrambles, apply, &host_.mainWidget());
    // An import adds through a connection of its own thread, to the same file.
    window->setImportDatabase([file = QFile::encodeName(path).toStdString()](std::stop_token) {
        return timer::TimesDatabase::open(file, timer::TimesDatabase::Opening::ExistingOnly);
    });
    window_ = window.get();
    windowClosed_ = false;
    connect(window_, &TimerWindow::closed, this, [this] {
        windowClosed_ = true;
        host_.wait().notify();
    });
    // Heard from the next turn on, and given up however the mode ends.
    ScreenTurns turns(*this);
    struct Listening {
        Engine& engine;
        ScreenTurns& turns;
        ~Listening() { engine.removeObserver(turns); }
    } listening{host_.engine(), turns};
    host_.engine().addObserver(turns);
    window_->show();
    window_->activateWindow();
    window_->setFocus();
    emit windowOpened(window_);
    // Until the window closes or the program ends (the wait is closed then).
    co_await host_.wait().until([this] { return windowClosed_; });
    // However it ended, what is under way is kept as the close box keeps it.
    window->finish();
    window_ = nullptr;
    window.reset();  // before the database it reads
}

void TimerMode::applyScramble(const std::string& formula) {
    if (host_.closing()) return;
    // From the solved cube, like "崩す": nothing counted, nothing left to undo.
    scrambling_ = true;
    host_.resetCounters();
    applyScrambleFromSolved(host_.engine(), formula);
    scrambling_ = false;
    host_.showCurrentDrawing();
}

}  // namespace tavio::ui
