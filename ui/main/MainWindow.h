// MAINFM: the main window. Owns the cube drawing, the turn controls around it,
// the stopwatch, the settings lines and the two windows it reuses (history and
// message), and is the engine's view: every control sends its formula through
// Engine::Shikiset and the engine calls back here to draw, wait and list.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <list>
#include <random>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/InputGate.h"
#include "ui/main/KeyMaps.h"
#include "ui/main/MessageDialog.h"
#include "ui/main/ModeHost.h"
#include "ui/main/ModeRegistry.h"
#include "ui/main/SessionLocks.h"
#include "ui/main/ShortestTables.h"
#include "ui/common/SettingsFile.h"
#include "ui/main/Stopwatch.h"
#include "view/CubeDrawing.h"
#include "view/Wait.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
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

class MainWindow : public QMainWindow, public EngineHooks, public ModeHost, private ModeSetup {
    Q_OBJECT
public:
    // Start-up: reads "RCUBE.INI" from the current directory (or sets the
    // defaults), restores the options, sets up the modes of the list and
    // shows the solved cube.
    explicit MainWindow(Engine& engine, const Clock& clock = systemClock(), QWidget* parent = nullptr,
                        ModeList modes = registeredModes());
    ~MainWindow() override;

    Engine& engine() override { return engine_; }
    SettingsLines& settingsLines() override { return settingsLines_; }
    const QString& settingsPath() const { return settingsPath_; }
    const Clock& clock() const override { return clock_; }
    view::CubeDrawing& drawing() { return drawing_; }
    // Timer1: ticks every second while the stopwatch runs.
    QTimer* secondsTimer() const { return secondsTimer_; }
    // The tick of Timer1: the elapsed seconds in lblJIKAN.
    void showElapsedSeconds();

    int solvingMethod() const override { return solvingMethod_; }
    // The mode object of type M that a mode of the list set up (for tests and benchmarks).
    template <typename M>
    M& mode() const {
        return *findChild<M*>();
    }

    // The mode label lblJidou, sized to its text.
    void setModeCaption(const QString& caption) override;
    // What a hold, a whole-cube key and starting the stopwatch do to the mode
    // label: "手動モード" in manual use; while a mode runs the label is the mode's.
    void showManualModeCaption();

    // The history window, created hidden on first use.
    HistoryWindow& historyWindow();
    bool historyWindowCreated() const { return history_ != nullptr; }
    MessageDialog& messageDialog();
    // Where every input of the user enters: run, held while a move is under way, or refused.
    InputGate& inputGate() { return gate_; }


    // Ends the program: every wait returns, open dialogs close unanswered, the
    // windows hide and programEnded() tells the application to leave its loop.
    // With writeSettings the shut-down writes "RCUBE.INI" first; when it
    // cannot, it goes on once the note saying so is answered.
    void endProgram(bool writeSettings);
    // The same shut-down as closing the window, asked for by the system
    // (SIGTERM, SIGHUP, SIGINT): settings written, no dialog waited on.
    void endProgramBySignal();
    bool ended() const { return ended_; }
    // ModeHost: runs kept until they end.
    void start(Task<> run) override;
    std::size_t runsUnderWay() const override;
    // No run of this window sleeps for a time (a frame, a delay, a yield):
    // whatever was started has gone as far as it goes until the user acts.
    bool settled() const { return wait_.timedSleepersCount() == 0; }
    bool lastSettingsWriteSucceeded() const { return settingsWriteOk_; }

    // Turning from the keyboard and the notation of the formula box, kept in
    // "TAVIO_keys.ini" beside "RCUBE.INI".
    const InputSettings& inputSettings() const { return input_; }
    const QString& inputSettingsPath() const { return inputSettingsPath_; }
    // Takes the settings and writes them to their file at once; a run tells
    // the user when they could not be written.
    void setInputSettings(const InputSettings& settings);
    // "キー操作": the dialog is awaited by a run, the click returns at once.
    void openKeyMapDialog();
    // "言語 / Language": the language of the windows from the next start on,
    // kept in "TAVIO_keys.ini"; said in a message in both languages.
    void chooseLanguage(Language language);
    // A key pressed in the main or the history window, outside any text box:
    // the move the key map gives it goes through sendUserFormula as the keys'
    // own source, Ctrl+Z is "１手戻す". While a mode locks the keys they are
    // refused. True when the key belongs to the map (it then goes nowhere else).
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // Escape in the main or the history window (a text box of theirs
    // included): a running solve stops as "中止" stops it; otherwise the user's
    // formulas and held keys stop after the quarter turn on screen. True when
    // something was stopped (the key then goes nowhere else).
    bool escapePressed();

    // EngineHooks
    Task<> animateTurn(char32_t letter, char32_t suffix) override;
    void redraw() override;
    Task<> waitMs(int milliseconds) override;
    void listIn(std::string_view historyText) override;
    void showMoveCount(std::string_view caption) override;
    void resetView() override;
    void showHistoryIfWanted() override;
    void moveStarted() override;
    void moveEnded() override;
    Task<> betweenMoves() override;
    Task<> formulaEnded() override;

signals:
    void programEnded();
    // Once, just after the main window's first picture is on the screen.
    void firstPictureShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Key presses meant for the main and the history window, seen before the
    // control with the focus takes them (the history list would search on a letter).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ModeHost: what a mode may do to the window (see ModeHost.h).
    QWidget& mainWidget() override { return *this; }
    view::Wait& wait() override { return wait_; }
    ShortestTables& shortestTables() override { return shortestTables_; }
    bool closing() const override { return wait_.closed(); }
    bool canStartMode() const override { return gate_.modeStart() == InputGate::Answer::RunNow; }
    bool inputIdle() const override { return gate_.idle(); }
    bool modeRunning() const override { return locks_.anyOpen(); }
    bool locked(Control kind) const override;
    QString modeCaption() const override;
    void clearHistory() override;
    void addHistorySeparator() override;
    void startClock() override;
    void stopClock(const QString& finalTime) override;
    void clearTimeAndCount() override;
    void resetCounters() override;
    Task<> showMessage(const QString& text, const QString& title, bool withCancel) override;
    bool dialogCancelled() const override;
    void setDialogCancelled(bool cancelled) override;
    Task<> showPlatformMessage(const QString& text) override;
    void replaceCube(const CubeState& written) override;
    void setRepaintsDeferred(bool deferred) override;
    void showCurrentDrawing() override;
    int openSession(const ModeLocks& locks) override;
    void changeSessionLocks(int session, const ModeLocks& locks) override;
    void closeSession(int session) override;

    // ModeSetup: what a mode of the list is given as it sets itself up.
    ModeHost& host() override { return *this; }
    QAction& menuItem(const char* objectName) override;
    QAbstractButton& windowButton(WindowButton which) override;
    bool confirmEachStep() const override;
    void writeAtShutDown(std::function<void(SettingsLines&)> write) override;

    void buildMenus();
    // The items the modes declare for `menu`, in the order of the list.
    void addModeItems(QMenu* menu, ModeMenu place);
    void buildControls(QWidget* client);
    void buildTurnControls(QWidget* client);
    void buildHoldFrame(QWidget* client);
    void buildClickZones(QWidget* client);
    void restoreSettings();
    void selectSolvingMethod(int method);
    void writeSettingsAtShutDown();
    // After the first picture: the history window, if the settings show it.
    void finishStartUp();

    // Every formula the user starts (controls, zones, history entry, keys)
    // comes through here; it is refused while a mode locks its source.
    void sendUserFormula(Control source, std::string_view formula);
    void sendUserFormula(Control source, std::u32string_view formula);
    Task<> undoOneMove();
    Task<> runUserFormula(std::u32string formula);
    // The newest move of the undo record undone, and taken from the record with its inverse.
    Task<> undoNewestMove();
    // The end of a formula with moves held behind it.
    Task<> runHeldThenNotify();
    // A started run, awaited here so that its end is heard; the kept task is
    // dropped from the event loop afterwards (a coroutine cannot free itself).
    Task<> keepUntilEnded(Task<> run);
    void dropEndedRuns();
    // "１手戻す" asked for from `source` (the button or Ctrl+Z), held like a move.
    void requestUndo(Control source);
    // Escape: the user's formulas end after the quarter turn on screen, and
    // the moves and undos held behind them are dropped. A mode's own moves go
    // on. True when there was something to stop.
    bool stopUserMoves();
    void scramble();
    // "ランダム状態に崩す".
    void initialise();
    void toggleStopwatch();
    void openSpeedDialog();
    // The runs behind the dialogs of the menus.
    Task<> chooseSpeed();
    Task<> chooseKeyMap();
    Task<> saveInputSettings(InputSettings settings);
    Task<> languageChosen(Language language);
    // The shut-down after the windows are done with: every wait closed, the
    // windows hidden, programEnded(). Once.
    void finishEnding();
    Task<> tellSettingsNotSavedThenEnd();
    // Ticks a language: at start the one this run is shown in (the kept one,
    // or that of --lang), after a choice the one chosen for the next start.
    void showLanguageChoice(Language ticked);

    // The history window's entry, locked with Control::HistoryEntry once the window exists.
    std::vector<QObject*> historyEntryControls(Control kind) const;

    Engine& engine_;
    const Clock& clock_;
    Stopwatch stopwatch_;
    view::CubeDrawing drawing_;
    view::Wait wait_;
    ShortestTables shortestTables_;
    QWidget* client_ = nullptr;
    SettingsLines settingsLines_;
    QString settingsPath_;
    std::mt19937_64 rng_;

    int solvingMethod_ = 1;
    bool ended_ = false;
    bool startingUp_ = true;  // until the constructor returns
    bool historyAfterFirstPicture_ = false;
    bool settingsWriteOk_ = false;
    bool repaintsDeferred_ = false;
    bool endingBySignal_ = false;
    bool endingFinished_ = false;
    InputGate gate_{[this](Task<> run) { start(std::move(run)); },
                    {.closing = [this] { return ended_; },
                     .locked = [this](Control kind) { return locked(kind); },
                     .modeRunning = [this] { return modeRunning(); }}};
    // The runs started and not yet dropped (after the wait they sleep on, so
    // that they go before it).
    std::list<Task<>> runs_;
    int runsStarting_ = 0;      // start() calls on the stack
    bool dropPosted_ = false;

    // The modes' sessions and the controls behind each kind they lock (menu items included).
    SessionLocks locks_{[this](Control kind) { return historyEntryControls(kind); }};

    QLabel* lblJidou_ = nullptr;
    QLabel* lblJIKAN_ = nullptr;
    QLabel* lblTESUU_ = nullptr;
    QCheckBox* chkRIREKI_ = nullptr;
    QCheckBox* confirmEachStep_ = nullptr;  // Check1 "手順ごとに確認"
    std::array<QRadioButton*, 3> methodOptions_{};  // Option1 "解法１".."解法３"
    QTimer* secondsTimer_ = nullptr;
    QPushButton* autoSolveButton_ = nullptr;  // cmdJidou "自動解法"
    QPushButton* pauseButton_ = nullptr;      // cmdStSt "停止／再開" of a solve
    QPushButton* stopButton_ = nullptr;       // cmdTYUSI "中止" of a solve
    ModeList modes_;
    // What the modes put into the settings lines at shut-down.
    std::vector<std::function<void(SettingsLines&)>> shutDownWriters_;
    QPointer<HistoryWindow> history_;
    QPointer<MessageDialog> message_;

    InputSettings input_;
    QString inputSettingsPath_;
};

}  // namespace tavio::ui
