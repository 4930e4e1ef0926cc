// "タイム計測": the practice timer's window. A scramble to read while
// scrambling a real cube, 15 seconds of inspection, the timer started by
// releasing the space bar held for 0.3 s and stopped by any key, each solve
// kept in the times database as it ends, the session's solves and figures
// beside it, a comment written to any solve, and csTimer's file and the CSV
// table read and written. The window only shows and forwards: the rules and
// the files are timer/'s, the solves are kept by timer/store, time comes from
// the clock handed in.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "engine/UndoRecord.h"
#include "timer/Preview.h"
#include "timer/ScreenMoves.h"
#include "timer/Solve.h"
#include "timer/Statistics.h"
#include "timer/TimerScramble.h"
#include "timer/store/OpenSession.h"
#include "timer/store/TimesDatabase.h"
#include "ui/timer/TimesImport.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QMenu;
class QMessageBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace tavio::ui {

class Clock;
class CommentDelegate;
class SolvesModel;
class TimerGraphs;

inline constexpr double kTimerHoldSeconds = 0.3;
inline constexpr const char* kTimerWindowTitle = QT_TRANSLATE_NOOP("tavio::ui::TimerWindow", "タイム計測");

// A time as the timer shows it, in hundredths: "9.87", "1:02.34", "DNF".
QString timerResultText(timer::Result result);
// A solve as the list shows it: its result, with "+" after a time with +2.
QString timerSolveText(const timer::Solve& solve);

class TimerWindow : public QWidget {
    Q_OBJECT
public:
    enum class Phase {
        Idle,        // waiting for the space bar
        Inspecting,  // inspection counting, waiting for the space bar
        Running,     // the solve is being timed
        Importing,   // a csTimer file being read in; the timer waits for it
    };

    using ScrambleSource = std::function<std::optional<timer::TimerScramble>()>;
    using ScrambleApplier = std::function<void(const std::string& formula)>;

    // What a file is chosen for.
    enum class FileUse {
        Import,         // a csTimer file read into new sessions
        ExportCsTimer,  // csTimer's file written
        ExportCsv,      // the CSV table written
    };
    // The file's path, or none when the user gives up. `suggested` is the name
    // an export is offered under.
    using FileChooser = std::function<std::optional<QString>(FileUse use, const QString& suggested)>;

    // `db` must outlive the window. `nextScramble` draws each solve's scramble;
    // `applyScramble` turns the cube on screen to it.
    TimerWindow(timer::TimesDatabase& db, const Clock& clock, ScrambleSource nextScramble,
                ScrambleApplier applyScramble, QWidget* parent = nullptr);
    // Finishes the window first (finish()).
    ~TimerWindow() override;

    // Whatever ends the window (its close box, the program's end, the mode
    // letting it go), once: the comment being written kept as typed, a solve
    // under way stopped and kept, an import stopped (nothing added unless the
    // adding had begun), the graphs and the details closed. A failure to keep
    // them is told over the main window, since this one is going.
    void finish();

    Phase phase() const { return phase_; }
    bool ready() const;  // the space bar held long enough to start
    const timer::OpenSession* session() const { return session_ ? &*session_ : nullptr; }
    const std::optional<timer::TimerScramble>& scramble() const { return scramble_; }

    // The display, brought up to date with the clock now (a tick does the same).
    void refreshDisplay();

    // The solves behind a rolling figure shown in the dialog "平均の内訳"
    // (kind: an index of timer::kRollingKinds), as a click on the figure does.
    void showRun(std::size_t kind, timer::RunChoice which);
    // "グラフ", opened as its button does.
    TimerGraphs* showGraphs();

    // The comment of the solve selected in the list (the last solve when none
    // is) opened for editing in the list, as "コメント…", F2 and a double click
    // do; Enter keeps it, Esc leaves it as it was. Only while waiting.
    void editComment();

    // Files are chosen in a file dialog that does not block the window; a
    // chooser set here answers at once instead (a test's, with no dialog).
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // "読み込み…": a csTimer file added as new sessions, all of it or nothing,
    // the first of them shown; a file that cannot be read says where it is wrong.
    // The file is read, understood and added on a thread of its own, a bar and
    // "中止" (cancel, nothing added) shown meanwhile.
    void importFile();
    // How that thread reaches the database: another connection to it, opened
    // there. Without one the window adds the sessions itself, on its own thread.
    void setImportDatabase(TimesImport::DatabaseOpener open) { openImportDatabase_ = std::move(open); }
    bool importing() const { return import_ != nullptr; }
    // "書き出し…": csTimer's file or the CSV table, of every session or of the
    // one shown.
    void exportFile(FileUse format, bool shownSessionOnly);

    // Solving on the screen cube ("画面のキューブで解く" ticked): the mode tells
    // of every turn of the cube other than its own scrambling, while the
    // executor runs, so these only note. The first layer turn after inspection
    // (or, without inspection, while waiting) starts the timer; each turn is
    // kept with its time; the formula that leaves the cube solved stops it.
    bool solvingOnScreen() const;
    void screenTurnStarting(MoveToken token);
    void screenTurnMade(MoveToken made);
    void screenFormulaEnded(bool cubeSolved);

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    void openSession(std::int64_t id);
    void fillSessions(std::int64_t selected);
    void showFigures();
    void showRunText();
    void drawScramble();
    void startSolve();
    void stopSolve();
    // The solve under way ended now and kept in the shown session.
    void keepSolve();
    // The session to keep a solve in: one that could not be opened or made
    // before (the database busy then) is tried again, so that the timer works
    // again as soon as the cause has gone.
    bool haveSession();
    void finishScreenSolve();
    void changeLastPenalty(int choice);
    void createSession();
    void renameSession();
    void deleteSession();
    void moveSolve();
    // A window-modal dialog asking for a session's name; `named` gets it.
    void askSessionName(const QString& title, const QString& initial, std::function<void(const QString&)> named);
    // The database's last failure, told at once.
    void reportFailure();
    // Told beside the window in one box, the latest failure in it, without an
    // answer awaited or the keyboard taken: the timer goes on meanwhile.
    void tellFailure(const QString& text);
    // Asks for a file (the dialog or the chooser) and hands its path on.
    void askForFile(FileUse use, const QString& suggested, std::function<void(const QString&)> chosen);
    void importFrom(const QString& path);
    void showImportStage(TimesImport::Stage stage);
    void cancelImport();
    void importEnded(const TimesImport::Outcome& outcome);
    void exportTo(const QString& path, FileUse format, bool shownSessionOnly);
    // A window-modal message that does not block: the outcome of a file.
    void tellAboutFile(bool failed, const QString& text);

    timer::TimesDatabase& db_;
    const Clock& clock_;
    ScrambleSource nextScramble_;
    ScrambleApplier applyScramble_;
    timer::Inspection inspection_;
    std::optional<timer::OpenSession> session_;
    std::optional<timer::TimerScramble> scramble_;

    Phase phase_ = Phase::Idle;
    std::optional<double> spaceDownAt_;  // while the space bar is held
    double solveStart_ = 0;
    timer::Penalty startPenalty_ = timer::Penalty::None;
    bool filling_ = false;  // the widgets are being filled, not changed by the user
    bool finished_ = false;
    QString displayColour_;

    QLabel* scrambleLabel_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QCheckBox* inspectionBox_ = nullptr;
    QCheckBox* screenBox_ = nullptr;
    QLabel* screenFigures_ = nullptr;
    std::vector<timer::ScreenMove> screenMoves_;
    std::optional<double> screenSolvedAt_;  // when the running solve's last turn left the cube solved
    QLabel* display_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    QComboBox* sessionBox_ = nullptr;
    QComboBox* penaltyBox_ = nullptr;
    SolvesModel* solves_ = nullptr;
    QTableView* table_ = nullptr;
    CommentDelegate* commentEditing_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    FileChooser chooseFile_;
    TimesImport::DatabaseOpener openImportDatabase_;
    TimesImport* import_ = nullptr;  // the import under way
    QString importShown_;            // its file, as shown
    QWidget* importRow_ = nullptr;
    QProgressBar* importProgress_ = nullptr;
    QLabel* importLabel_ = nullptr;
    QPushButton* cancelImportButton_ = nullptr;
    QPointer<QMessageBox> failureBox_;
    QTableWidget* figures_ = nullptr;
    QDialog* runDialog_ = nullptr;
    QLabel* runHeading_ = nullptr;
    QPlainTextEdit* runText_ = nullptr;
    std::size_t runKind_ = 0;
    timer::RunChoice runChoice_ = timer::RunChoice::Current;
    TimerGraphs* graphs_ = nullptr;
    QTimer* tick_ = nullptr;
};

}  // namespace tavio::ui
