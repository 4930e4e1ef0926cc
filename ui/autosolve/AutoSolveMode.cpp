/*
 * Wires the auto-solve buttons to one AutoSolveMode and runs each solve as a coroutine handed to
 * the host. solve() turns away a second start. solveRun() takes the locks through a ModeSession,
 * resets count, history, clock and pause, then awaits the stand-up and the chosen method. The
 * SolverServices overrides give the solver its captions, dialogs, stop checks and event yields.
 * They share running_, stopRequested_, confirmSteps_ and pause_ with the button handlers. Once the
 * session closes that state is reset and solveEnded reports how the run ended.
 */
#include "ui/autosolve/AutoSolveMode.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <charconv>

#include "engine/Engine.h"
#include "solver/SolveDriver.h"
#include "ui/common/QtText.h"
#include "ui/common/StandardBoxes.h"
#include "ui/main/Stopwatch.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

// Characters kept of the final time, the leading sign or blank included.
constexpr std::size_t kFinalTimeLength = 6;

}  // namespace

std::string completionTimeText(double seconds) {
    // Shortest fixed notation that reads back as the same value: the fraction
    // as far as it goes, never an exponent.
    char digits[400];
    // to_chars gets only the magnitude and the sign is written by hand, so a positive time starts
    // with a blank: 12.3456 becomes " 12.3456", cut to " 12.34"; -0.5 stays "-0.5".
    const double magnitude = seconds < 0 ? -seconds : seconds;
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::fixed);
    std::string text(1, seconds < 0 ? '-' : ' ');
    // If to_chars fails, the time reads as "0" after its sign.
    if (result.ec == std::errc()) text.append(digits, result.ptr);
    else text += '0';
    if (text.size() > kFinalTimeLength) text.resize(kFinalTimeLength);
    return text;
}

AutoSolveMode::AutoSolveMode(ModeHost& host, QObject* parent) : QObject(parent), host_(host), pause_(host.wait()) {}

void setUpAutoSolveMode(ModeSetup& setup) {
    ModeHost& host = setup.host();
    // Parented to the main widget, so the mode lives as long as that widget.
    auto* mode = new AutoSolveMode(host, &host.mainWidget());
    // The stage captions go to the mode label; the last picture of a solve
    // drawn at speed 0 is shown once it has ended.
    QObject::connect(mode, &AutoSolveMode::stageShown, mode, [&host](const QString& caption) { host.setModeCaption(caption); });
    QObject::connect(mode, &AutoSolveMode::solveEnded, mode, [&host] { host.showCurrentDrawing(); });
    // The method and the confirmation box are read at the click, not at setup; clicks during
    // shut-down or while the AutoSolve control is locked do nothing.
    QObject::connect(&setup.windowButton(WindowButton::AutoSolve), &QAbstractButton::clicked, mode, [&setup, &host, mode] {
        if (!host.closing() && !host.locked(Control::AutoSolve)) mode->solve(setup.solvingMethod(), setup.confirmEachStep());
    });
    QObject::connect(&setup.windowButton(WindowButton::Pause), &QAbstractButton::clicked, mode, &AutoSolveMode::pauseOrResume);
    QObject::connect(&setup.windowButton(WindowButton::Stop), &QAbstractButton::clicked, mode, &AutoSolveMode::requestStop);
}

void AutoSolveMode::solve(int method, bool confirmEachStep) {
    // A solve started inside a manual formula's wait would be followed by the
    // rest of that formula (and its count) once the cube is solved.
    if (running_ || !host_.canStartMode()) return;
    // Set before the task starts, so a click that arrives while the solve runs is turned away by
    // the check above.
    running_ = true;
    host_.start(solveRun(method, confirmEachStep));
}

Task<> AutoSolveMode::solveRun(int method, bool confirmEachStep) {
    Engine& engine = host_.engine();
    {
        // Everything up to the closing brace runs under kAutoSolveLocks and the automatic caption;
        // leaving the block ends the session even when the method stops early.
        ModeSession session(host_, kAutoSolveLocks);
        confirmSteps_ = confirmEachStep ? StepConfirmation::EveryStep : StepConfirmation::None;
        solver::beginSolve(engine);  // counting from zero, nothing to undo
        stopRequested_ = false;
        host_.clearHistory();
        host_.startClock();
        startSeconds_ = host_.clock().seconds();
        host_.clearTimeAndCount();
        pause_.reset();
        session.setCaption(translatedText("core", kAutoMode));
        host_.setRepaintsDeferred(true);
        emit solveStarted();

        solver::SolveRun run(engine, *this);
        co_await solver::standUp(run);
        co_await solver::runMethod(method, run);
        lastEnding_ = run.ending();
    }  // every control, lock and the caption as before the solve
    // One turn delay passes after the controls come back and before the mode state is cleared and
    // solveEnded fires.
    co_await engine.hooks().waitMs(engine.turnDelayMs);
    pause_.reset();
    // NoSolve is what confirmSteps() reports between solves.
    confirmSteps_ = StepConfirmation::NoSolve;
    stopRequested_ = false;
    running_ = false;
    emit solveEnded(lastEnding_);
}

void AutoSolveMode::pauseOrResume() {
    if (running_) pause_.click();
}

void AutoSolveMode::requestStop() {
    if (running_) stopRequested_ = true;
}

void AutoSolveMode::stageCaption(std::string_view caption) { emit stageShown(translatedText("core", caption)); }

Task<> AutoSolveMode::confirmStep(std::string_view text) {
    // Without "confirm each step" a default task is returned and no dialog shows.
    if (confirmSteps_ != StepConfirmation::EveryStep) return {};
    return showConfirmation(text);
}

Task<> AutoSolveMode::failureReport(std::string_view text) { return showConfirmation(text); }

Task<> AutoSolveMode::platformMessage(std::string_view text) {
    return host_.showPlatformMessage(translatedText("core", text));
}

void AutoSolveMode::historySeparator() { host_.addHistorySeparator(); }

// Closing counts as a stop, so a solve that is running winds down while the program closes.
bool AutoSolveMode::stopRequested() { return stopRequested_ || host_.closing(); }

// A zero sleep lets queued events, such as Pause and Stop clicks, run between solver steps.
Task<> AutoSolveMode::yieldToEvents() { co_await host_.wait().sleep(0); }

Task<> AutoSolveMode::completion() {
    host_.setModeCaption(translatedText("core", kSolvedCaption));
    // The time runs from the fractional startSeconds_: a cube solved 83.256 s after it shows "
    // 83.25".
    host_.stopClock(qtText(completionTimeText(host_.clock().secondsSince(startSeconds_))));
    return showConfirmation(kSolvedMessage);
}

Task<> AutoSolveMode::showConfirmation(std::string_view text) {
    // While closing nothing is drawn or shown, and the caller gets a default task.
    if (host_.closing()) return {};
    host_.showCurrentDrawing();
    return host_.showMessage(translatedText("core", text), translatedText("StandardBoxes", kConfirmTitle), false);
}

}  // namespace tavio::ui
