#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <chrono>

#include "engine/Scramble.h"
#include "engine/Text.h"
#include "ui/colours/ColourInputWindow.h"
#include "ui/colours/FaceColourDialog.h"
#include "ui/help/HelpMenu.h"
#include "ui/main/ClickLabel.h"
#include "ui/main/ControlLayout.h"
#include "ui/main/ControlPictures.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MessageDialog.h"
#include "ui/main/StateFileMenu.h"
#include "ui/main/Twips.h"
#include "view/SpeedDialog.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The client area shows the persistent drawing surface; the controls lie on it.
class ClientArea : public QWidget {
public:
    ClientArea(const view::CubeDrawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {
        setFixedSize(kClientSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), drawing_.surface(), event->rect());
    }

private:
    const view::CubeDrawing& drawing_;
};

// The other controls of the window, at their designed places.
constexpr TwipRect kLblJidou{1200, 120, 0, 0};
constexpr TwipRect kCmdSTART{10200, 4200, 975, 375};
constexpr TwipRect kLabel13{9360, 4320, 0, 0};
constexpr TwipRect kLabel4{9720, 4920, 0, 0};
constexpr TwipRect kLblJIKAN{10200, 4800, 975, 315};
constexpr TwipRect kLabel5{9720, 5400, 0, 0};
constexpr TwipRect kLblTESUU{10200, 5280, 975, 315};
constexpr TwipRect kChkRIREKI{6720, 5760, 0, 0};
constexpr TwipRect kCmdModosi{6720, 6240, 975, 495};
constexpr TwipRect kCmdHYOUJI{6720, 6960, 1095, 495};
constexpr TwipRect kCmdRND{8160, 6960, 975, 495};
constexpr TwipRect kCmdEND{9600, 6960, 1215, 495};
constexpr TwipRect kCmdJidou{480, 6000, 1455, 495};
constexpr std::array<int, 3> kOption1Left{480, 1560, 2520};
constexpr int kOption1Top = 6720;
constexpr TwipRect kCheck1{480, 7080, 0, 0};
constexpr TwipRect kCmdStSt{480, 5040, 1215, 495};
constexpr TwipRect kCmdTYUSI{480, 4320, 975, 495};
constexpr int kTimer1IntervalMs = 1000;

constexpr std::array<std::string_view, 3> kMethodCaptions{"解法１", "解法２", "解法３"};

QPushButton* button(QWidget* parent, const char* name, std::string_view caption, TwipRect place) {
    auto* b = new QPushButton(qs(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(toPixels(place));
    return b;
}

QLabel* label(QWidget* parent, const char* name, std::string_view caption, TwipRect place) {
    auto* l = new QLabel(qs(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(toPixels(place).topLeft());
    if (place.width > 0)
        l->setGeometry(toPixels(place));
    else
        l->adjustSize();
    return l;
}

void giveBorder(QLabel* l) { l->setFrameStyle(QFrame::Panel | QFrame::Sunken); }

char32_t inverseSuffix(char32_t suffix) { return suffix == U'+' ? U'-' : suffix == U'-' ? U'+' : suffix; }

}  // namespace

QPoint placeOnScreen(QPoint pos, QSize size) {
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty()) return pos;
    // Enough of the top edge to take hold of the window with the mouse.
    const QRect grip(pos, QSize(std::max(size.width(), 1), 30));
    for (const QScreen* screen : screens) {
        const QRect common = screen->availableGeometry().intersected(grip);
        if (common.width() >= 40 && common.height() >= 10) return pos;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return QPoint(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                  std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

MainWindow::MainWindow(Engine& engine, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), engine_(engine), clock_(clock), stopwatch_(clock), drawing_(kClientSize) {
    setObjectName(QStringLiteral("MAINFM"));
    setWindowTitle(QStringLiteral("TAVIO 333"));
    // "ＭＳ ゴシック" 9 pt of the design, in the installed Japanese gothic.
    setFont(QFont(QStringLiteral("IPAGothic"), 9));
    QPalette pink = palette();
    pink.setColor(QPalette::Window, QColor::fromRgb(view::toQRgb(view::kBackgroundColour)));
    setPalette(pink);

    client_ = new ClientArea(drawing_, this);
    setCentralWidget(client_);
    solveDriver_ = new SolveDriver(*this);
    buildMenus();
    buildControls(client_);
    setFixedSize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimer1IntervalMs);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::onTimer1Tick);

    engine_.setHooks(this);
    restoreSettings();
    engine_.updateColorNames();
    engine_.Shokika();
    // Ticking and unticking from here on shows and hides the history window.
    connect(chkRIREKI_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            historyWindow().show();
        else if (history_)
            history_->hide();
    });
}

MainWindow::~MainWindow() { engine_.setHooks(nullptr); }

void MainWindow::buildMenus() {
    auto add = [this](QMenu* menu, const char* name, std::string_view caption, bool built) {
        QAction* action = menu->addAction(qs(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(built);  // features of later work stay visible but greyed
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ"));
    QAction* load = add(file, "mnuLOAD", "読み出し", true);
    connect(load, &QAction::triggered, this, [this] { if (!ended_) loadStateFromMenu(*this); });
    QAction* save = add(file, "mnuSAVE", "状態保存", true);
    connect(save, &QAction::triggered, this, [this] { if (!ended_) saveStateFromMenu(*this); });
    file->addSeparator();
    add(file, "mnuSHIEN", "支援モード", false);
    add(file, "mnuPuzzle", "チャレンジモード", false);
    file->addSeparator();
    QAction* end = add(file, "mnuEND", "終了", true);
    connect(end, &QAction::triggered, this, [this] { endProgram(false); });

    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定"));
    QAction* colours = add(settings, "mnuCOLOR", "面の色設定", true);
    connect(colours, &QAction::triggered, this, [this] { if (!ended_) openFaceColours(*this); });
    QAction* paint = add(settings, "mnuMENSHITEI", "キューブの色を入れる", true);
    connect(paint, &QAction::triggered, this, [this] { if (!ended_) openColourInput(*this); });
    settings->addSeparator();
    QAction* speed = add(settings, "mnuANIME", "回転スピード", true);
    connect(speed, &QAction::triggered, this, &MainWindow::openSpeedDialog);

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    QAction* helpText = add(help, "mnuHELPON", "TAVIOについて", true);
    connect(helpText, &QAction::triggered, this, [this] { if (!ended_) openHelpText(this); });
    QAction* about = add(help, "mnuVER", "ﾊﾞｰｼﾞｮﾝ情報", true);
    connect(about, &QAction::triggered, this, [this] { if (!ended_) showAbout(this); });
}

void MainWindow::buildControls(QWidget* client) {
    lblJidou_ = label(client, "lblJidou", kManualMode, kLblJidou);
    QFont modeFont = font();
    modeFont.setPointSizeF(11.25);
    lblJidou_->setFont(modeFont);
    giveBorder(lblJidou_);
    lblJidou_->adjustSize();

    buildTurnControls(client);
    buildHoldFrame(client);

    QPushButton* start = button(client, "cmdSTART", "ON/OFF", kCmdSTART);
    label(client, "Label13", "タイマー", kLabel13);
    label(client, "Label4", "時間", kLabel4);
    lblJIKAN_ = label(client, "lblJIKAN", "", kLblJIKAN);
    giveBorder(lblJIKAN_);
    label(client, "Label5", "手数", kLabel5);
    lblTESUU_ = label(client, "lblTESUU", "", kLblTESUU);
    giveBorder(lblTESUU_);

    chkRIREKI_ = new QCheckBox(QStringLiteral("回転式表示"), client);
    chkRIREKI_->setObjectName(QStringLiteral("chkRIREKI"));
    chkRIREKI_->move(toPixels(kChkRIREKI).topLeft());
    chkRIREKI_->setChecked(true);
    chkRIREKI_->adjustSize();

    QPushButton* undo = button(client, "cmdModosi", "１手戻す", kCmdModosi);
    QPushButton* reset = button(client, "cmdHYOUJI", "初期化", kCmdHYOUJI);
    QPushButton* scrambleButton = button(client, "cmdRND", "崩す", kCmdRND);
    QPushButton* quit = button(client, "cmdEND", "終了(&Q)", kCmdEND);

    QPushButton* jidou = button(client, "cmdJidou", "自動解法", kCmdJidou);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(qs(kMethodCaptions[i]), client);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->move(twipsToPixels(kOption1Left[i]), twipsToPixels(kOption1Top));
        option->adjustSize();
        connect(option, &QRadioButton::clicked, this, [this, i] { solvingMethod_ = i + 1; });
        option1_[i] = option;
    }
    option1_[0]->setChecked(true);
    check1_ = new QCheckBox(QStringLiteral("手順ごとに確認"), client);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->move(toPixels(kCheck1).topLeft());
    check1_->adjustSize();
    cmdStSt_ = button(client, "cmdStSt", "停止／再開", kCmdStSt);
    cmdStSt_->hide();
    cmdTYUSI_ = button(client, "cmdTYUSI", "中止", kCmdTYUSI);
    cmdTYUSI_->hide();
    lockedButtons_ = {undo, reset, scrambleButton, start};

    connect(start, &QPushButton::clicked, this, &MainWindow::toggleStopwatch);
    connect(undo, &QPushButton::clicked, this, &MainWindow::undoOneMove);
    connect(reset, &QPushButton::clicked, this, &MainWindow::initialise);
    connect(scrambleButton, &QPushButton::clicked, this, &MainWindow::scramble);
    connect(quit, &QPushButton::clicked, this, &MainWindow::close);
    connect(jidou, &QPushButton::clicked, solveDriver_, &SolveDriver::solve);
    connect(cmdStSt_, &QPushButton::clicked, solveDriver_, &SolveDriver::pauseOrResume);
    connect(cmdTYUSI_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });

    // Last, so the invisible zones lie over everything on the cube.
    buildClickZones(client);
}

void MainWindow::buildTurnControls(QWidget* client) {
    for (int i = 0; i < static_cast<int>(kTurnControls.size()); ++i) {
        const TurnControl& c = kTurnControls[i];
        const std::string letter(1, c.letter);
        auto* face = new ClickLabel(client);
        face->setObjectName(QStringLiteral("lblMENN_%1").arg(i));
        face->setText(qs(c.caption));
        face->setGeometry(toPixels(c.label));
        connect(face, &ClickLabel::clicked, this, [this, letter] { sendFormula(letter + "2"); });

        const QPointF plusDirection(c.plusDx, c.plusDy);
        auto* plus = new ClickLabel(client);
        plus->setObjectName(QStringLiteral("imgPHOKO_%1").arg(i));
        plus->setGeometry(toPixels(c.plus));
        plus->setPixmap(arrowPicture(plus->size(), plusDirection));
        connect(plus, &ClickLabel::clicked, this, [this, letter] { sendFormula(letter + "+"); });

        auto* minus = new ClickLabel(client);
        minus->setObjectName(QStringLiteral("imgMHOKO_%1").arg(i));
        minus->setGeometry(toPixels(c.minus));
        minus->setPixmap(arrowPicture(minus->size(), -plusDirection));
        connect(minus, &ClickLabel::clicked, this, [this, letter] { sendFormula(letter + "-"); });
        turnControls_.insert(turnControls_.end(), {face, plus, minus});
    }
}

void MainWindow::buildHoldFrame(QWidget* client) {
    auto* frame = new QGroupBox(QStringLiteral("  面の持ち変え "), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(toPixels(kHoldFrame));
    turnControls_.push_back(frame);
    for (const HoldControl& h : kHoldControls) {
        const QRect place = toPixels({h.left, h.top, kHoldW, kHoldH});
        auto* hold = new ClickLabel(frame);
        hold->setObjectName(QStringLiteral("imgKAITEN_%1").arg(h.index));
        hold->setGeometry(place);
        hold->setPixmap(holdPicture(place.size(), QPointF(h.dx, h.dy), h.formula[1] == '2'));
        const std::string formula(h.formula);
        connect(hold, &ClickLabel::clicked, this, [this, formula] {
            setModeCaption(qs(kManualMode));
            sendFormula(formula);
        });
        if (!h.caption.empty()) {
            auto* caption = new QLabel(qs(h.caption), frame);
            caption->adjustSize();
            caption->move(place.left() + (place.width() - caption->width()) / 2, place.top() - caption->height() - 1);
        }
    }
}

void MainWindow::buildClickZones(QWidget* client) {
    for (const ClickZone& z : kClickZones) {
        auto* zone = new ClickLabel(client);
        zone->setObjectName(QStringLiteral("%1_%2").arg(qs(z.array)).arg(z.index));
        zone->setGeometry(toPixels(z.place));
        zone->setText(QString());  // the zones show nothing and stay clickable
        const std::string formula(z.formula);
        connect(zone, &ClickLabel::clicked, this, [this, formula] { sendFormula(formula); });
    }
}

void MainWindow::restoreSettings() {
    settingsPath_ = QDir::current().absoluteFilePath(QString::fromLatin1(kSettingsFileName));
    const QSize outer = size();
    if (auto read = readSettingsFile(settingsPath_)) {
        settingsLines_ = *read;
        const StartupSettings s = interpretSettings(settingsLines_);
        move(placeOnScreen(QPoint(twipsToPixels(s.mainLeftTwips), twipsToPixels(s.mainTopTwips)), outer));
        engine_.faceColors.colors = s.faceColors;
        engine_.turnDelayMs = s.turnDelayMs;
        challengeLevel_ = s.challengeLevel;
        selectSolvingMethod(s.solvingMethod);
        chkRIREKI_->setChecked(s.historyShown);
    } else {
        settingsLines_ = defaultSettingsLines();
        move(placeOnScreen(QPoint(twipsToPixels(kDesignedLeftTwips), twipsToPixels(kDesignedTopTwips)), outer));
        engine_.faceColors.colors = kDefaultFaceColors;
        engine_.turnDelayMs = kDefaultTurnDelayMs;
        challengeLevel_ = 0;
        selectSolvingMethod(1);
    }
}

void MainWindow::selectSolvingMethod(int method) {
    const int index = std::clamp(method, 1, 3) - 1;
    option1_[index]->setChecked(true);
    solvingMethod_ = index + 1;
}

void MainWindow::setModeCaption(const QString& caption) {
    lblJidou_->setText(caption);
    lblJidou_->adjustSize();
}

HistoryWindow& MainWindow::historyWindow() {
    if (!history_) {
        history_ = new HistoryWindow(engine_, this);
        const QPoint place(twipsToPixels(readInt16(settingsLines_.line(kHistoryLeft))),
                           twipsToPixels(readInt16(settingsLines_.line(kHistoryTop))));
        history_->move(placeOnScreen(place, history_->size()));
        connect(history_, &HistoryWindow::closeRequested, this, [this] {
            chkRIREKI_->setChecked(false);
            if (history_) history_->hide();
        });
        connect(history_, &HistoryWindow::historyCleared, this, [this] { lblTESUU_->clear(); });
    }
    return *history_;
}

MessageDialog& MainWindow::messageDialog() {
    if (!message_) message_ = new MessageDialog(this);
    return *message_;
}

void MainWindow::showMessage(const QString& text, const QString& title, bool withCancel) {
    messageDialog().showMessage(text, title, withCancel);
}

bool MainWindow::dialogCancelled() const { return message_ && message_->dialogCancelled(); }

// ---- manual controls ----

void MainWindow::sendFormula(std::string_view formula) {
    if (ended_) return;
    engine_.Shikiset(formula);
}

void MainWindow::undoOneMove() {
    if (ended_ || solveDriver_->running() || engine_.flags.undo.empty()) return;
    // The undo move is executed like any other, then the record is put back
    // to what it was without the undone token, so the next undo reaches the
    // move before it.
    UndoRecord kept = engine_.flags.undo;
    const MoveToken last = kept.newest();
    const std::u32string inverse{last.letter, inverseSuffix(last.suffix)};
    engine_.Shikiset(std::u32string_view(inverse));
    kept.dropNewest();
    engine_.flags.undo = kept;
}

void MainWindow::resetCounters() {
    timer1_->stop();
    engine_.flags.timerRunning = false;
    stopRequested_ = false;
    lblJIKAN_->clear();
    lblTESUU_->clear();
    if (history_) history_->clearList();
    stopwatch_.setCarriedSeconds(0);
    engine_.flags.moveCount = 0;
    engine_.flags.undo.clear();
}

void MainWindow::scramble() {
    if (ended_ || solveDriver_->running()) return;  // locked while a solve runs
    rng_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    applyScramble(engine_, rng_);
    resetCounters();
    engine_.flags.quietMode = false;
}

void MainWindow::initialise() {
    if (ended_ || solveDriver_->running()) return;  // locked while a solve runs
    resetCounters();
    engine_.Shokika();
}

void MainWindow::toggleStopwatch() {
    if (ended_ || solveDriver_->running()) return;  // locked while a solve runs
    if (engine_.flags.timerRunning) {
        stopwatch_.setCarriedSeconds(readInt16(lblJIKAN_->text().toStdString()));
        timer1_->stop();
        engine_.flags.timerRunning = false;
    } else {
        setModeCaption(qs(kManualMode));
        engine_.flags.timerRunning = true;
        timer1_->start(kTimer1IntervalMs);
        stopwatch_.start();
    }
}

void MainWindow::Shokika2(const CubeState& written) {
    engine_.cube = written;
    engine_.cube.refreshSideStrips();
    engine_.cube.takeSnapshot();
    // Outlines too, not the fills alone: a sticker that showed black before
    // would otherwise stop its own fill.
    redraw();
}

void MainWindow::onTimer1Tick() {
    lblJIKAN_->setText(qs(numberText(stopwatch_.elapsedSeconds())));
}

// ---- the solve driver's side of the window ----

bool MainWindow::confirmEachStepTicked() const { return check1_->isChecked(); }

void MainWindow::clearHistoryForSolve() {
    if (history_) history_->clearList();
    showHistoryIfWanted();
}

void MainWindow::startSolveClock() {
    timer1_->start(kTimer1IntervalMs);
    stopwatch_.start();
}

void MainWindow::stopSolveClock(const QString& finalTime) {
    timer1_->stop();
    lblJIKAN_->setText(finalTime);
}

void MainWindow::clearTimeAndCount() {
    lblJIKAN_->clear();
    lblTESUU_->clear();
}

void MainWindow::setManualControlsLocked(bool locked) {
    for (QWidget* w : turnControls_) w->setVisible(!locked);
    for (QPushButton* b : lockedButtons_) b->setEnabled(!locked);
}

void MainWindow::setSolveButtonsShown(bool shown) {
    cmdStSt_->setVisible(shown);
    cmdTYUSI_->setVisible(shown);
}

void MainWindow::setRepaintsDeferred(bool deferred) {
    repaintsDeferred_ = deferred;
    if (!deferred) client_->update();
}

void MainWindow::showCurrentDrawing() { client_->update(); }

void MainWindow::openSpeedDialog() {
    if (ended_) return;
    view::SpeedDialog dialog(engine_.turnDelayMs, this);
    if (dialog.exec() == QDialog::Accepted && !ended_) engine_.turnDelayMs = dialog.chosenDelayMs();
}

// ---- engine hooks ----

void MainWindow::animateTurn(char32_t, char32_t) {
    // The quarter-turn frames belong to the drawing side; until they are
    // there a move shows as the picture before it, then the picture after it.
}

void MainWindow::redraw() {
    drawing_.redraw(engine_.cube);
    // At speed 0 a solve asks for no repaint per move: nothing would show it
    // before the next move anyway, and the end of the solve repaints once.
    // The speed is read each time, so a change of speed mid-solve shows again.
    if (!repaintsDeferred_ || engine_.turnDelayMs > 0) client_->update();
}

void MainWindow::waitMs(int milliseconds) {
    ++formulaWaits_;
    view::waitMs(milliseconds);
    --formulaWaits_;
}

void MainWindow::listIn(std::string_view historyText) { historyWindow().LISTIN(historyText); }

void MainWindow::showMoveCount(std::string_view caption) { lblTESUU_->setText(qs(caption)); }

void MainWindow::resetView() {
    drawing_.computeFillPoints();
    redraw();
}

void MainWindow::showHistoryIfWanted() {
    if (chkRIREKI_->isChecked() && !ended_) historyWindow().show();
}

// ---- shut-down ----

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();  // closing is never refused
    endProgram(true);
}

void MainWindow::writeSettingsAtShutDown() {
    settingsLines_.setLine(kMainLeft, numberText(pixelsToTwips(pos().x())));
    settingsLines_.setLine(kMainTop, numberText(pixelsToTwips(pos().y())));
    if (history_) {  // the history window is unloaded with its place
        settingsLines_.setLine(kHistoryLeft, numberText(pixelsToTwips(history_->pos().x())));
        settingsLines_.setLine(kHistoryTop, numberText(pixelsToTwips(history_->pos().y())));
    }
    solvingMethod_ = option1_[1]->isChecked() ? 2 : option1_[2]->isChecked() ? 3 : 1;
    settingsLines_.setLine(kHistoryOption, chkRIREKI_->isChecked() ? "1" : "0");
    settingsLines_.setLine(kSolvingMethod, numberText(solvingMethod_));
    settingsLines_.setLine(kTurnDelay, numberText(engine_.turnDelayMs));
    settingsLines_.setLine(kChallengeLevel, numberText(challengeLevel_));
    settingsWriteOk_ = writeSettingsFile(settingsPath_, settingsLines_);
}

void MainWindow::endProgram(bool writeSettings) {
    if (ended_) return;
    ended_ = true;
    // Every wait returns from now on, so a formula or solve on the stack runs
    // out quickly instead of holding the program open.
    view::setApplicationQuitting();
    if (writeSettings) writeSettingsAtShutDown();
    timer1_->stop();
    // Modal dialogs end their loops; they are hidden, not destroyed, since a
    // caller may still be inside them.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
    if (history_) history_->hide();
    hide();
    emit programEnded();
}

}  // namespace tavio::ui
