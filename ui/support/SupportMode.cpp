/*
 * Links the support run in support::runSupportMode to the main window and to a SupportWindow. The
 * run calls back here to show formulas, entries and stages, and it sleeps on host_.wait(). The
 * window's three buttons and the recorder's showEntered callback change recorder_.state and notify
 * that wait, so the run wakes and reads the new state. running_ is true from the answered start
 * question to the end of the run, and next and leaveIt do nothing outside it.
 */
#include "ui/support/SupportMode.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "engine/Engine.h"
#include "support/SupportRun.h"
#include "ui/common/QtText.h"
#include "ui/common/StandardBoxes.h"
#include "ui/common/SettingsFile.h"
#include "view/Wait.h"

namespace tavio::ui {

SupportMode::SupportMode(ModeHost& host, QObject* parent)
    : QObject(parent), host_(host), recorder_(host.engine()) {
    // Each recorded move updates the window and wakes the waiting run, so its wait condition is
    // checked again.
    recorder_.showEntered = [this](std::string_view caption) { showRecordedEntry(caption); };
}

void setUpSupportMode(ModeSetup& setup) {
    auto* mode = new SupportMode(setup.host(), &setup.host().mainWidget());
    QObject::connect(&setup.menuItem("mnuSHIEN"), &QAction::triggered, mode, &SupportMode::start);
}

// The window's parent is the main widget, not this object, so its button signals are cut here.
SupportMode::~SupportMode() {
    if (window_) window_->disconnect(this);
}

// The window is made on first use and kept; later calls only show and raise it.
SupportWindow& SupportMode::openWindow() {
    if (!window_) {
        window_ = new SupportWindow(host_.settingsLines(), &host_.mainWidget());
        // The window's Load shows the entry as it stands.
        window_->setEntered(QString::fromStdU32String(recorder_.entered));
        connect(window_, &SupportWindow::nextPressed, this, &SupportMode::next);
        connect(window_, &SupportWindow::leaveItPressed, this, &SupportMode::leaveIt);
        connect(window_, &SupportWindow::quitPressed, this, &SupportMode::quit);
    }
    window_->show();
    window_->raise();
    return *window_;
}

void SupportMode::start() {
    if (running_ || !host_.canStartMode()) return;
    host_.start(run());
}

Task<> SupportMode::run() {
    Engine& engine = host_.engine();
    co_await host_.showMessage(translatedText("core", support::kStartQuestion), translatedText("StandardBoxes", kConfirmTitle), true);
    // If the program is closing, the run ends and the recorder's state is left as it is; a
    // cancelled question sets the recorder back to Idle.
    if (host_.closing()) co_return;
    if (host_.dialogCancelled()) {
        recorder_.state = support::EntryState::Idle;
        co_return;
    }

    running_ = true;
    {
        ModeSession session(host_, kSupportLocks);
        engine.flags.timerRunning = true;
        host_.clearHistory();
        engine.flags.moveCount = 0;
        host_.startClock();
        host_.clearTimeAndCount();
        session.setCaption(translatedText("core", support::kModeCaption));
        openWindow().setEntryButtonsEnabled(true);
        recorder_.state = support::EntryState::Recording;
        // Recording was set just before this call, so the run's waits sleep until a button or quit
        // moves the state on. The session restores the locks and the caption only after the run
        // returns.
        co_await support::runSupportMode(engine, recorder_, *this);
        // However the run ended, the user's moves are no longer recorded.
        recorder_.state = support::EntryState::Idle;
    }  // the buttons come back, the caption is "手動モード" again
    running_ = false;
    emit runEnded();
}

// ---- the buttons of SHIENfm ----

void SupportMode::next() {
    if (!running_) return;
    if (window_) window_->clearMovePictures();
    // The state is no longer Recording, so the run's wait in waitForEntry ends.
    recorder_.state = support::EntryState::Judge;  // judged now, complete or not
    host_.wait().notify();
}

void SupportMode::leaveIt() {
    if (!running_) return;
    // Once moves were entered the entry goes on; the program would otherwise
    // perform the whole formula on top of them.
    if (recorder_.state != support::EntryState::Recording || !recorder_.entered.empty()) return;
    recorder_.state = support::EntryState::LeaveIt;
    host_.wait().notify();
}

// Runs even when running_ is false: it empties the entry and the formula and wakes any wait, which
// then ends because the state is Idle.
void SupportMode::quit() {
    recorder_.state = support::EntryState::Idle;
    recorder_.entered.clear();
    recorder_.formula.clear();
    host_.wait().notify();
}

// ---- what the run shows ----

void SupportMode::showRecordedEntry(std::string_view caption) {
    if (window_) window_->setEntered(qtText(caption));
    host_.wait().notify();
}

void SupportMode::showFormula(std::string_view formula) {
    SupportWindow& window = openWindow();
    window.setInstruction(translatedText("core", support::kShowInstruction));
    window.setFormula(qtText(formula));
}

void SupportMode::showEntered(std::string_view entry) {
    if (window_) window_->setEntered(qtText(entry));
}

void SupportMode::showMovePictures(std::string_view formula) {
    if (window_) window_->showMovePictures(formula);
}

// A zero sleep lets pending window events run before the support run goes on.
Task<> SupportMode::yieldToEvents() { co_await host_.wait().sleep(0); }

Task<bool> SupportMode::waitForEntry() {
    // Completes once the state is no longer Recording; the bool is whatever the wait reports.
    const bool entered = co_await host_.wait().until([this] { return recorder_.state != support::EntryState::Recording; });
    co_return entered;
}

void SupportMode::stageText(std::string_view text) {
    if (window_) window_->setStageText(translatedFilledText(text, support::kHoldsFormats));
}

void SupportMode::modeCaption(std::string_view text) { host_.setModeCaption(translatedText("core", text)); }

Task<> SupportMode::showMessage(std::string_view text) {
    // No box is shown while the program closes.
    if (host_.closing()) return {};
    host_.showCurrentDrawing();
    return host_.showMessage(translatedText("core", text), translatedText("StandardBoxes", kConfirmTitle), false);
}

Task<> SupportMode::platformMessage(std::string_view text) { return host_.showPlatformMessage(translatedText("core", text)); }

void SupportMode::historySeparator() { host_.addHistorySeparator(); }

void SupportMode::stopClock() {
    // The time already shown in the lblJIKAN label is passed on as it is; without that label an
    // empty text is passed.
    const auto* time = host_.mainWidget().findChild<QLabel*>(QStringLiteral("lblJIKAN"));
    host_.stopClock(time ? time->text() : QString());
}

void SupportMode::completion() {
    stopClock();
    if (window_) {
        window_->setFormula(QString());
        window_->setInstruction(translatedText("core", support::kCongratulations));
    }
}

void SupportMode::runEnded(support::SupportEnding ending, std::string_view report) {
    // While the program closes, the clock still stops, but the window is then left alone.
    if (ending != support::SupportEnding::Quit) stopClock();
    // After "やめる" the window is gone; closing the program needs nothing more.
    if (!window_ || ending == support::SupportEnding::Quit || host_.closing()) return;
    if (!report.empty()) {
        // No formula is asked for any more: the window says why instead.
        window_->setInstruction(translatedText("core", report).trimmed());
        window_->setFormula(QString());
        window_->clearMovePictures();
    }
    // The entry buttons stay disabled until run() enables them for the next run.
    window_->setEntryButtonsEnabled(false);
}

}  // namespace tavio::ui
