/*
 * Runs the timer's own window. The space bar is held and let go to start, an optional inspection
 * comes first, and any key stops the solve; a solve can also be driven by turns of the screen
 * cube, which reach the window through screenTurnStarting, screenTurnMade and screenFormulaEnded.
 * Solves are kept in an OpenSession of the times database and shown in SolvesModel's list and in
 * the figures table, which showFigures redraws after every change together with any open run
 * dialog and graphs window. The phase_ field (Idle, Inspecting, Running, Importing) gates every
 * button, key and dialog answer, and a 10 ms timer redraws the time. finish() must run while the
 * database is still open; it is idempotent, so closing, the destructor and the mode may each call
 * it.
 */
#include "ui/timer/TimerWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>

#include "engine/OwnFiles.h"
#include "timer/Statistics.h"
#include "timer/TimesFiles.h"
#include "ui/common/Fonts.h"
#include "ui/common/QtText.h"
#include "ui/main/Stopwatch.h"
#include "ui/timer/SolvesModel.h"
#include "ui/timer/TimerGraphs.h"

namespace tavio::ui {

namespace {

using timer::Penalty;
using timer::Result;

// One tick per hundredth of a second, the finest unit timerResultText shows, so the running time
// changes at every hundredth.
constexpr int kTickMs = 10;
// Point sizes: the window's own text, the scramble and inspection warnings, and the large time
// display.
constexpr double kWindowPoints = 10;
constexpr double kScramblePoints = 20;
constexpr double kDisplayPoints = 64;

// The penalty box's items, in its order.
constexpr std::array<Penalty, 3> kPenaltyChoices{Penalty::None, Penalty::PlusTwo, Penalty::Dnf};
// Kept index for index with kPenaltyChoices: item i of the penalty box means kPenaltyChoices[i],
// which both showFigures and changeLastPenalty rely on.
constexpr std::array<const char*, 3> kPenaltyCaptions{QT_TRANSLATE_NOOP("tavio::ui::TimerWindow", "なし"), "+2", "DNF"};

// The figures' rows below the single and the mean: one per rolling kind.
constexpr int kFixedFigureRows = 2;

// The items of "書き出し…".
struct ExportChoice {
    // Set as the menu action's object name, so the item can be found by name.
    const char* objectName;
    const char* caption;
    TimerWindow::FileUse format;
    // True writes only the session shown when the export was asked for; false writes every session
    // in the database.
    bool shownSessionOnly;
};
// Two formats, each for all sessions or for the shown one only, added to the export menu in this
// order.
constexpr std::array<ExportChoice, 4> kExportChoices{{
    {"mnuExportCsTimerAll", QT_TRANSLATE_NOOP("tavio::ui::TimerWindow", "csTimer のファイル（すべてのセッション）…"),
     TimerWindow::FileUse::ExportCsTimer, false},
    {"mnuExportCsTimerShown", QT_TRANSLATE_NOOP("tavio::ui::TimerWindow", "csTimer のファイル（表示中のセッション）…"),
     TimerWindow::FileUse::ExportCsTimer, true},
    {"mnuExportCsvAll", QT_TRANSLATE_NOOP("tavio::ui::TimerWindow", "CSV（すべてのセッション）…"),
     TimerWindow::FileUse::ExportCsv, false},
    {"mnuExportCsvShown", QT_TRANSLATE_NOOP("tavio::ui::TimerWindow", "CSV（表示中のセッション）…"),
     TimerWindow::FileUse::ExportCsv, true},
}};

// The inspection's clock read from the window's clock, so that a fake clock
// drives both.
timer::InspectionClock inspectionClockOf(const Clock& clock) {
    // Captures the clock by reference, so the Clock must outlive every Inspection made from it;
    // TimerWindow passes its own clock_ member.
    return [&clock] {
        // Seconds read as a double become a steady_clock time point that far from its epoch: a
        // reading of 12.5 gives a point 12.5 s after it.
        const std::chrono::duration<double> since(clock.seconds());
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(since));
    };
}

// The "-" for a missing figure is also what the figures table's click handler tests to ignore a
// cell with no run behind it.
QString optionalResultText(const std::optional<Result>& r) { return r ? timerResultText(*r) : QStringLiteral("-"); }

// A fault of a csTimer file or of the database, in the language shown.
QString shownFault(std::string_view fault) { return translatedFilledText(fault, timer::timesFaultFormats()); }

// Counts solves across every record, for the message after an export: two sessions of 5 and 7
// solves give 12.
std::size_t solveCount(std::span<const timer::SessionRecord> sessions) {
    std::size_t n = 0;
    for (const timer::SessionRecord& s : sessions) n += s.solves.size();
    return n;
}

}  // namespace

// The comment's editor in the list: one line of text, which keeps the
// keyboard while it is open and gives it back to the timer as it closes.
class CommentDelegate : public QStyledItemDelegate {
public:
    // Whenever an editor closes, by Enter, Escape or finish(), open_ is cleared so a later
    // finish() has nothing to commit.
    explicit CommentDelegate(QObject* parent) : QStyledItemDelegate(parent) {
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { open_ = nullptr; });
    }

    // Only line editors get the name and length rule; any other editor the base delegate makes is
    // returned as it is.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setObjectName(QStringLiteral("txtComment"));
            line->setAccessibleName(TimerWindow::tr("コメント"));
            // A comment read from a file may be longer than one typed here: not cut short by opening it.
            line->setMaxLength(std::max(kLongestTypedComment, static_cast<int>(index.data(Qt::EditRole).toString().size())));
        }
        // Remembered so finish() can commit it; open_ is mutable because createEditor is const.
        open_ = editor;
        return editor;
    }

    // The comment being written kept as it stands, and its editor closed.
    void finish() {
        if (!open_) return;
        // Copied first because closing the editor runs the handler that nulls open_ during the
        // emission.
        QWidget* editor = open_;
        // Committed before it is closed: closing first would drop the text being typed.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    // A QPointer, so it reads null once the view has destroyed the editor.
    mutable QPointer<QWidget> open_;
};

// A result in milliseconds, truncated to hundredths: 9879 gives 987 hundredths, 9 s, "9.87"; 83456
// gives 8345 hundredths, 83 s, 1 min, "1:23.45".
QString timerResultText(Result result) {
    // kDnf is compared before any division, so a DNF never reaches the arithmetic.
    if (result == timer::kDnf) return QStringLiteral("DNF");
    const std::int64_t hundredths = result / 10;
    const std::int64_t seconds = hundredths / 100;
    const std::int64_t minutes = seconds / 60;
    const QString fraction = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    if (minutes == 0) return QStringLiteral("%1.%2").arg(seconds).arg(fraction);
    // Under minutes the seconds take two digits: 61000 gives "1:01.00", not "1:1.00".
    return QStringLiteral("%1:%2.%3").arg(minutes).arg(seconds % 60, 2, 10, QLatin1Char('0')).arg(fraction);
}

// The time of singleResult for the solve with "+" after it for a +2 penalty, e.g. "12.34+"; a DNF
// reads "DNF".
QString timerSolveText(const timer::Solve& solve) {
    QString time = timerResultText(timer::singleResult(solve));
    if (solve.penalty == Penalty::PlusTwo) time += QStringLiteral("+");
    return time;
}

TimerWindow::TimerWindow(timer::TimesDatabase& db, const Clock& clock, ScrambleSource nextScramble,
                         ScrambleApplier applyScramble, QWidget* parent)
    : QWidget(parent, Qt::Window),
      db_(db),
      clock_(clock),
      nextScramble_(std::move(nextScramble)),
      applyScramble_(std::move(applyScramble)),
      inspection_(inspectionClockOf(clock)) {
    // The object name and the window title are set before any child widget is made.
    setObjectName(QStringLiteral("frmTimer"));
    setWindowTitle(translatedText("tavio::ui::TimerWindow", kTimerWindowTitle));
    setFont(gothicFont(kWindowPoints));
    setFocusPolicy(Qt::StrongFocus);
    // Must come before haveSession and drawScramble, which read the session box, the list model
    // and the scramble label.
    buildWidgets();

    // Opens the session shown, else the last, else a new "セッション 1"; only a database error is
    // reported.
    if (!haveSession()) reportFailure();
    drawScramble();

    // The tick starts only once the widgets and the session exist, as refreshDisplay reads both;
    // the direct call draws the display before the first tick fires.
    tick_ = new QTimer(this);
    tick_->setInterval(kTickMs);
    connect(tick_, &QTimer::timeout, this, &TimerWindow::refreshDisplay);
    tick_->start();
    refreshDisplay();
}

// A window destroyed without being closed still keeps a running solve and stops an import;
// finished_ makes a second call harmless.
TimerWindow::~TimerWindow() { finish(); }

void TimerWindow::buildWidgets() {
    // Every control answers the mouse only: the keyboard belongs to the timer.
    const auto mouseOnly = []<typename Widget>(Widget* w) {
        w->setFocusPolicy(Qt::NoFocus);
        return w;
    };
    // Every push button is made here: unable to take focus, named for lookup, with an optional
    // tool tip.
    const auto button = [this, mouseOnly](const QString& caption, const char* objectName, const QString& toolTip = {}) {
        auto* made = mouseOnly(new QPushButton(caption, this));
        made->setObjectName(QString::fromLatin1(objectName));
        made->setToolTip(toolTip);
        return made;
    };

    auto* scrambleTitle = new QLabel(tr("スクランブル"), this);
    scrambleLabel_ = new QLabel(this);
    scrambleLabel_->setObjectName(QStringLiteral("lblScramble"));
    scrambleLabel_->setAccessibleName(tr("スクランブル"));
    scrambleLabel_->setFont(gothicFont(kScramblePoints, true));
    scrambleLabel_->setWordWrap(true);
    // Room for two lines of a wrapped scramble, measured in the scramble's own font.
    scrambleLabel_->setMinimumHeight(scrambleLabel_->fontMetrics().height() * 2);
    applyButton_ = button(tr("画面のキューブに適用"), "cmdApplyScramble");
    auto* nextButton = button(tr("次のスクランブル"), "cmdNextScramble");
    // Ignored while running: a scramble turned onto the screen cube then would land in the middle
    // of the solve. scramble_ is empty when no scramble could be made.
    connect(applyButton_, &QPushButton::clicked, this, [this] {
        if (scramble_ && applyScramble_ && phase_ != Phase::Running) applyScramble_(scramble_->formula);
    });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        // Only when idle: during inspection or a solve the scramble shown is the one being solved.
        if (phase_ == Phase::Idle) drawScramble();
    });

    inspectionBox_ = new QCheckBox(tr("インスペクション（15秒）"), this);
    inspectionBox_->setObjectName(QStringLiteral("chkInspection"));
    inspectionBox_->setChecked(true);
    mouseOnly(inspectionBox_);
    // Outside Idle the box is set back to what the inspection holds; that emits toggled once more,
    // and the second call sets the same state again and so emits nothing, ending the loop.
    connect(inspectionBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (phase_ == Phase::Idle)
            inspection_.setEnabled(on);
        else
            inspectionBox_->setChecked(inspection_.enabled());  // not in the middle of a solve
    });

    screenBox_ = new QCheckBox(tr("画面のキューブで解く"), this);
    screenBox_->setObjectName(QStringLiteral("chkScreenCube"));
    screenBox_->setToolTip(
        tr("スクランブルを画面のキューブに適用し、最初の回転でスタート、そろったらストップします"));
    mouseOnly(screenBox_);
    // Blocked while putting the box back, unlike the inspection box: here the handler would
    // otherwise run again with the opposite value.
    connect(screenBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (phase_ != Phase::Idle) {
            const QSignalBlocker quiet(screenBox_);
            screenBox_->setChecked(!on);  // not in the middle of a solve
            return;
        }
        // Turning it on applies the scramble at once, so the first screen solve starts from the
        // scramble shown; the figures of the last screen solve are cleared either way.
        if (on && scramble_ && applyScramble_) applyScramble_(scramble_->formula);
        screenFigures_->clear();
    });
    screenFigures_ = new QLabel(this);
    screenFigures_->setObjectName(QStringLiteral("lblScreenFigures"));
    screenFigures_->setAlignment(Qt::AlignCenter);

    display_ = new QLabel(this);
    display_->setObjectName(QStringLiteral("lblTime"));
    display_->setAccessibleName(tr("タイム"));
    display_->setFont(gothicFont(kDisplayPoints, true));
    display_->setAlignment(Qt::AlignCenter);
    // Wide enough for a time with two-digit minutes, so the layout does not jump as the digits
    // change.
    display_->setMinimumWidth(display_->fontMetrics().horizontalAdvance(QStringLiteral("00:00.00")));
    warningLabel_ = new QLabel(this);
    warningLabel_->setObjectName(QStringLiteral("lblWarning"));
    warningLabel_->setFont(gothicFont(kScramblePoints, true));
    warningLabel_->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(tr("スペースキーを 0.3 秒押して離すとスタート、どのキーでもストップ"), this);

    sessionBox_ = new QComboBox(this);
    sessionBox_->setObjectName(QStringLiteral("cboSession"));
    sessionBox_->setAccessibleName(tr("セッション"));
    mouseOnly(sessionBox_);
    // Also fired by fillSessions's clear and addItem calls, which filling_ screens out; index -1
    // comes from clear. While a solve or an import is under way the choice is not acted on.
    connect(sessionBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (filling_ || index < 0 || phase_ != Phase::Idle) return;
        openSession(sessionBox_->itemData(index).toLongLong());
    });
    auto* newButton = button(tr("新規"), "cmdNewSession");
    auto* renameButton = button(tr("名前変更"), "cmdRenameSession");
    auto* deleteButton = button(tr("削除"), "cmdDeleteSession");
    connect(newButton, &QPushButton::clicked, this, &TimerWindow::createSession);
    connect(renameButton, &QPushButton::clicked, this, &TimerWindow::renameSession);
    connect(deleteButton, &QPushButton::clicked, this, &TimerWindow::deleteSession);

    // The list model reads the same database as the window; showSession later hands it the open
    // session.
    solves_ = new SolvesModel(db_, this);
    // Told at once, while the database's error is this failure's: the box waits for nothing.
    connect(solves_, &SolvesModel::failed, this, &TimerWindow::reportFailure);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("grdSolves"));
    table_->setAccessibleName(tr("ソルブの一覧"));
    table_->setModel(solves_);
    table_->verticalHeader()->hide();
    // Rows of one height, so that a long session is laid out without measuring each.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one text line high plus 6 pixels of padding.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The number and the time as wide as their longest texts (measured once,
    // not row by row), the comment the rest.
    const auto fitColumn = [this](int column, const QString& longest) {
        const QString heading = solves_->headerData(column, Qt::Horizontal).toString();
        const int text = std::max(table_->fontMetrics().horizontalAdvance(longest),
                                  table_->horizontalHeader()->fontMetrics().horizontalAdvance(heading));
        table_->setColumnWidth(column, text + 16);
    };
    fitColumn(SolvesModel::NumberColumn, QStringLiteral("000000"));
    fitColumn(SolvesModel::TimeColumn, QStringLiteral("00:00.00+"));
    mouseOnly(table_);
    // Comments are edited only when asked for (the button, F2, a double click), never while timing.
    commentEditing_ = new CommentDelegate(table_);
    table_->setItemDelegateForColumn(SolvesModel::CommentColumn, commentEditing_);
    // When an editor closes, the keyboard returns to the window, so the next key press times
    // again.
    connect(commentEditing_, &QAbstractItemDelegate::closeEditor, this, [this] { setFocus(); });
    // A double click anywhere in a row edits that row's comment, since editComment uses only the
    // row of the current index.
    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
        if (phase_ != Phase::Idle) return;
        table_->setCurrentIndex(at);
        editComment();
    });

    penaltyBox_ = new QComboBox(this);
    penaltyBox_->setObjectName(QStringLiteral("cboPenalty"));
    penaltyBox_->setAccessibleName(tr("直前のソルブのペナルティ"));
    // Each caption goes through tr(), so a translation of any of the three can replace it.
    for (const char* caption : kPenaltyCaptions) penaltyBox_->addItem(tr(caption));
    mouseOnly(penaltyBox_);
    // Also fired when showFigures sets the index; filling_ is set there so the penalty is not
    // written back.
    connect(penaltyBox_, &QComboBox::currentIndexChanged, this, &TimerWindow::changeLastPenalty);

    // Two fixed rows (the single and the mean) and one row per rolling kind, each with a current
    // and a best column.
    figures_ = new QTableWidget(kFixedFigureRows + static_cast<int>(timer::kRollingKinds.size()), 2, this);
    figures_->setObjectName(QStringLiteral("grdFigures"));
    figures_->setAccessibleName(tr("タイムと平均"));
    figures_->setHorizontalHeaderLabels({tr("現在"), tr("ベスト")});
    QStringList rows{tr("タイム"), tr("平均")};
    for (const timer::RollingKind& kind : timer::kRollingKinds) rows << qtText(kind.name);
    figures_->setVerticalHeaderLabels(rows);
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every cell gets an item now, so item(row, column) is never null for showFigures's put or the
    // click handler.
    for (int row = 0; row < figures_->rowCount(); ++row)
        for (int column = 0; column < figures_->columnCount(); ++column)
            figures_->setItem(row, column, new QTableWidgetItem);
    figures_->setToolTip(tr("平均をクリックすると、その平均のソルブを表示します"));
    mouseOnly(figures_);
    // Rows below kFixedFigureRows have no run to show; row 3 clicked in column 1 shows the best
    // run of rolling kind 1.
    connect(figures_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row < kFixedFigureRows || figures_->item(row, column)->text() == QStringLiteral("-")) return;
        showRun(static_cast<std::size_t>(row - kFixedFigureRows),
                column == 0 ? timer::RunChoice::Current : timer::RunChoice::Best);
    });

    // The move, comment and graphs buttons act on the session shown; move and comment take the
    // selected row, else the last solve.
    auto* moveButton = button(tr("別のセッションへ移動"), "cmdMoveSolve",
                              tr("一覧で選んだソルブ（選んでいなければ直前のソルブ）を移します"));
    connect(moveButton, &QPushButton::clicked, this, &TimerWindow::moveSolve);
    auto* commentButton =
        button(tr("コメント…"), "cmdComment", tr("一覧で選んだソルブ（選んでいなければ直前のソルブ）のコメントを書きます（F2）"));
    connect(commentButton, &QPushButton::clicked, this, &TimerWindow::editComment);
    auto* graphsButton = button(translatedText("tavio::ui::TimerGraphs", kTimerGraphsTitle), "cmdGraphs");
    connect(graphsButton, &QPushButton::clicked, this, &TimerWindow::showGraphs);

    auto* importButton =
        button(tr("読み込み…"), "cmdImportTimes", tr("csTimer の書き出しファイルを新しいセッションとして読み込みます"));
    connect(importButton, &QPushButton::clicked, this, &TimerWindow::importFile);
    auto* exportButton = button(tr("書き出し…"), "cmdExportTimes", tr("csTimer のファイルか CSV の表に書き出します"));
    exportMenu_ = new QMenu(this);
    exportMenu_->setObjectName(QStringLiteral("mnuExportTimes"));
    for (const ExportChoice& choice : kExportChoices) {
        // Each captured choice is copied into its handler, which passes its format and scope to
        // exportFile.
        QAction* item = exportMenu_->addAction(tr(choice.caption));
        item->setObjectName(QString::fromLatin1(choice.objectName));
        connect(item, &QAction::triggered, this, [this, choice] { exportFile(choice.format, choice.shownSessionOnly); });
    }
    // Popped up, not run: the window goes on while the menu is open.
    connect(exportButton, &QPushButton::clicked, this, [this, exportButton] {
        // Only offered while idle; the menu hangs just below the button.
        if (phase_ == Phase::Idle) exportMenu_->popup(exportButton->mapToGlobal(QPoint(0, exportButton->height())));
    });

    // Shown while a file is read in.
    importRow_ = new QWidget(this);
    importLabel_ = new QLabel(importRow_);
    importLabel_->setObjectName(QStringLiteral("lblImport"));
    importProgress_ = new QProgressBar(importRow_);
    importProgress_->setObjectName(QStringLiteral("prgImport"));
    importProgress_->setAccessibleName(tr("読み込みの進み具合"));
    importProgress_->setRange(0, 0);  // how far the file's reading has got is not known: busy
    importProgress_->setTextVisible(false);
    // Enabled or not at each stage by showImportStage, as the import allows.
    cancelImportButton_ = button(tr("中止"), "cmdCancelImport", tr("読み込みをやめます。何も読み込みません"));
    connect(cancelImportButton_, &QPushButton::clicked, this, &TimerWindow::cancelImport);
    auto* importLayout = new QHBoxLayout(importRow_);
    importLayout->setContentsMargins(0, 0, 0, 0);
    importLayout->addWidget(importLabel_, 1);
    importLayout->addWidget(importProgress_, 1);
    importLayout->addWidget(cancelImportButton_);
    importRow_->hide();

    auto* scrambleButtons = new QHBoxLayout;
    scrambleButtons->addWidget(applyButton_);
    scrambleButtons->addWidget(nextButton);
    scrambleButtons->addStretch();
    scrambleButtons->addWidget(screenBox_);
    scrambleButtons->addWidget(inspectionBox_);

    auto* sessionRow = new QHBoxLayout;
    sessionRow->addWidget(new QLabel(tr("セッション"), this));
    sessionRow->addWidget(sessionBox_, 1);
    sessionRow->addWidget(newButton);
    sessionRow->addWidget(renameButton);
    sessionRow->addWidget(deleteButton);
    sessionRow->addSpacing(12);
    sessionRow->addWidget(importButton);
    sessionRow->addWidget(exportButton);

    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(new QLabel(tr("直前のソルブのペナルティ"), this));
    lastRow->addWidget(penaltyBox_);
    lastRow->addStretch();
    lastRow->addWidget(commentButton);
    lastRow->addWidget(moveButton);
    lastRow->addWidget(graphsButton);

    auto* lists = new QHBoxLayout;
    lists->addWidget(table_, 1);
    lists->addWidget(figures_, 1);

    // Top to bottom: scramble, its buttons, time, warning, screen-solve figures, hint, sessions,
    // import row, last-solve row, then the two lists, which take the spare height.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrambleTitle);
    layout->addWidget(scrambleLabel_);
    layout->addLayout(scrambleButtons);
    layout->addWidget(display_);
    layout->addWidget(warningLabel_);
    layout->addWidget(screenFigures_);
    layout->addWidget(hint, 0, Qt::AlignCenter);
    layout->addLayout(sessionRow);
    layout->addWidget(importRow_);
    layout->addLayout(lastRow);
    layout->addLayout(lists, 1);
    resize(720, 640);
}

// The open comment is committed first, while the list still shows the session it belongs to; a
// failed open leaves session_ empty, reports the database error, and still refills the box and the
// list.
void TimerWindow::openSession(std::int64_t id) {
    commentEditing_->finish();  // into the session it was written for
    session_ = timer::OpenSession::open(db_, id);
    if (!session_) reportFailure();
    // The box is refilled from the database each time, so a session created, renamed or imported
    // shows up in it.
    fillSessions(id);
    // The list then shows the latest solve at the bottom, and showFigures redraws the figures, the
    // penalty box and any open run dialog or graphs window.
    solves_->showSession(session());
    table_->scrollToBottom();
    showFigures();
}

// When no session matches the selected id, the box keeps the index it took when its first item was
// added, which is the first session.
void TimerWindow::fillSessions(std::int64_t selected) {
    // Set so that clearing and filling the box is not taken as a choice of session.
    filling_ = true;
    sessionBox_->clear();
    for (const timer::SessionSummary& s : db_.sessions()) {
        sessionBox_->addItem(qtText(s.name), QVariant::fromValue<qlonglong>(s.id));
        if (s.id == selected) sessionBox_->setCurrentIndex(sessionBox_->count() - 1);
    }
    filling_ = false;
}

void TimerWindow::showFigures() {
    // With no session every figure comes from a default Figures.
    const timer::Figures f = session_ ? session_->times().figures() : timer::Figures{};
    const auto put = [this](int row, int column, const QString& text) {
        figures_->item(row, column)->setText(text);
    };
    std::optional<Result> last;
    // The last solve's single fills the first row's current cell and decides whether the penalty
    // box can be used.
    if (session_ && !session_->times().solves().empty()) last = timer::singleResult(session_->times().solves().back());
    put(0, 0, optionalResultText(last));
    put(0, 1, optionalResultText(f.best));
    put(1, 0, optionalResultText(f.mean));
    // The mean has no best, so that cell is left blank.
    put(1, 1, QString());
    for (std::size_t k = 0; k < f.rolling.size(); ++k) {
        put(kFixedFigureRows + static_cast<int>(k), 0, optionalResultText(f.rolling[k].current));
        put(kFixedFigureRows + static_cast<int>(k), 1, optionalResultText(f.rolling[k].best));
    }
    // Guards the penalty box's index change from writing the same penalty back through
    // changeLastPenalty.
    filling_ = true;
    penaltyBox_->setEnabled(last.has_value());
    if (last) {
        const Penalty p = session_->times().solves().back().penalty;
        for (std::size_t i = 0; i < kPenaltyChoices.size(); ++i)
            if (kPenaltyChoices[i] == p) penaltyBox_->setCurrentIndex(static_cast<int>(i));
    }
    filling_ = false;
    // Only windows already shown are redrawn; showRun and showGraphs draw when they are opened.
    if (runDialog_ && runDialog_->isVisible()) showRunText();
    if (graphs_ && graphs_->isVisible()) graphs_->showTimes(session_ ? &session_->times() : nullptr);
}

void TimerWindow::showRun(std::size_t kind, timer::RunChoice which) {
    // An index past the last rolling kind is ignored rather than read out of range.
    if (kind >= timer::kRollingKinds.size()) return;
    runKind_ = kind;
    runChoice_ = which;
    // Built once and kept; later calls only change the kind, the choice and the text.
    if (!runDialog_) {
        runDialog_ = new QDialog(this);
        runDialog_->setObjectName(QStringLiteral("dlgFigureSolves"));
        runDialog_->setWindowTitle(tr("平均の内訳"));
        // Shown beside the timer without taking the keyboard from it.
        runDialog_->setAttribute(Qt::WA_ShowWithoutActivating);
        runHeading_ = new QLabel(runDialog_);
        runHeading_->setObjectName(QStringLiteral("lblFigureHeading"));
        runHeading_->setFont(gothicFont(kWindowPoints + 2, true));
        runText_ = new QPlainTextEdit(runDialog_);
        runText_->setObjectName(QStringLiteral("txtFigureSolves"));
        runText_->setReadOnly(true);
        runText_->setFont(gothicFont(kWindowPoints + 2));
        auto* note = new QLabel(tr("（ ）は平均から除いたソルブです。"), runDialog_);
        auto* buttons = new QDialogButtonBox(runDialog_);
        buttons->addButton(tr("閉じる"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::rejected, runDialog_, &QDialog::close);
        auto* layout = new QVBoxLayout(runDialog_);
        layout->addWidget(runHeading_);
        layout->addWidget(runText_, 1);
        layout->addWidget(note);
        layout->addWidget(buttons);
        runDialog_->resize(480, 200);
    }
    showRunText();
    runDialog_->show();
    runDialog_->raise();
}

// Reads runKind_ and runChoice_ as showRun left them, so showFigures can redraw the same run after
// every solve.
void TimerWindow::showRunText() {
    const timer::RollingKind& kind = timer::kRollingKinds[runKind_];
    const bool best = runChoice_ == timer::RunChoice::Best;
    const QString name = (best ? tr("ベスト %1") : tr("現在の %1")).arg(qtText(kind.name));
    const std::vector<timer::RunSolve> run = session_ ? session_->times().runOf(runKind_, runChoice_)
                                                      : std::vector<timer::RunSolve>{};
    // An empty run means too few solves for the kind, and the heading says how many it needs.
    if (run.empty()) {
        runHeading_->setText(tr("%1: まだありません（ソルブが %2 回に足りません）").arg(name).arg(kind.size));
        runText_->clear();
        return;
    }
    const timer::Figures f = session_->times().figures();
    const auto& figure = f.rolling[runKind_];
    // Indices are counted from 0 and shown from 1: a run at indices 2 to 6 reads "No. 3〜7".
    runHeading_->setText(tr("%1 = %2（No. %3〜%4）")
                             .arg(name, optionalResultText(best ? figure.best : figure.current))
                             .arg(run.front().index + 1)
                             .arg(run.back().index + 1));
    const auto& solves = session_->times().solves();
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(run.size()));
    for (const timer::RunSolve& r : run) {
        const QString time = timerSolveText(solves[r.index]);
        // Solves the average leaves out are shown in parentheses, e.g. "(9.87) 10.12 11.40 (DNF)
        // 10.55".
        parts << (r.trimmed ? QStringLiteral("(%1)").arg(time) : time);
    }
    runText_->setPlainText(parts.join(QLatin1Char(' ')));
}

// Made once on first use and kept; finish() closes it. Returned so the caller can reach the graphs
// window.
TimerGraphs* TimerWindow::showGraphs() {
    if (!graphs_) {
        graphs_ = new TimerGraphs(this);
        graphs_->setAttribute(Qt::WA_ShowWithoutActivating);  // the keyboard stays the timer's
    }
    graphs_->showTimes(session_ ? &session_->times() : nullptr);
    graphs_->show();
    graphs_->raise();
    return graphs_;
}

void TimerWindow::drawScramble() {
    // An empty source and a source that gives nothing both leave no scramble; the label then says
    // none could be made and the apply button is disabled.
    scramble_ = nextScramble_ ? nextScramble_() : std::nullopt;
    scrambleLabel_->setText(scramble_ ? qtText(scramble_->common)
                                      : tr("（スクランブルを作れませんでした）"));
    applyButton_->setEnabled(scramble_.has_value());
    // On the screen cube, the next solve starts from its scramble.
    if (solvingOnScreen() && scramble_ && applyScramble_) applyScramble_(scramble_->formula);
}

// The space bar has been held at least kTimerHoldSeconds and no solve is running; keyReleaseEvent
// reads this before clearing the hold.
bool TimerWindow::ready() const {
    return spaceDownAt_ && phase_ != Phase::Running && clock_.secondsSince(*spaceDownAt_) >= kTimerHoldSeconds;
}

void TimerWindow::refreshDisplay() {
    // Red while the space bar is held too briefly, green once letting go would start, black
    // otherwise.
    QString colour = QStringLiteral("black");
    if (spaceDownAt_ && phase_ != Phase::Running)
        colour = ready() ? QStringLiteral("#00a000") : QStringLiteral("#d00000");
    if (colour != displayColour_) {  // a style sheet is costly to set at every tick
        displayColour_ = colour;
        display_->setStyleSheet(QStringLiteral("color: %1").arg(colour));
    }

    switch (phase_) {
        case Phase::Idle:
        case Phase::Importing:
            // Holding the space bar shows "0.00" in place of the last time, the state the next
            // solve starts from.
            if (session_ && !session_->times().solves().empty() && !spaceDownAt_)
                display_->setText(timerResultText(timer::singleResult(session_->times().solves().back())));
            else
                display_->setText(QStringLiteral("0.00"));
            warningLabel_->clear();
            break;
        case Phase::Inspecting: {
            const std::chrono::milliseconds elapsed = inspection_.elapsed();
            const Penalty now = inspection_.penaltyNow();
            // Whole seconds left, rounded up: with 15 s of inspection and 3.2 s elapsed, 11.8
            // becomes 12.
            const auto left = std::chrono::ceil<std::chrono::seconds>(timer::kInspectionTime - elapsed).count();
            // Once a penalty applies it is shown in place of the countdown.
            display_->setText(now == Penalty::Dnf       ? QStringLiteral("DNF")
                              : now == Penalty::PlusTwo ? QStringLiteral("+2")
                                                        : QString::number(left));
            switch (inspection_.warning()) {
                case timer::InspectionWarning::None: warningLabel_->clear(); break;
                case timer::InspectionWarning::First: warningLabel_->setText(tr("8秒")); break;
                case timer::InspectionWarning::Last: warningLabel_->setText(tr("12秒")); break;
            }
            break;
        }
        case Phase::Running: {
            // A reading before the start is shown as 0.
            const auto ms = static_cast<std::int64_t>(clock_.secondsSince(solveStart_) * 1000);
            display_->setText(timerResultText(timer::singleResult(std::max<std::int64_t>(ms, 0), Penalty::None)));
            warningLabel_->clear();
            break;
        }
    }
}

void TimerWindow::keyPressEvent(QKeyEvent* event) {
    // Auto-repeats are dropped: otherwise each repeat of a held space bar would reset spaceDownAt_
    // and the hold would never become long enough.
    if (event->isAutoRepeat()) return;
    if (phase_ == Phase::Importing) {
        QWidget::keyPressEvent(event);  // the timer waits for the file
        return;
    }
    // Any key stops a running solve. A space bar pressed to stop leaves spaceDownAt_ unset, so its
    // release passes on and starts nothing.
    if (phase_ == Phase::Running) {
        stopSolve();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // Noted while idle or inspecting alike; the release decides what follows.
        spaceDownAt_ = clock_.seconds();
        refreshDisplay();
        return;
    }
    // Not while the space bar is held, whose release would otherwise be part of a start.
    if (event->key() == Qt::Key_F2 && phase_ == Phase::Idle && !spaceDownAt_) {
        editComment();
        return;
    }
    if (event->key() == Qt::Key_Escape && phase_ == Phase::Inspecting) {
        // Inspection abandoned: back to waiting, nothing kept.
        inspection_ = timer::Inspection(inspectionClockOf(clock_), inspectionBox_->isChecked());
        phase_ = Phase::Idle;
        refreshDisplay();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TimerWindow::keyReleaseEvent(QKeyEvent* event) {
    // Releases of other keys, repeats and a space whose press was not recorded pass to the base
    // class.
    if (event->isAutoRepeat() || event->key() != Qt::Key_Space || !spaceDownAt_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Read before the hold is cleared, since ready() depends on spaceDownAt_.
    const bool held = ready();
    spaceDownAt_.reset();
    // From Idle with inspection on, any release of the space bar begins the inspection, however
    // briefly it was held; otherwise the solve starts only after a long enough hold.
    if (phase_ == Phase::Idle && inspection_.enabled()) {
        inspection_.begin();
        phase_ = Phase::Inspecting;
    } else if (held) {
        startSolve();
    }
    refreshDisplay();
}

void TimerWindow::startSolve() {
    // The open comment is committed before timing begins, so keys go to the timer.
    commentEditing_->finish();
    // A late start out of inspection takes the inspection's penalty; without inspection there is
    // none.
    startPenalty_ = phase_ == Phase::Inspecting ? inspection_.startSolve() : Penalty::None;
    solveStart_ = clock_.seconds();
    phase_ = Phase::Running;
    // The screen-solve record starts empty for each solve, solved or not.
    screenMoves_.clear();
    screenSolvedAt_.reset();
    screenFigures_->clear();
}

bool TimerWindow::solvingOnScreen() const { return screenBox_ && screenBox_->isChecked(); }

// With inspection on and the window idle, turns do nothing: the space bar must begin the
// inspection first.
void TimerWindow::screenTurnStarting(MoveToken token) {
    if (!solvingOnScreen()) return;
    // Turning the whole cube to look at it is inspection, not solving.
    const bool rotation = token.letter == U'X' || token.letter == U'Y' || token.letter == U'Z';
    if (rotation) return;
    if (phase_ == Phase::Inspecting || (phase_ == Phase::Idle && !inspection_.enabled())) {
        // A space bar held when the first turn starts is dropped, so its release does not act on
        // the running solve.
        spaceDownAt_.reset();
        startSolve();
    }
}

void TimerWindow::screenTurnMade(MoveToken made) {
    // Turns after the cube was seen solved, or outside a screen solve, are not recorded.
    if (!solvingOnScreen() || phase_ != Phase::Running || screenSolvedAt_) return;
    // Each turn is kept with its milliseconds since the start, rounded: 4.5678 s gives 4568.
    const auto ms = static_cast<std::int64_t>(std::llround(clock_.secondsSince(solveStart_) * 1000));
    screenMoves_.push_back({made, std::max<std::int64_t>(ms, 0)});
}

void TimerWindow::screenFormulaEnded(bool cubeSolved) {
    if (!solvingOnScreen() || phase_ != Phase::Running || !cubeSolved || screenSolvedAt_) return;
    // The solve ends at this moment; keepSolve measures to it, so the deferred stop adds no time.
    screenSolvedAt_ = clock_.seconds();
    // Kept once the executor has finished: keeping it draws and turns the next scramble.
    QTimer::singleShot(0, this, &TimerWindow::finishScreenSolve);
}

void TimerWindow::finishScreenSolve() {
    // Checked again, as a key may have stopped the solve before the deferred call ran.
    if (phase_ == Phase::Running && screenSolvedAt_) stopSolve();
}

void TimerWindow::stopSolve() {
    // Kept first, then the next scramble, which on the screen cube turns the cube, then the
    // display with the kept time.
    keepSolve();
    drawScramble();
    refreshDisplay();
}

void TimerWindow::keepSolve() {
    // A screen solve is timed to the moment it was seen solved; any other to now.
    const double seconds = screenSolvedAt_ ? *screenSolvedAt_ - solveStart_ : clock_.secondsSince(solveStart_);
    // Idle before the database is written, so a failure reported from here does not leave the
    // timer running.
    phase_ = Phase::Idle;
    timer::Solve solve;
    // Rounded to whole milliseconds and never negative: 12.3456 s gives 12346.
    solve.timeMs = std::max<std::int64_t>(std::llround(seconds * 1000), 0);
    solve.penalty = startPenalty_;
    if (scramble_) solve.scramble = scramble_->common;
    solve.unixSeconds = QDateTime::currentSecsSinceEpoch();
    // Only for screen solves are the turns written into the solve and their count and turns per
    // second shown.
    if (solvingOnScreen()) {
        solve.moves = timer::screenMovesText(screenMoves_);
        const timer::ScreenMoveFigures moved = timer::screenMoveFigures(solve.moves, solve.timeMs);
        screenFigures_->setText(tr("%1 手・%2 TPS").arg(moved.turns).arg(moved.turnsPerSecond, 0, 'f', 2));
    }
    screenMoves_.clear();
    screenSolvedAt_.reset();
    // No session and a failed add both report the database's error; the list is told of one new
    // last row rather than being rebuilt.
    if (haveSession() && session_->add(solve)) {
        solves_->solveInserted(session_->times().solves().size() - 1);
        table_->scrollToBottom();
        showFigures();
    } else {
        reportFailure();
    }
}

// Succeeds at once with a session open; otherwise picks one as below and opens it.
bool TimerWindow::haveSession() {
    if (session_) return true;
    const std::vector<timer::SessionSummary> sessions = db_.sessions();
    // The one shown when it is still there, else the last; a new one when there is none.
    const std::int64_t shown = sessionBox_->currentIndex() >= 0 ? sessionBox_->currentData().toLongLong() : 0;
    std::optional<std::int64_t> id;
    for (const timer::SessionSummary& s : sessions)
        if (s.id == shown) id = shown;
    if (!id && !sessions.empty()) id = sessions.back().id;
    // Creation failing leaves id empty, and false is returned.
    if (!id) id = db_.createSession(tr("セッション %1").arg(1).toStdString());
    if (!id) return false;
    openSession(*id);
    return session_.has_value();
}

void TimerWindow::changeLastPenalty(int choice) {
    // Box changes made while filling, with no session or with no solves, are not penalties to
    // keep.
    if (filling_ || !session_ || choice < 0 || session_->times().solves().empty()) return;
    if (phase_ == Phase::Importing) {
        // During an import the database is in the import's use, so the box is put back to the kept
        // penalty instead.
        showFigures();  // the box back to the penalty kept: the database is the import's now
        return;
    }
    const std::size_t last = session_->times().solves().size() - 1;
    // The box index maps to kPenaltyChoices; the list and figures are redrawn from the session
    // whether or not the write succeeded.
    if (!session_->setPenalty(last, kPenaltyChoices[static_cast<std::size_t>(choice)])) reportFailure();
    solves_->solveChanged(last);
    showFigures();
    refreshDisplay();
}

// Not modal: the timer goes on behind it, and the dialog deletes itself when closed.
void TimerWindow::askSessionName(const QString& title, const QString& initial,
                                 std::function<void(const QString&)> named) {
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("dlgSessionName"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(tr("セッション名:"));
    dialog->setTextValue(initial);
    connect(dialog, &QInputDialog::textValueSelected, this, [this, named = std::move(named)](const QString& text) {
        // Acted on only if the window is idle when the name is confirmed and the name is not
        // blank; the name is trimmed.
        if (phase_ == Phase::Idle && !text.trimmed().isEmpty()) named(text.trimmed());
    });
    dialog->open();
}

void TimerWindow::createSession() {
    if (phase_ != Phase::Idle) return;
    // The suggested name counts on from the box: with 3 sessions it offers "セッション 4".
    askSessionName(tr("新しいセッション"), tr("セッション %1").arg(sessionBox_->count() + 1),
                   [this](const QString& name) {
                       if (const auto id = db_.createSession(name.toStdString()))
                           openSession(*id);
                       else
                           reportFailure();
                   });
}

void TimerWindow::renameSession() {
    if (phase_ != Phase::Idle || !session_) return;
    const std::int64_t id = session_->id();
    // The id is taken when asked, so the renamed session is the one shown then, even if another is
    // shown by the time the name is given.
    askSessionName(tr("セッション名の変更"), sessionBox_->currentText(), [this, id](const QString& name) {
        if (!db_.renameSession(id, name.toStdString())) reportFailure();
        // Refilled around whichever session is shown now, or the renamed one when none is open.
        fillSessions(session_ ? session_->id() : id);
    });
}

void TimerWindow::deleteSession() {
    if (phase_ != Phase::Idle || !session_) return;
    const std::int64_t id = session_->id();
    // Not modal; the answer is acted on only if the window is still idle then.
    auto* box = new QMessageBox(QMessageBox::Question, translatedText("tavio::ui::TimerWindow", kTimerWindowTitle),
                                tr("セッション「%1」とそのソルブをすべて削除しますか？").arg(sessionBox_->currentText()),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("dlgDeleteSession"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // No is the default, so Enter alone deletes nothing.
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::buttonClicked, this, [this, box, id](QAbstractButton* button) {
        if (box->standardButton(button) != QMessageBox::Yes || phase_ != Phase::Idle) return;
        if (!db_.deleteSession(id)) {
            reportFailure();
            return;
        }
        // There is always a session to time into.
        std::vector<timer::SessionSummary> sessions = db_.sessions();
        // Deleting the last session makes a new "セッション 1", so the timer always has one to time
        // into.
        if (sessions.empty() && db_.createSession(tr("セッション %1").arg(1).toStdString())) sessions = db_.sessions();
        // Another session shown by now: the deleted one was not open, and only the box needs
        // refilling.
        if (session_ && session_->id() != id) {
            fillSessions(session_->id());
            return;
        }
        // The list is given a null session before session_ is destroyed, as it was handed the open
        // session in openSession.
        solves_->showSession(nullptr);
        session_.reset();
        // The last session left opens; a database with none left reports its error.
        if (!sessions.empty())
            openSession(sessions.back().id);
        else
            reportFailure();
    });
    box->open();
}

void TimerWindow::moveSolve() {
    if (phase_ != Phase::Idle || !session_ || session_->times().solves().empty()) return;
    const QModelIndex selected = table_->currentIndex();
    // The selected row, else the last solve.
    const std::size_t index = selected.isValid() ? static_cast<std::size_t>(selected.row())
                                                 : session_->times().solves().size() - 1;
    // The solve's id is kept rather than its row, for finding it again once the dialog is
    // answered.
    const std::int64_t solveId = session_->times().solves()[index].id;
    // Every session except the one shown is a possible target.
    std::vector<timer::SessionSummary> others;
    for (timer::SessionSummary& s : db_.sessions())
        if (s.id != session_->id()) others.push_back(std::move(s));
    if (others.empty()) {
        auto* box = new QMessageBox(QMessageBox::Information, translatedText("tavio::ui::TimerWindow", kTimerWindowTitle),
                                    tr("移す先のセッションがありません。先に「新規」で作ってください。"),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("dlgNoOtherSession"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }

    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("dlgMoveSolve"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("ソルブの移動"));
    auto* target = new QComboBox(dialog);
    target->setObjectName(QStringLiteral("cboMoveTo"));
    target->setAccessibleName(tr("移す先のセッション"));
    for (const timer::SessionSummary& s : others) target->addItem(qtText(s.name), QVariant::fromValue<qlonglong>(s.id));
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(tr("移動"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(tr("No. %1（%2）を移すセッション:")
                                     .arg(index + 1)
                                     .arg(timerSolveText(session_->times().solves()[index])),
                                 dialog));
    layout->addWidget(target);
    layout->addWidget(buttons);
    // Acted on only if still idle with a session open; a failed move reports the database error
    // and leaves the list as it was.
    connect(dialog, &QDialog::accepted, this, [this, target, solveId] {
        if (phase_ != Phase::Idle || !session_) return;
        // Found again by its id, in case the list changed under the dialog.
        const auto at = session_->times().indexOf(solveId);
        if (!at) return;
        if (!session_->moveTo(*at, target->currentData().toLongLong())) {
            reportFailure();
            return;
        }
        // The list loses just that row, and the figures and display are redrawn without the solve.
        solves_->solveRemoved(*at);
        showFigures();
        refreshDisplay();
    });
    dialog->open();
}

void TimerWindow::editComment() {
    // Only while idle, with a session whose list has at least one row.
    if (phase_ != Phase::Idle || !session_ || solves_->rowCount() == 0) return;
    commentEditing_->finish();
    // A space bar held meanwhile is let go of in the comment, not into a start.
    spaceDownAt_.reset();
    const QModelIndex selected = table_->currentIndex();
    // The selected row, else the last solve.
    const int row = selected.isValid() ? selected.row() : solves_->rowCount() - 1;
    const QModelIndex at = solves_->index(row, SolvesModel::CommentColumn);
    table_->scrollTo(at);
    // Opens the comment column's editor; the list's own edit triggers are off, so this is how
    // comments get edited.
    table_->edit(at);
}

void TimerWindow::askForFile(FileUse use, const QString& suggested, std::function<void(const QString&)> chosen) {
    // A set chooseFile_ answers at once in place of the dialog; an empty or missing path means
    // nothing was chosen.
    if (chooseFile_) {
        if (const std::optional<QString> path = chooseFile_(use, suggested); path && !path->isEmpty()) chosen(*path);
        return;
    }
    const bool reading = use == FileUse::Import;
    auto* dialog = new QFileDialog(this);
    dialog->setObjectName(QStringLiteral("dlgTimesFile"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(reading ? tr("読み込む csTimer のファイル") : tr("書き出すファイル"));
    dialog->setAcceptMode(reading ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Reading needs a file that exists; writing takes any name.
    dialog->setFileMode(reading ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QString csTimerFiles = tr("csTimer の書き出しファイル (*.txt *.json)");
    switch (use) {
        case FileUse::Import: dialog->setNameFilters({csTimerFiles, tr("すべてのファイル (*)")}); break;
        case FileUse::ExportCsTimer:
            dialog->setNameFilters({csTimerFiles});
            dialog->setDefaultSuffix(QStringLiteral("txt"));
            break;
        case FileUse::ExportCsv:
            dialog->setNameFilters({tr("CSV の表 (*.csv)")});
            dialog->setDefaultSuffix(QStringLiteral("csv"));
            break;
    }
    // Only a save offers a name; an import starts with none.
    if (!reading) dialog->selectFile(suggested);
    // The dialog is opened without blocking, so the choice comes back through this handler.
    connect(dialog, &QFileDialog::fileSelected, this, [chosen = std::move(chosen)](const QString& path) {
        if (!path.isEmpty()) chosen(path);
    });
    dialog->open();
}

void TimerWindow::importFile() {
    if (phase_ != Phase::Idle) return;
    askForFile(FileUse::Import, QString(), [this](const QString& path) { importFrom(path); });
}

void TimerWindow::importFrom(const QString& path) {
    // Checked again since the file was chosen while the dialog stood open.
    if (phase_ != Phase::Idle) return;
    commentEditing_->finish();
    // A held space bar is dropped, so its release does not start inspection once the import ends.
    spaceDownAt_.reset();
    // Importing holds off timing, session changes and penalty edits until importEnded sets Idle.
    phase_ = Phase::Importing;
    importShown_ = QDir::toNativeSeparators(path);
    // The import is given the factory that opens its own connection to the same file; it is
    // parented to the window.
    import_ = new TimesImport(path, openImportDatabase_, this);
    connect(import_, &TimesImport::stageChanged, this, &TimerWindow::showImportStage);
    connect(import_, &TimesImport::finished, this, &TimerWindow::importEnded);
    showImportStage(TimesImport::Stage::Reading);
    importRow_->show();
    refreshDisplay();
}

void TimerWindow::showImportStage(TimesImport::Stage stage) {
    switch (stage) {
        case TimesImport::Stage::Reading: importLabel_->setText(tr("「%1」を読んでいます…").arg(importShown_)); break;
        case TimesImport::Stage::Understanding:
            importLabel_->setText(tr("「%1」のソルブを読み取っています…").arg(importShown_));
            break;
        case TimesImport::Stage::Opening:
        case TimesImport::Stage::Adding: importLabel_->setText(tr("セッションを追加しています…")); break;
    }
    // The cancel button follows what the import allows at each stage.
    cancelImportButton_->setEnabled(import_ && import_->cancellable());
}

void TimerWindow::cancelImport() {
    // Nothing happens when no import is running or it refuses to cancel.
    if (!import_ || !import_->cancel()) return;
    // Still letting the database go: its end follows.
    if (import_) {
        importLabel_->setText(tr("中止しています…"));
        cancelImportButton_->setEnabled(false);
    }
}

void TimerWindow::importEnded(const TimesImport::Outcome& outcome) {
    // Deleted later, not now: this runs inside the import's own finished signal.
    import_->deleteLater();
    import_ = nullptr;
    importRow_->hide();
    // Back to Idle before any message, whatever the outcome.
    phase_ = Phase::Idle;
    refreshDisplay();
    if (outcome.cancelled) return;  // the user's own doing: nothing added, nothing to say
    const QString& shown = importShown_;
    QString refused;
    // A file that could not be read, or one too large, is refused before its contents are looked
    // at.
    switch (outcome.read) {
        case ReadStatus::Missing: refused = tr("「%1」はありません。"); break;
        case ReadStatus::NotRegular: refused = tr("「%1」は普通のファイルではありません。"); break;
        case ReadStatus::Unreadable: refused = tr("「%1」を読めません。"); break;
        case ReadStatus::Read:
            if (outcome.tooLarge) refused = tr("「%1」は大きすぎます。");
            break;
    }
    if (!refused.isEmpty()) {
        tellAboutFile(true, refused.arg(shown) + QLatin1Char('\n') + tr("何も読み込んでいません。"));
        return;
    }
    const timer::CsTimerReading& reading = outcome.reading;
    if (!reading.ok()) {
        // One pass of arg(): a "%2" in the path or in the file's text stays as it is.
        tellAboutFile(true, tr("「%1」の %2 行 %3 文字目: %4").arg(shown, QString::number(reading.line),
                                                             QString::number(reading.column), shownFault(reading.error)) +
                                QLatin1Char('\n') + tr("何も読み込んでいません。"));
        return;
    }
    std::optional<std::int64_t> first = outcome.firstSession;
    std::string databaseError = outcome.databaseError;
    // With nothing added and no error, the sessions are added here through the window's own
    // connection.
    if (!outcome.added && databaseError.empty()) {
        // No connection of the import's own: added here.
        const std::size_t before = db_.sessions().size();
        // The first new session is found by counting: 2 sessions before and 4 after make after[2]
        // the first of them.
        if (db_.importSessions(reading.sessions)) {
            if (const std::vector<timer::SessionSummary> after = db_.sessions(); after.size() > before)
                first = after[before].id;
        } else {
            databaseError = db_.error();
        }
    }
    // A database error from either connection is shown alone, without the count of what was read.
    if (!databaseError.empty()) {
        tellAboutFile(true, shownFault(databaseError));
        return;
    }
    // The new sessions come after the others: the first of them is shown.
    if (first) openSession(*first);
    // The message gives the counts from the outcome, whichever connection added them.
    tellAboutFile(false, tr("「%1」から %2 セッション（ソルブ %3 回）を読み込みました。")
                             .arg(shown, QString::number(outcome.sessions), QString::number(outcome.solves)));
}

void TimerWindow::exportFile(FileUse format, bool shownSessionOnly) {
    // Only while idle, never for Import, and the shown-session choice only with a session open.
    if (phase_ != Phase::Idle || format == FileUse::Import || (shownSessionOnly && !session_)) return;
    // As csTimer names its own: the moment of the export.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString suggested = format == FileUse::ExportCsTimer ? QStringLiteral("cstimer_%1.txt").arg(stamp)
                                                               : QStringLiteral("times_%1.csv").arg(stamp);
    // The shown session's id is fixed now, since the file is chosen later.
    const std::optional<std::int64_t> only = shownSessionOnly ? std::optional(session_->id()) : std::nullopt;
    askForFile(format, suggested, [this, format, only](const QString& path) {
        // The shown session is the one the export was asked for, or nothing is written.
        if (only && (!session_ || session_->id() != *only)) return;
        exportTo(path, format, only.has_value());
    });
}

void TimerWindow::exportTo(const QString& path, FileUse format, bool shownSessionOnly) {
    // One session or all of them, read from the database at the moment of writing.
    const std::vector<timer::SessionRecord> records =
        shownSessionOnly ? db_.sessionRecords(session_->id()) : db_.sessionRecords();
    // There is always a session: none read is the database failing.
    if (records.empty()) {
        // With no error text from the database a general message stands in.
        tellAboutFile(true, db_.error().empty() ? tr("記録を読めません。") : shownFault(db_.error()));
        return;
    }
    const std::string bytes =
        format == FileUse::ExportCsTimer ? timer::writeCsTimerFile(records) : timer::writeTimesCsv(records);
    const QString shown = QDir::toNativeSeparators(path);
    // Written only to a regular file of the user's; each refusal gets its own message.
    switch (writeOwnFile(QFile::encodeName(path).toStdString(), bytes)) {
        case WriteStatus::Written:
            tellAboutFile(false, tr("%1 セッション（ソルブ %2 回）を「%3」に書き出しました。")
                                     .arg(QString::number(records.size()), QString::number(solveCount(records)), shown));
            break;
        case WriteStatus::NotRegular:
            tellAboutFile(true, tr("「%1」は普通のファイルではないので、書き出していません。").arg(shown));
            break;
        case WriteStatus::NotOwned:
            tellAboutFile(true, tr("「%1」はほかのユーザーのファイルなので、書き出していません。").arg(shown));
            break;
        case WriteStatus::Failed: tellAboutFile(true, tr("「%1」に書き出せません。").arg(shown)); break;
    }
}

// Not modal, and deleted when closed.
void TimerWindow::tellAboutFile(bool failed, const QString& text) {
    auto* box = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information,
                                translatedText("tavio::ui::TimerWindow", kTimerWindowTitle), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("dlgTimesFileMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A path or a comment quoted in the text is not markup.
    box->setTextFormat(Qt::PlainText);
    box->open();
}

void TimerWindow::reportFailure() {
    // Shown only when the database holds an error; with no error text nothing is shown.
    if (!db_.error().empty()) tellFailure(shownFault(db_.error()));
}

void TimerWindow::tellFailure(const QString& text) {
    // Once this window is finishing, over the main window, which outlives it.
    QWidget* over = finished_ && parentWidget() ? parentWidget() : this;
    // One box is reused, its text replaced, and made anew only when it is missing or its parent
    // has to change.
    if (!failureBox_ || failureBox_->parentWidget() != over) {
        failureBox_ = new QMessageBox(QMessageBox::Warning, translatedText("tavio::ui::TimerWindow", kTimerWindowTitle),
                                      QString(), QMessageBox::Ok, over);
        failureBox_->setObjectName(QStringLiteral("dlgTimerFailure"));
        failureBox_->setAttribute(Qt::WA_DeleteOnClose);
        failureBox_->setAttribute(Qt::WA_ShowWithoutActivating);  // the keyboard stays the timer's
        failureBox_->setWindowModality(Qt::NonModal);
        failureBox_->setTextFormat(Qt::PlainText);
    }
    failureBox_->setText(text);
    failureBox_->show();
}

void TimerWindow::finish() {
    // Idempotent, as closing, the destructor and the mode each call it.
    if (finished_) return;
    finished_ = true;
    // The comment being written is kept first.
    commentEditing_->finish();
    if (import_) {
        // Deleting the import stops it.
        delete import_;  // stopped: nothing added unless the adding had begun
        import_ = nullptr;
        importRow_->hide();
    }
    // Kept while the database is still open, which is why this must run before the database goes.
    if (phase_ == Phase::Running) keepSolve();  // a solve under way is kept, not lost
    phase_ = Phase::Idle;
    // Stopped, so no tick reads the session after finishing.
    tick_->stop();
    if (graphs_) graphs_->close();
    if (runDialog_) runDialog_->close();
}

// Everything is finished before closed is sent.
void TimerWindow::closeEvent(QCloseEvent* event) {
    finish();
    QWidget::closeEvent(event);
    // Sent last, so a listener that ends the mode on it finds the solve already kept.
    emit closed();
}

}  // namespace tavio::ui
