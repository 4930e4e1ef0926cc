#include "ui/main/SolveDriver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <charconv>

#include "solver/SolveDriver.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Stopwatch.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

SolveDriver::SolveDriver(MainWindow& window) : QObject(&window), window_(window) {}

void SolveDriver::solve() {
    // A solve started inside a manual formula's wait would be followed by the
    // rest of that formula (and its count) once the cube is solved.
    if (running_ || window_.formulaWaiting() || window_.closing()) return;
    running_ = true;
    Engine& engine = window_.engine();

    confirmSteps_ = window_.confirmEachStepTicked() ? 1 : -1;
    solver::beginSolve(engine);  // counting from zero, nothing to undo
    window_.setStopRequested(false);
    window_.clearHistoryForSolve();
    window_.startSolveClock();
    startSeconds_ = window_.clock().secondsSinceMidnight();
    window_.clearTimeAndCount();
    notPaused_ = true;
    window_.setModeCaption(qs(kAutoMode));
    window_.setManualControlsLocked(true);
    window_.setSolveButtonsShown(true);
    window_.setRepaintsDeferred(true);
    emit solveStarted();

    solver::SolveRun run(engine, *this);
    solver::standUp(run);
    solver::runMethod(window_.solvingMethod(), run);
    lastEnding_ = run.ending();

    window_.setManualControlsLocked(false);
    window_.setRepaintsDeferred(false);
    window_.waitMs(engine.turnDelayMs);
    confirmSteps_ = 0;
    window_.setStopRequested(false);
    window_.setSolveButtonsShown(false);
    window_.setModeCaption(qs(kManualMode));
    running_ = false;
    emit solveEnded(lastEnding_);
}

void SolveDriver::pauseOrResume() {
    if (!running_) return;
    notPaused_ = !notPaused_;
    // The solve below this handler cannot go on until it returns; the click
    // that resumes runs inside this loop and ends it.
    if (notPaused_) {
        window_.wait().notify();
        return;
    }
    window_.wait().waitUntil([this] { return notPaused_; });
}

void SolveDriver::stageCaption(std::string_view caption) {
    const QString text = qs(caption);
    window_.setModeCaption(text);
    emit stageShown(text);
}

void SolveDriver::confirmStep(std::string_view text) {
    if (confirmSteps_ == 1) showConfirmation(text);
}

void SolveDriver::failureReport(std::string_view text) { showConfirmation(text); }

void SolveDriver::platformMessage(std::string_view text) {
    if (window_.closing()) return;
    window_.showCurrentDrawing();
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), qs(text), QMessageBox::Ok,
                    &window_);
    box.exec();
}

void SolveDriver::historySeparator() { window_.historyWindow().addSeparator(); }

bool SolveDriver::stopRequested() { return window_.stopRequested() || window_.closing(); }

void SolveDriver::processEvents() {
    if (!window_.closing()) QCoreApplication::processEvents();
}

void SolveDriver::completion() {
    window_.setModeCaption(qs(kSolvedCaption));
    double elapsed = window_.clock().secondsSinceMidnight() - startSeconds_;
    if (elapsed < 0) elapsed += kSecondsPerDay;  // the solve ran past midnight
    window_.stopSolveClock(qs(completionTimeText(elapsed)));
    showConfirmation(kSolvedMessage);
}

void SolveDriver::showConfirmation(std::string_view text) {
    if (window_.closing()) return;
    window_.showCurrentDrawing();
    window_.showMessage(qs(text), qs(kConfirmTitle), false);
}

}  // namespace tavio::ui
