#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include "engine/Formula.h"
#include "engine/Scramble.h"
#include "text/Text.h"
#include "model/Turns.h"
#include "ui/common/DialogAnswer.h"
#include "ui/common/Fonts.h"
#include "ui/common/PlacedControls.h"
#include "ui/common/QtText.h"
#include "ui/common/StandardBoxes.h"
#include "ui/common/SurfaceView.h"
#include "ui/common/WindowPlaces.h"
#include "ui/help/HelpMenu.h"
#include "ui/main/ClickLabel.h"
#include "ui/main/ControlLayout.h"
#include "ui/main/ControlPictures.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/KeyMapDialog.h"
#include "ui/main/MessageDialog.h"
#include "ui/main/StateFileMenu.h"
#include "ui/common/Twips.h"
#include "ui/speed/SpeedDialog.h"
#include "view/TurnAnimation.h"
#include "view/Wait.h"

namespace tavio::ui {

namespace {

// The client area shows the persistent drawing surface; the controls lie on it.
class ClientArea : public SurfaceView {
public:
    // `firstPainted` runs once, when the first picture has been painted.
    ClientArea(const view::CubeDrawing& drawing, QWidget* parent, std::function<void()> firstPainted)
        : SurfaceView(drawing, parent), firstPainted_(std::move(firstPainted)) {
        setFixedSize(kClientSize);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        SurfaceView::paintEvent(event);
        if (firstPainted_) std::exchange(firstPainted_, nullptr)();
    }

private:
    std::function<void()> firstPainted_;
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
// "Method 1" is longer than "解法１": in English the three start further
// left and stand side by side, each a gap after the one before.
constexpr int kOption1LeftEnglish = 240;
constexpr int kOption1GapEnglish = 4;
constexpr int kOption1Top = 6720;
constexpr TwipRect kCheck1{480, 7080, 0, 0};
constexpr TwipRect kCmdStSt{480, 5040, 1215, 495};
constexpr TwipRect kCmdTYUSI{480, 4320, 975, 495};
constexpr int kTimer1IntervalMs = 1000;

constexpr std::array<std::string_view, 3> kMethodCaptions{QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "解法１"),
                                                          QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "解法２"),
                                                          QT_TRANSLATE_NOOP("tavio::ui::MainWindow", "解法３")};

void giveBorder(QLabel* l) { l->setFrameStyle(QFrame::Panel | QFrame::Sunken); }

}  // namespace

MainWindow::MainWindow(Engine& engine, const Clock& clock, QWidget* parent, ModeList modes)
    : QMainWindow(parent), engine_(engine), clock_(clock), stopwatch_(clock),
      // Only as large as the pictures need: the client area shows the
      // background beyond it, without a surface's memory behind it.
      drawing_(view::kMinimumSurfaceSize),
      modes_(modes) {
    setObjectName(QStringLiteral("MAINFM"));
    setWindowTitle(QStringLiteral("TAVIO 333"));
    // "ＭＳ ゴシック" 9 pt of the design, in the installed Japanese gothic.
    setFont(gothicFont(9));
    QPalette pink = palette();
    pink.setColor(QPalette::Window, QColor::fromRgb(view::toQRgb(view::kBackgroundColour)));
    setPalette(pink);

    // What the first picture does not need waits until it is on the screen:
    // the window appears sooner, and the history window opens beside it.
    client_ = new ClientArea(drawing_, this, [this] {
        QTimer::singleShot(0, this, &MainWindow::finishStartUp);
    });
    setCentralWidget(client_);
    buildMenus();
    buildControls(client_);
    setFixedSize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());

    secondsTimer_ = new QTimer(this);
    secondsTimer_->setObjectName(QStringLiteral("Timer1"));
    secondsTimer_->setInterval(kTimer1IntervalMs);
    connect(secondsTimer_, &QTimer::timeout, this, &MainWindow::showElapsedSeconds);

    engine_.setHooks(this);
    restoreSettings();
    // The modes read their settings lines as they set themselves up.
    for (const ModeDeclaration* mode : modes_) mode->setUp(*this);
    inputSettingsPath_ = QDir::current().absoluteFilePath(QString::fromLatin1(kKeysFileName));
    input_ = readInputSettings(inputSettingsPath_);
    showLanguageChoice(shownLanguage());
    qApp->installEventFilter(this);
    engine_.updateColorNames();
    engine_.Shokika();
    // Ticking and unticking from here on shows and hides the history window.
    connect(chkRIREKI_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            historyWindow().show();
        else if (history_)
            history_->hide();
    });
    startingUp_ = false;
}

void MainWindow::finishStartUp() {
    emit firstPictureShown();
    if (historyAfterFirstPicture_) showHistoryIfWanted();
}

MainWindow::~MainWindow() {
    // Runs still under way go to their end (no message shown) before the
    // window they use goes.
    if (message_) message_->programClosing();
    wait_.close();
    runs_.clear();
    qApp->removeEventFilter(this);
    engine_.setHooks(nullptr);
}

void MainWindow::buildMenus() {
    auto add = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = menuBar()->addMenu(tr("ﾌｧｲﾙ"));
    QAction* load = add(file, "mnuLOAD", tr("読み出し"));
    connect(load, &QAction::triggered, this, [this] {
        if (!ended_ && !locked(Control::ModeMenus)) start(loadStateFromMenu(*this));
    });
    QAction* save = add(file, "mnuSAVE", tr("状態保存"));
    connect(save, &QAction::triggered, this, [this] {
        if (!ended_ && !locked(Control::ModeMenus)) start(saveStateFromMenu(*this));
    });
    locks_.addControl(Control::ModeMenus, load);
    locks_.addControl(Control::ModeMenus, save);
    file->addSeparator();
    addModeItems(file, ModeMenu::File);
    file->addSeparator();
    QAction* end = add(file, "mnuEND", tr("終了"));
    connect(end, &QAction::triggered, this, [this] { endProgram(false); });

    QMenu* settings = menuBar()->addMenu(tr("設定"));
    addModeItems(settings, ModeMenu::Settings);
    settings->addSeparator();
    QAction* speed = add(settings, "mnuANIME", tr("回転スピード"));
    connect(speed, &QAction::triggered, this, &MainWindow::openSpeedDialog);
    QAction* keys = add(settings, "mnuKEY", tr("キー操作"));
    connect(keys, &QAction::triggered, this, &MainWindow::openKeyMapDialog);
    // Named in both languages: whoever looks for it may read only one of them.
    QMenu* languages = settings->addMenu(tr("言語 / Language"));
    languages->menuAction()->setObjectName(QStringLiteral("mnuLANGUAGE"));
    auto* languageGroup = new QActionGroup(languages);
    for (const Language language : {Language::Japanese, Language::English}) {
        // Each language under its own name, whichever the windows speak.
        QAction* item = languages->addAction(language == Language::English ? tr("English") : tr("日本語"));
        item->setObjectName(QStringLiteral("mnuLANGUAGE_") + languageCode(language));
        item->setCheckable(true);
        languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }

    QMenu* help = menuBar()->addMenu(tr("ﾍﾙﾌﾟ(&H)"));
    QAction* helpText = add(help, "mnuHELPON", tr("TAVIOについて"));
    connect(helpText, &QAction::triggered, this, [this] { if (!ended_) openHelpText(this); });
    QAction* about = add(help, "mnuVER", tr("ﾊﾞｰｼﾞｮﾝ情報"));
    connect(about, &QAction::triggered, this, [this] { if (!ended_) showAbout(this); });
}

void MainWindow::addModeItems(QMenu* menu, ModeMenu place) {
    for (const ModeDeclaration* mode : modes_) {
        for (const ModeMenuItem& item : mode->menuItems) {
            if (item.menu != place) continue;
            QAction* action = menu->addAction(translatedText("core", item.caption));
            action->setObjectName(QString::fromLatin1(item.objectName));
            locks_.addControl(Control::ModeMenus, action);
        }
    }
}

QAction& MainWindow::menuItem(const char* objectName) {
    auto* action = menuBar()->findChild<QAction*>(QString::fromLatin1(objectName));
    Q_ASSERT_X(action, "MainWindow::menuItem", "a mode asked for an item it did not declare");
    return *action;
}

QAbstractButton& MainWindow::windowButton(WindowButton which) {
    switch (which) {
        case WindowButton::AutoSolve: return *autoSolveButton_;
        case WindowButton::Pause: return *pauseButton_;
        case WindowButton::Stop: break;
    }
    return *stopButton_;
}

bool MainWindow::confirmEachStep() const { return confirmEachStep_->isChecked(); }

void MainWindow::writeAtShutDown(std::function<void(SettingsLines&)> write) {
    shutDownWriters_.push_back(std::move(write));
}

void MainWindow::buildControls(QWidget* client) {
    lblJidou_ = placedLabel(client, "lblJidou", translatedText("core", kManualMode), kLblJidou);
    QFont modeFont = font();
    modeFont.setPointSizeF(11.25);
    lblJidou_->setFont(modeFont);
    giveBorder(lblJidou_);
    lblJidou_->setAccessibleDescription(tr("いまのモード"));
    lblJidou_->adjustSize();

    buildTurnControls(client);
    buildHoldFrame(client);

    QPushButton* start = placedButton(client, "cmdSTART", tr("ON/OFF"), kCmdSTART);
    placedLabel(client, "Label13", tr("タイマー"), kLabel13);
    placedLabel(client, "Label4", tr("時間"), kLabel4);
    lblJIKAN_ = placedLabel(client, "lblJIKAN", QString(), kLblJIKAN);
    lblJIKAN_->setAccessibleName(tr("時間"));
    lblJIKAN_->setAccessibleDescription(tr("ストップウォッチの秒数"));
    giveBorder(lblJIKAN_);
    placedLabel(client, "Label5", tr("手数"), kLabel5);
    lblTESUU_ = placedLabel(client, "lblTESUU", QString(), kLblTESUU);
    lblTESUU_->setAccessibleName(tr("手数"));
    lblTESUU_->setAccessibleDescription(tr("ストップウォッチが動いている間の手数"));
    giveBorder(lblTESUU_);

    chkRIREKI_ = new QCheckBox(tr("回転式表示"), client);
    chkRIREKI_->setObjectName(QStringLiteral("chkRIREKI"));
    chkRIREKI_->move(toPixels(kChkRIREKI).topLeft());
    chkRIREKI_->setChecked(true);
    chkRIREKI_->adjustSize();

    QPushButton* undo = placedButton(client, "cmdModosi", tr("１手戻す"), kCmdModosi);
    QPushButton* reset = placedButton(client, "cmdHYOUJI", tr("初期化"), kCmdHYOUJI);
    QPushButton* scrambleButton = placedButton(client, "cmdRND", tr("崩す"), kCmdRND);
    QPushButton* quit = placedButton(client, "cmdEND", tr("終了(&Q)"), kCmdEND);

    QPushButton* jidou = placedButton(client, "cmdJidou", tr("自動解法"), kCmdJidou);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(translatedText("tavio::ui::MainWindow", kMethodCaptions[i]), client);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        const bool english = shownLanguage() == Language::English;
        const int left = !english ? twipsToPixels(kOption1Left[i])
                         : i == 0 ? twipsToPixels(kOption1LeftEnglish)
                                  : methodOptions_[i - 1]->geometry().right() + 1 + kOption1GapEnglish;
        option->move(left, twipsToPixels(kOption1Top));
        option->adjustSize();
        connect(option, &QRadioButton::clicked, this, [this, i] { solvingMethod_ = i + 1; });
        methodOptions_[i] = option;
    }
    methodOptions_[0]->setChecked(true);
    confirmEachStep_ = new QCheckBox(tr("手順ごとに確認"), client);
    confirmEachStep_->setObjectName(QStringLiteral("Check1"));
    confirmEachStep_->move(toPixels(kCheck1).topLeft());
    confirmEachStep_->adjustSize();
    QPushButton* pause = placedButton(client, "cmdStSt", tr("停止／再開"), kCmdStSt);
    pause->hide();
    QPushButton* stop = placedButton(client, "cmdTYUSI", tr("中止"), kCmdTYUSI);
    stop->hide();
    autoSolveButton_ = jidou;
    pauseButton_ = pause;
    stopButton_ = stop;
    locks_.addControl(Control::Undo, undo);
    locks_.addControl(Control::Initialise, reset);
    locks_.addControl(Control::Scramble, scrambleButton);
    locks_.addControl(Control::Stopwatch, start);
    locks_.addControl(Control::AutoSolve, jidou);
    locks_.addControl(Control::SolveButtons, pause);
    locks_.addControl(Control::SolveButtons, stop);

    connect(start, &QPushButton::clicked, this, &MainWindow::toggleStopwatch);
    connect(undo, &QPushButton::clicked, this, [this] { requestUndo(Control::Undo); });
    connect(reset, &QPushButton::clicked, this, &MainWindow::initialise);
    connect(scrambleButton, &QPushButton::clicked, this, &MainWindow::scramble);
    connect(quit, &QPushButton::clicked, this, &MainWindow::close);
    // 自動解法, 停止／再開 and 中止 are answered by the modes that use them.

    // Last, so the invisible zones lie over everything on the cube.
    buildClickZones(client);
}

void MainWindow::buildTurnControls(QWidget* client) {
    for (int i = 0; i < static_cast<int>(kTurnControls.size()); ++i) {
        const TurnControl& c = kTurnControls[i];
        const std::string letter(1, c.letter);
        auto* face = new ClickLabel(client);
        face->setObjectName(QStringLiteral("lblMENN_%1").arg(i));
        const QString faceName = translatedText("tavio::ui::MainWindow", c.caption);
        face->setText(faceName);
        // What a screen reader says: the layer, the way it turns and the move.
        face->setAccessibleName(tr("%1を半回転（%2）").arg(faceName, QString::fromLatin1(letter + "2")));
        face->setGeometry(toPixels(c.label));
        connect(face, &ClickLabel::clicked, this, [this, letter] { sendUserFormula(Control::TurnControls, letter + "2"); });

        const QPointF plusDirection(c.plusDx, c.plusDy);
        auto* plus = new ClickLabel(client);
        plus->setObjectName(QStringLiteral("imgPHOKO_%1").arg(i));
        plus->setGeometry(toPixels(c.plus));
        plus->setPixmap(arrowPicture(plus->size(), plusDirection));
        plus->setAccessibleName(tr("%1を時計回り（%2）").arg(faceName, QString::fromLatin1(letter + "+")));
        connect(plus, &ClickLabel::clicked, this, [this, letter] { sendUserFormula(Control::TurnControls, letter + "+"); });

        auto* minus = new ClickLabel(client);
        minus->setObjectName(QStringLiteral("imgMHOKO_%1").arg(i));
        minus->setGeometry(toPixels(c.minus));
        minus->setPixmap(arrowPicture(minus->size(), -plusDirection));
        minus->setAccessibleName(tr("%1を反時計回り（%2）").arg(faceName, QString::fromLatin1(letter + "-")));
        connect(minus, &ClickLabel::clicked, this, [this, letter] { sendUserFormula(Control::TurnControls, letter + "-"); });
        for (QObject* control : {face, plus, minus}) locks_.addControl(Control::TurnControls, control);
    }
}

void MainWindow::buildHoldFrame(QWidget* client) {
    auto* frame = new QGroupBox(tr("  面の持ち変え "), client);
    frame->setAccessibleName(frame->title().trimmed());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(toPixels(kHoldFrame));
    locks_.addControl(Control::Holds, frame);
    QPixmap cube;  // the same cube under every arrow, drawn once a size
    for (const HoldControl& h : kHoldControls) {
        const QRect place = toPixels({h.left, h.top, kHoldW, kHoldH});
        auto* hold = new ClickLabel(frame);
        hold->setObjectName(QStringLiteral("imgKAITEN_%1").arg(h.index));
        hold->setGeometry(place);
        if (cube.size() != place.size()) cube = holdCube(place.size());
        hold->setPixmap(holdPicture(cube, QPointF(h.dx, h.dy), h.formula[1] == '2'));
        hold->setAccessibleName(h.caption.empty()
                                    ? tr("キューブ全体を半回転（%1）").arg(qtText(h.formula))
                                    : tr("キューブ全体を%1（%2）")
                                          .arg(translatedText("tavio::ui::MainWindow", h.caption), qtText(h.formula)));
        const std::string formula(h.formula);
        connect(hold, &ClickLabel::clicked, this, [this, formula] {
            if (ended_ || locked(Control::Holds)) return;
            showManualModeCaption();
            sendUserFormula(Control::Holds, formula);
        });
        if (!h.caption.empty()) {
            auto* caption = new QLabel(translatedText("tavio::ui::MainWindow", h.caption), frame);
            caption->adjustSize();
            caption->move(place.left() + (place.width() - caption->width()) / 2, place.top() - caption->height() - 1);
        }
    }
}

void MainWindow::buildClickZones(QWidget* client) {
    for (const ClickZone& z : kClickZones) {
        auto* zone = new ClickLabel(client);
        zone->setObjectName(QStringLiteral("%1_%2").arg(qtText(z.array)).arg(z.index));
        zone->setGeometry(toPixels(z.place));
        zone->setText(QString());  // the zones show nothing and stay clickable
        // Told apart by the picture they lie on, their number and their move.
        const QString number = QString::number(z.index + 1), move = qtText(z.formula);
        zone->setAccessibleName(z.array == "lblPU"   ? tr("上面のゾーン %1：%2").arg(number, move)
                                : z.array == "lblPR" ? tr("右面のゾーン %1：%2").arg(number, move)
                                : z.array == "lblPF" ? tr("前面のゾーン %1：%2").arg(number, move)
                                                     : tr("持ち変えゾーン %1：%2").arg(number, move));
        const std::string formula(z.formula);
        // lblZ turn the whole cube; the others a layer.
        const Control kind = z.array == "lblZ" ? Control::RotationZones : Control::ClickZones;
        locks_.addControl(kind, zone);
        connect(zone, &ClickLabel::clicked, this, [this, kind, formula] { sendUserFormula(kind, formula); });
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
        selectSolvingMethod(s.solvingMethod);
        chkRIREKI_->setChecked(s.historyShown);
    } else {
        settingsLines_ = defaultSettingsLines();
        move(placeOnScreen(QPoint(twipsToPixels(kDesignedLeftTwips), twipsToPixels(kDesignedTopTwips)), outer));
        engine_.faceColors.colors = kDefaultFaceColors;
        engine_.turnDelayMs = kDefaultTurnDelayMs;
        selectSolvingMethod(1);
    }
}

void MainWindow::selectSolvingMethod(int method) {
    const int index = std::clamp(method, 1, 3) - 1;
    methodOptions_[index]->setChecked(true);
    solvingMethod_ = index + 1;
}

void MainWindow::setModeCaption(const QString& caption) {
    lblJidou_->setText(caption);
    lblJidou_->adjustSize();
}

void MainWindow::showManualModeCaption() {
    // A mode's label stays until the mode ends; its session then puts back
    // the label it found.
    if (!modeRunning()) setModeCaption(translatedText("core", kManualMode));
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
        history_->setFormulaSender(
            [this](std::u32string_view formula) { sendUserFormula(Control::HistoryEntry, formula); });
        if (locks_.anyOpen()) locks_.apply();  // opened during a mode: its entry is locked too
        history_->setNotation(input_.notation);
        connect(history_, &HistoryWindow::notationChosen, this, [this](FormulaNotation notation) {
            InputSettings changed = input_;
            changed.notation = notation;
            setInputSettings(changed);
        });
    }
    return *history_;
}

MessageDialog& MainWindow::messageDialog() {
    if (!message_) message_ = new MessageDialog(this);
    return *message_;
}

Task<> MainWindow::showMessage(const QString& text, const QString& title, bool withCancel) {
    return messageDialog().showMessage(wait_, text, title, withCancel);
}

bool MainWindow::dialogCancelled() const { return message_ && message_->dialogCancelled(); }

void MainWindow::setDialogCancelled(bool cancelled) { messageDialog().setDialogCancelled(cancelled); }

Task<> MainWindow::showPlatformMessage(const QString& text) {
    if (closing()) return {};
    showCurrentDrawing();
    return notifyOk(wait_, this, text, QGuiApplication::applicationDisplayName());
}

// ---- the runs ----

void MainWindow::start(Task<> run) {
    ++runsStarting_;
    const auto kept = runs_.insert(runs_.end(), keepUntilEnded(std::move(run)));
    kept->start();
    --runsStarting_;
    // Those that ended meanwhile (this one, at delay 0) go now; a fault in a
    // run is thrown again here rather than lost.
    if (runsStarting_ == 0) dropEndedRuns();
}

Task<> MainWindow::keepUntilEnded(Task<> run) {
    co_await run;
    // Ended from the event loop: dropped from there too, after this frame has
    // been left.
    if (runsStarting_ == 0 && !dropPosted_) {
        dropPosted_ = true;
        QTimer::singleShot(0, this, [this] {
            dropPosted_ = false;
            dropEndedRuns();
        });
    }
}

void MainWindow::dropEndedRuns() {
    std::list<Task<>> ended;
    for (auto it = runs_.begin(); it != runs_.end();) {
        const auto next = std::next(it);
        if (it->done()) ended.splice(ended.end(), runs_, it);
        it = next;
    }
    for (Task<>& run : ended) run.result();
}

std::size_t MainWindow::runsUnderWay() const {
    return static_cast<std::size_t>(std::count_if(runs_.begin(), runs_.end(), [](const Task<>& run) { return !run.done(); }));
}

// ---- manual controls ----

void MainWindow::sendUserFormula(Control source, std::string_view formula) {
    sendUserFormula(source, std::u32string_view(decodeUtf8(formula)));
}

void MainWindow::sendUserFormula(Control source, std::u32string_view formula) {
    // Held while a move is under way, so it never draws over the frames nor
    // comes between a move and its record.
    gate_.submit(source, [this, held = std::u32string(formula)] { return runUserFormula(held); });
}

Task<> MainWindow::runUserFormula(std::u32string formula) {
    // Escape ends the user's formulas running at the moment it is pressed.
    return gate_.runStoppable([this, formula = std::move(formula)](FormulaStop stop) {
        return engine_.Shikiset(std::u32string_view(formula), std::move(stop));
    });
}

void MainWindow::requestUndo(Control source) {
    // Held like a move, so it undoes the newest move even when pressed while
    // a move is still under way.
    gate_.submit(source, [this] { return undoOneMove(); });
}

bool MainWindow::stopUserMoves() { return gate_.stop(); }

Task<> MainWindow::undoOneMove() {
    if (ended_ || locked(Control::Undo) || engine_.flags.undo.empty()) return {};
    // A click while an undo waits between its pictures is one more undo, run
    // when this one has finished.
    return gate_.undo([this] { return undoNewestMove(); },
                      [this] { return !ended_ && !locked(Control::Undo) && !engine_.flags.undo.empty(); });
}

Task<> MainWindow::undoNewestMove() {
    // The undo move is executed like any other; then just the undone move
    // and its inverse leave the record, so the next undo reaches the move
    // before it, and moves made meanwhile stay undoable.
    const UndoRecord::UndoMark mark = engine_.flags.undo.markNewest();
    const MoveToken inverse = inverseToken(mark.undone);
    const std::u32string inverseText{inverse.letter, inverse.suffix};
    co_await engine_.Shikiset(std::u32string_view(inverseText));
    engine_.flags.undo.dropUndone(mark, inverse);
}

void MainWindow::resetCounters() {
    secondsTimer_->stop();
    engine_.flags.timerRunning = false;
    lblJIKAN_->clear();
    lblTESUU_->clear();
    if (history_) history_->clearList();
    stopwatch_.setCarriedSeconds(0);
    engine_.flags.moveCount = 0;
    engine_.flags.undo.clear();
}

void MainWindow::scramble() {
    if (ended_ || locked(Control::Scramble)) return;
    rng_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    applyScramble(engine_, rng_);
    resetCounters();
    engine_.flags.quietMode = false;
}

void MainWindow::initialise() {
    if (ended_ || locked(Control::Initialise)) return;
    resetCounters();
    engine_.Shokika();
}

void MainWindow::toggleStopwatch() {
    if (ended_ || locked(Control::Stopwatch)) return;
    if (engine_.flags.timerRunning) {
        stopwatch_.setCarriedSeconds(readInt16(lblJIKAN_->text().toStdString()));
        secondsTimer_->stop();
        engine_.flags.timerRunning = false;
    } else {
        showManualModeCaption();
        engine_.flags.timerRunning = true;
        secondsTimer_->start(kTimer1IntervalMs);
        stopwatch_.start();
    }
}

void MainWindow::replaceCube(const CubeState& written) {
    engine_.cube = written;
    engine_.cube.refreshSideStrips();
    engine_.cube.takeSnapshot();
    // Outlines too, not the fills alone: a sticker that showed black before
    // would otherwise stop its own fill.
    redraw();
}

void MainWindow::showElapsedSeconds() {
    lblJIKAN_->setText(qtText(numberText(stopwatch_.elapsedSeconds())));
}

// ---- the modes' side of the window ----

QString MainWindow::modeCaption() const { return lblJidou_->text(); }

void MainWindow::clearHistory() {
    if (history_) history_->clearList();
    showHistoryIfWanted();
}

void MainWindow::addHistorySeparator() { historyWindow().addSeparator(); }

void MainWindow::startClock() {
    secondsTimer_->start(kTimer1IntervalMs);
    stopwatch_.start();
}

void MainWindow::stopClock(const QString& finalTime) {
    secondsTimer_->stop();
    lblJIKAN_->setText(finalTime);
}

void MainWindow::clearTimeAndCount() {
    lblJIKAN_->clear();
    lblTESUU_->clear();
}

bool MainWindow::locked(Control kind) const { return locks_.locked(kind); }

std::vector<QObject*> MainWindow::historyEntryControls(Control kind) const {
    if (kind != Control::HistoryEntry || !history_) return {};
    return {history_->formulaField(), history_->enterButton()};
}

int MainWindow::openSession(const ModeLocks& locks) { return locks_.open(locks); }

void MainWindow::changeSessionLocks(int session, const ModeLocks& locks) { locks_.change(session, locks); }

void MainWindow::closeSession(int session) {
    locks_.close(session);
    if (!locks_.anyOpen()) setRepaintsDeferred(false);
}

void MainWindow::setRepaintsDeferred(bool deferred) {
    repaintsDeferred_ = deferred;
    if (!deferred) client_->update();
}

void MainWindow::showCurrentDrawing() { client_->update(); }

void MainWindow::openSpeedDialog() {
    if (ended_) return;
    start(chooseSpeed());
}

Task<> MainWindow::chooseSpeed() {
    view::SpeedDialog dialog(engine_.turnDelayMs, this);
    const std::optional<int> answer = co_await answerOf(dialog, wait_);
    if (answer == QDialog::Accepted && !ended_) engine_.turnDelayMs = dialog.chosenDelayMs();
}

// ---- turning from the keyboard ----

namespace {

// Where typed characters belong to the text, not to the cube.
bool takesTyping(const QWidget* w) {
    if (!w) return false;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(w);
    return combo && combo->isEditable();
}

}  // namespace

bool MainWindow::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (ended_) return false;
    const KeyCode code = keyCode(key, modifiers);
    if (code == kUndoKey) {
        // "１手戻す" from the keyboard; undo refuses itself where the button is locked.
        if (!locked(Control::Keys)) requestUndo(Control::Keys);
        return true;
    }
    const int move = input_.keys.moveFor(code);
    if (move < 0) return false;
    if (locked(Control::Keys)) return true;  // refused, and not passed on either
    const std::string formula(kKeyMoves[static_cast<std::size_t>(move)]);
    // A whole-cube turn puts the mode label back to manual first, as a hold does.
    if (isRotationLetter(static_cast<char32_t>(formula[0]))) showManualModeCaption();
    sendUserFormula(Control::Keys, formula);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return QMainWindow::eventFilter(watched, event);
    auto* target = static_cast<QWidget*>(watched);
    QWidget* window = target->window();
    if (window != this && (!history_ || window != history_.data())) return false;
    auto* press = static_cast<QKeyEvent*>(event);
    // Escape is no typing: it stops the turning from the formula box too.
    if (keyCode(press->key(), press->modifiers()) == kStopKey) return escapePressed();
    // Typing goes to the text box: neither the box nor its window turns the cube then.
    if (takesTyping(target) || takesTyping(window->focusWidget())) return false;
    if (press->isAutoRepeat())  // a held key turns once
        return keyCode(press->key(), press->modifiers()) == kUndoKey ||
               input_.keys.moveFor(keyCode(press->key(), press->modifiers())) >= 0;
    return keyPressed(press->key(), press->modifiers());
}

bool MainWindow::escapePressed() {
    if (ended_) return false;
    // A solve plays the mode's own moves: Escape is its "中止", which ends it
    // cleanly between two moves.
    if (stopButton_ && !stopButton_->isHidden() && stopButton_->isEnabled()) {
        stopButton_->click();
        return true;
    }
    return stopUserMoves();
}

void MainWindow::setInputSettings(const InputSettings& settings) { start(saveInputSettings(settings)); }

Task<> MainWindow::saveInputSettings(InputSettings settings) {
    input_ = settings;
    // The choice holds for this run either way; the user hears when it will
    // not be there next time.
    if (!writeInputSettings(inputSettingsPath_, input_) && !ended_)
        co_await showMessage(tr("キー操作と記法の設定を TAVIO_keys.ini に保存できませんでした。\r\n"
                                "この設定はプログラムを終えるまで有効です。"),
                             tr("注意！"), false);
}

void MainWindow::showLanguageChoice(Language ticked) {
    for (const Language language : {Language::Japanese, Language::English})
        menuBar()->findChild<QAction*>(QStringLiteral("mnuLANGUAGE_") + languageCode(language))
            ->setChecked(ticked == language);
}

void MainWindow::chooseLanguage(Language language) {
    if (ended_) return;
    start(languageChosen(language));
}

Task<> MainWindow::languageChosen(Language language) {
    InputSettings changed = input_;
    changed.language = language;
    co_await saveInputSettings(changed);
    showLanguageChoice(input_.language);
    // The windows are built in one language; the new one shows from the next start.
    co_await showMessage(tr("言語の設定は、次にプログラムを起動したときから有効になります。\r\n"
                            "The language you chose is used from the next start of the program."),
                         tr("言語 / Language"), false);
}

void MainWindow::openKeyMapDialog() {
    if (ended_) return;
    start(chooseKeyMap());
}

Task<> MainWindow::chooseKeyMap() {
    KeyMapDialog dialog(input_.keys, this);
    const std::optional<int> answer = co_await answerOf(dialog, wait_);
    if (answer != QDialog::Accepted || ended_) co_return;
    InputSettings changed = input_;
    changed.keys = dialog.chosenMap();
    co_await saveInputSettings(changed);
}

// ---- engine hooks ----

Task<> MainWindow::animateTurn(char32_t letter, char32_t suffix) {
    if (ended_) co_return;
    gate_.turnStarted();
    const view::TurnPacing pacing{{}, [this] { return ended_; }, [this] { client_->update(view::animatedArea()); }};
    view::TurnPlayer player(drawing_, engine_.cube, letter, suffix, engine_.flags.quietMode, engine_.turnDelayMs, pacing);
    for (;;) {
        const std::optional<int> frameWait = player.next();
        if (!frameWait) break;
        co_await waitMs(*frameWait);
    }
    gate_.turnEnded();
}

void MainWindow::redraw() {
    drawing_.redraw(engine_.cube);
    // At speed 0 a solve asks for no repaint per move: nothing would show it
    // before the next move anyway, and the end of the solve repaints once.
    // The speed is read each time, so a change of speed mid-solve shows again.
    if (!repaintsDeferred_ || engine_.turnDelayMs > 0) client_->update();
}

Task<> MainWindow::waitMs(int milliseconds) {
    if (milliseconds <= 0 || wait_.closed()) return {};
    // Counted by the gate: no mode starts inside a formula's wait.
    return gate_.formulaSleep(wait_, milliseconds);
}

void MainWindow::listIn(std::string_view historyText) { historyWindow().LISTIN(historyText); }

void MainWindow::moveStarted() { gate_.moveStarted(); }

void MainWindow::moveEnded() { gate_.moveEnded(); }

Task<> MainWindow::betweenMoves() {
    if (gate_.waitingCount() == 0) return {};
    return gate_.runWaiting();
}

Task<> MainWindow::formulaEnded() {
    // The moves held during the formula's last move run before whatever
    // awaits the formula goes on; then a mode that waits for the user's
    // input to end (the challenge's count) looks again.
    if (gate_.waitingCount() == 0) {
        wait_.notify();
        return {};
    }
    return runHeldThenNotify();
}

Task<> MainWindow::runHeldThenNotify() {
    co_await gate_.runWaiting();
    wait_.notify();
}

void MainWindow::showMoveCount(std::string_view caption) { lblTESUU_->setText(qtText(caption)); }

void MainWindow::resetView() {
    drawing_.computeFillPoints();
    redraw();
}

void MainWindow::showHistoryIfWanted() {
    if (!chkRIREKI_->isChecked() || ended_) return;
    // At start-up the window opens after the main window's first picture.
    historyAfterFirstPicture_ = startingUp_;
    if (!startingUp_) historyWindow().show();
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
    solvingMethod_ = methodOptions_[1]->isChecked() ? 2 : methodOptions_[2]->isChecked() ? 3 : 1;
    settingsLines_.setLine(kHistoryOption, chkRIREKI_->isChecked() ? "1" : "0");
    settingsLines_.setLine(kSolvingMethod, numberText(solvingMethod_));
    settingsLines_.setLine(kTurnDelay, numberText(engine_.turnDelayMs));
    for (const auto& write : shutDownWriters_) write(settingsLines_);
    settingsWriteOk_ = writeSettingsFile(settingsPath_, settingsLines_);
}

void MainWindow::endProgramBySignal() {
    endingBySignal_ = true;
    endProgram(true);
}

void MainWindow::endProgram(bool writeSettings) {
    if (ended_) {
        // The system asks while the note below is open: a logout is not held up by it.
        if (endingBySignal_) finishEnding();
        return;
    }
    ended_ = true;
    gate_.clear();
    if (writeSettings) {
        writeSettingsAtShutDown();
        // Said once, while a dialog can still be shown; an ending asked for by
        // the system (a logout) is not held up by a dialog.
        if (!settingsWriteOk_ && !endingBySignal_) {
            start(tellSettingsNotSavedThenEnd());
            return;
        }
    }
    finishEnding();
}

Task<> MainWindow::tellSettingsNotSavedThenEnd() {
    co_await showMessage(tr("設定を RCUBE.INI に保存できませんでした。\r\nこのフォルダーには書き込めません。"),
                         tr("注意！"), false);
    finishEnding();
}

void MainWindow::finishEnding() {
    if (endingFinished_) return;
    endingFinished_ = true;
    // No message shows from now on, and every wait is ready: the runs asleep
    // go on here, each to its end or its next check, instead of holding the
    // program open; a run awaiting a dialog closes it without an answer.
    if (message_) message_->programClosing();
    secondsTimer_->stop();
    wait_.close();
    // Any other dialog still open is closed unanswered; hidden, not
    // destroyed, since whoever opened it may still hold it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
    if (history_) history_->hide();
    hide();
    emit programEnded();
}

}  // namespace tavio::ui
