// MAINFM: the main window. Owns the cube drawing, the turn controls around it,
// the stopwatch, the settings lines and the two windows it reuses (history and
// message), and is the engine's view: every control sends its formula through
// Engine::Shikiset and the engine calls back here to draw, wait and list.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/main/SettingsFile.h"
#include "ui/main/SolveDriver.h"
#include "ui/main/Stopwatch.h"
#include "view/CubeDrawing.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace tavio::ui {


// The client area below the menu bar, in pixels (the designed 12105 x 8800
// twips outer size less the frame, the caption and the menu bar).
inline constexpr QSize kClientSize{799, 531};
// The designed place of the window when there is no settings file.
inline constexpr int kDesignedLeftTwips = 120, kDesignedTopTwips = 3105;

inline constexpr std::string_view kManualMode = "手動モード";

// Moves a window placed at `pos` back onto a screen when it would show on none.
QPoint placeOnScreen(QPoint pos, QSize size);

class MainWindow : public QMainWindow, public EngineHooks {
    Q_OBJECT
public:
    // Start-up: reads "RCUBE.INI" from the current directory (or sets the
    // defaults), restores the options and shows the solved cube.
    explicit MainWindow(Engine& engine, const Clock& clock = systemClock(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Engine& engine() { return engine_; }
    SettingsLines& settingsLines() { return settingsLines_; }
    const QString& settingsPath() const { return settingsPath_; }
    view::CubeDrawing& drawing() { return drawing_; }
    Stopwatch& stopwatch() { return stopwatch_; }
    QTimer* timer1() const { return timer1_; }
    const Clock& clock() const { return clock_; }

    // The solve driver's state kept with the window.
    int solvingMethod() const { return solvingMethod_; }
    bool stopRequested() const { return stopRequested_; }
    void setStopRequested(bool requested) { stopRequested_ = requested; }
    SolveDriver& solveDriver() { return *solveDriver_; }
    int challengeLevel() const { return challengeLevel_; }
    void setChallengeLevel(int level) { challengeLevel_ = level; }

    // The mode label lblJidou, sized to its text.
    void setModeCaption(const QString& caption);

    // The history window, created hidden on first use.
    HistoryWindow& historyWindow();
    bool historyWindowCreated() const { return history_ != nullptr; }

    // showMessage and its answer dialogCancelled.
    MessageDialog& messageDialog();
    void showMessage(const QString& text, const QString& title, bool withCancel);
    bool dialogCancelled() const;

    // Finishes loading a state written without moves (the colour input, the
    // state file): the new cube, its strips and snapshots, drawn anew.
    void Shokika2(const CubeState& written);

    // The tick of Timer1: the elapsed seconds in lblJIKAN.
    void onTimer1Tick();

    // What the solve driver does to the window.
    bool confirmEachStepTicked() const;  // Check1
    // Empties the history list and shows the history window when it is wanted.
    void clearHistoryForSolve();
    // Timer1 ticking from now on (solveStartTime = now; the carried seconds stay).
    void startSolveClock();
    // Stops Timer1 and shows the final time in lblJIKAN.
    void stopSolveClock(const QString& finalTime);
    void clearTimeAndCount();
    // Hides the turn controls and "  面の持ち変え ", and disables "１手戻す",
    // "初期化", "崩す" and "ON/OFF" (locked), or brings them all back.
    void setManualControlsLocked(bool locked);
    // "停止／再開" and "中止".
    void setSolveButtonsShown(bool shown);
    // While deferred, a move drawn at speed 0 goes into the surface without a
    // repaint of its own; switching back repaints once.
    void setRepaintsDeferred(bool deferred);
    // Repaints the cube picture at the next chance (before a dialog opens).
    void showCurrentDrawing();
    // True while a formula is waiting between its moves: a handler running
    // now runs in the middle of that formula.
    bool formulaWaiting() const { return formulaWaits_ > 0; }

    // Ends the program: every wait returns, open dialogs close, the windows
    // hide and programEnded() tells the application to leave its loop. With
    // writeSettings the shut-down writes "RCUBE.INI" first.
    void endProgram(bool writeSettings);
    bool ended() const { return ended_; }
    bool lastSettingsWriteSucceeded() const { return settingsWriteOk_; }

    // EngineHooks
    void animateTurn(char32_t letter, char32_t suffix) override;
    void redraw() override;
    void waitMs(int milliseconds) override;
    void listIn(std::string_view historyText) override;
    void showMoveCount(std::string_view caption) override;
    void resetView() override;
    void showHistoryIfWanted() override;

signals:
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls(QWidget* client);
    void buildTurnControls(QWidget* client);
    void buildHoldFrame(QWidget* client);
    void buildClickZones(QWidget* client);
    void restoreSettings();
    void selectSolvingMethod(int method);
    void writeSettingsAtShutDown();

    void sendFormula(std::string_view formula);
    void undoOneMove();
    void scramble();
    void initialise();
    void toggleStopwatch();
    void resetCounters();
    void openSpeedDialog();

    Engine& engine_;
    const Clock& clock_;
    Stopwatch stopwatch_;
    view::CubeDrawing drawing_;
    QWidget* client_ = nullptr;
    SettingsLines settingsLines_;
    QString settingsPath_;
    std::mt19937_64 rng_;

    int solvingMethod_ = 1;
    bool stopRequested_ = false;
    int challengeLevel_ = 0;
    bool ended_ = false;
    bool settingsWriteOk_ = false;
    bool repaintsDeferred_ = false;
    int formulaWaits_ = 0;

    QLabel* lblJidou_ = nullptr;
    QLabel* lblJIKAN_ = nullptr;
    QLabel* lblTESUU_ = nullptr;
    QCheckBox* chkRIREKI_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* cmdStSt_ = nullptr;
    QPushButton* cmdTYUSI_ = nullptr;
    // Shown and hidden together by the solve: lblMENN, imgPHOKO, imgMHOKO, Frame1.
    std::vector<QWidget*> turnControls_;
    // Disabled together by the solve: cmdModosi, cmdHYOUJI, cmdRND, cmdSTART.
    std::vector<QPushButton*> lockedButtons_;
    SolveDriver* solveDriver_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    QTimer* timer1_ = nullptr;
    QPointer<HistoryWindow> history_;
    QPointer<MessageDialog> message_;
};

}  // namespace tavio::ui
