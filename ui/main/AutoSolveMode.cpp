#include "ui/main/AutoSolveMode.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <charconv>

#include "engine/Engine.h"
#include "solver/SolveDriver.h"
#include "ui/common/QtText.h"
#include "ui/main/Stopwatch.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

constexpr std::size_t kFinalTimeLength = 6;

}  // namespace

std::string completionTimeText(double seconds) {
    // Shortest fixed notation that reads back as the same value: the fraction
    // as far as it goes, never an exponent.
    char digits[400];
    const double magnitude = seconds < 0 ? -seconds : seconds;
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::fixed);
    std::string text(1, seconds < 0 ? '-' : ' ');
    if (result.ec == std::errc()) text.append(digits, result.ptr);
    else text += '0';
    if (text.size() > kFinalTimeLength) text.resize(kFinalTimeLength);
    return text;
}

AutoSolveMode::AutoSolveMode(ModeHost& host, QObject* parent) : QObject(parent), host_(host) {}

void AutoSolveMode::solve(int method, bool confirmEachStep) {
    // A solve started inside a manual formula's wait would be followed by the
    // rest of that formula (and its count) once the cube is solved.
    if (running_ || host_.modeRunning() || host_.formulaWaiting() || host_.closing()) return;
    running_ = true;
    Engine& engine = host_.engine();
    {
        ModeSession session(host_, kAutoSolveLocks);
        confirmSteps_ = confirmEachStep ? 1 : -1;
        solver::beginSolve(engine);  // counting from zero, nothing to undo
        stopRequested_ = false;
        host_.clearHistory();
        host_.startClock();
        startSeconds_ = host_.clock().seconds();
        host_.clearTimeAndCount();
        notPaused_ = true;
        session.setCaption(qtText(kAutoMode));
        host_.setRepaintsDeferred(true);
        emit solveStarted();

        solver::SolveRun run(engine, *this);
        solver::standUp(run);
        solver::runMethod(method, run);
        lastEnding_ = run.ending();
    }  // every control, lock and the caption as before the solve
    engine.hooks().waitMs(engine.turnDelayMs);
    confirmSteps_ = 0;
    stopRequested_ = false;
    running_ = false;
    emit solveEnded(lastEnding_);
}

void AutoSolveMode::pauseOrResume() {
    if (!running_) return;
    notPaused_ = !notPaused_;
    if (notPaused_) {
        host_.wait().notify();  // the pausing click below us looks again
        return;
    }
    // The solve below this handler cannot go on until it returns; the click
    // that resumes runs inside this wait and ends it.
    host_.wait().waitUntil([this] { return notPaused_; });
}

void AutoSolveMode::requestStop() {
    if (running_) stopRequested_ = true;
}

void AutoSolveMode::stageCaption(std::string_view caption) { emit stageShown(qtText(caption)); }

void AutoSolveMode::confirmStep(std::string_view text) {
    if (confirmSteps_ == 1) showConfirmation(text);
}

void AutoSolveMode::failureReport(std::string_view text) { showConfirmation(text); }

void AutoSolveMode::platformMessage(std::string_view text) {
    if (host_.closing()) return;
    host_.showCurrentDrawing();
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), qtText(text), QMessageBox::Ok,
                    &host_.mainWidget());
    box.exec();
}

void AutoSolveMode::historySeparator() { host_.addHistorySeparator(); }

bool AutoSolveMode::stopRequested() { return stopRequested_ || host_.closing(); }

void AutoSolveMode::processEvents() {
    if (!host_.closing()) QCoreApplication::processEvents();
}

void AutoSolveMode::completion() {
    host_.setModeCaption(qtText(kSolvedCaption));
    host_.stopClock(qtText(completionTimeText(host_.clock().secondsSince(startSeconds_))));
    showConfirmation(kSolvedMessage);
}

void AutoSolveMode::showConfirmation(std::string_view text) {
    if (host_.closing()) return;
    host_.showCurrentDrawing();
    host_.showMessage(qtText(text), qtText(kConfirmTitle), false);
}

}  // namespace tavio::ui
