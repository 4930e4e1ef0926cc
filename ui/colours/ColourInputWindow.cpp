#include "ui/colours/ColourInputWindow.h"

#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <utility>

#include "colours/CubeCheck.h"
#include "colours/NetInput.h"
#include "model/Palette.h"
#include "engine/Engine.h"
#include "ui/common/Fonts.h"
#include "ui/common/DialogAnswer.h"
#include "ui/common/QtText.h"
#include "ui/common/StandardBoxes.h"
#include "ui/common/SurfaceView.h"
#include "ui/main/ClickLabel.h"
#include "ui/main/ModeHost.h"

namespace tavio::ui {

namespace {

// The window's inside, in pixels (8190 × 6030 twips less the frame).
constexpr QSize kNetClientSize{540, 372};
// Background &H00FFFFC0.
constexpr Colour kNetBackground = 0x00FFFFC0;

constexpr std::string_view kConfirmText = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "この配色でよいですか？");
constexpr std::string_view kWarningTitle = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "警告");
// A painting no real cube can have: what is wrong, and the choice between
// loading it as painted (the solvers then report the colours) and repainting.
constexpr std::string_view kCheckTitle = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "配色の確認");
constexpr std::string_view kLoadAnywayQuestion = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "このまま読み込みますか？");
constexpr std::string_view kLoadAnyway = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "このまま読み込む");
constexpr std::string_view kRepaint = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "戻って塗り直す");
// Escape with a painting on the net.
constexpr std::string_view kLeaveQuestion = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "塗った色は取り消され、キューブは変わりません。\n色入力を閉じますか？");
constexpr std::string_view kLeave = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "閉じる");
constexpr std::string_view kKeepPainting = QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "塗り続ける");

struct PlacedCaption {
    const char* name;
    std::string_view caption;
    QPoint place;
};

// Face names beside the faces of the two views.
constexpr std::array<PlacedCaption, 6> kFaceNames{{
    {"Label1_0", QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "上面"), {62, 48}},
    {"Label1_1", QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "前面"), {36, 150}},
    {"Label1_2", QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "右面"), {250, 150}},
    {"Label1_3", QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "下面"), {446, 196}},
    {"Label1_4", QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "後面"), {262, 62}},
    {"Label1_5", QT_TRANSLATE_NOOP("tavio::ui::ColourInputWindow", "左面"), {466, 62}},
}};

constexpr QPoint kFrontTitle{136, 8}, kBackTitle{356, 8};
constexpr int kPaletteLeft = 36, kPaletteTop = 246, kPaletteStep = 44;
constexpr QSize kPaletteBox{36, 28};

// The persistent surface: shown as it is, so a covered and uncovered window
// keeps what the user has painted. A click inside a sticker's outline, pressed
// and released in the same sticker, is a click on that sticker; the hand
// cursor shows where one lands.
class NetSurface : public SurfaceView {
public:
    NetSurface(const view::CubeDrawing& drawing, std::function<void(int)> stickerClicked, QWidget* parent)
        : SurfaceView(drawing, parent), stickerClicked_(std::move(stickerClicked)) {
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressedOn_ = event->button() == Qt::LeftButton ? stickerAt(event->position()) : -1;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const int pressed = std::exchange(pressedOn_, -1);
        event->accept();
        if (event->button() == Qt::LeftButton && pressed >= 0 && stickerAt(event->position()) == pressed)
            stickerClicked_(pressed);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const bool overSticker = stickerAt(event->position()) >= 0;
        if (overSticker != (cursor().shape() == Qt::PointingHandCursor))
            setCursor(overSticker ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QWidget::mouseMoveEvent(event);
    }

private:
    static int stickerAt(QPointF position) {
        return colours::targetAt({static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))});
    }

    std::function<void(int)> stickerClicked_;
    int pressedOn_ = -1;
};

// A question with two named answers; Enter and Escape both give the one that
// keeps the user's painting (`stay`). True when `go` is chosen.
// No answer (the program closing) keeps it too.
Task<bool> askKeepingThePainting(view::Wait& wait, QWidget* parent, QString title, QString text, QString go,
                                 QString stay) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)->setText(go);
    box.button(QMessageBox::Cancel)->setText(stay);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    const std::optional<int> answer = co_await answerOf(box, wait);
    co_return answer == QMessageBox::Ok;
}

void fillWith(QWidget* w, Colour colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(view::toQRgb(colour)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFont gothic(double points, bool bold = false) { return gothicFont(points, bold); }

}  // namespace

ColourInputWindow::ColourInputWindow(ModeHost& host)
    : QDialog(&host.mainWidget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      host_(host),
      drawing_(kNetClientSize) {
    setObjectName(QStringLiteral("Colsen2"));
    setWindowTitle(tr("色入力"));
    setModal(true);
    setFixedSize(kNetClientSize);
    setFont(gothic(9));
    fillWith(this, kNetBackground);

    surfaceWidget_ = new NetSurface(drawing_, [this](int sticker) { paintTarget(sticker); }, this);
    surfaceWidget_->setObjectName(QStringLiteral("picNet"));
    surfaceWidget_->setAccessibleName(tr("キューブの展開図"));
    surfaceWidget_->setAccessibleDescription(tr("ステッカーをクリックすると、選んだ色で塗ります"));
    surfaceWidget_->setGeometry(QRect(QPoint(0, 0), kNetClientSize));

    auto* front = new QLabel(tr("表側"), this);
    front->setObjectName(QStringLiteral("Label7"));
    auto* back = new QLabel(tr("裏側"), this);
    back->setObjectName(QStringLiteral("Label8"));
    for (QLabel* title : {front, back}) {
        title->setFont(gothic(14.25, true));
        title->adjustSize();
    }
    front->move(kFrontTitle);
    back->move(kBackTitle);
    for (const PlacedCaption& c : kFaceNames) {
        auto* l = new QLabel(translatedText("tavio::ui::ColourInputWindow", c.caption), this);
        l->setObjectName(QString::fromLatin1(c.name));
        l->adjustSize();
        l->move(c.place);
    }

    for (int i = 0; i < kFaceCount; ++i) {
        auto* box = new ClickLabel(this);
        box->setObjectName(QStringLiteral("picCOL_%1").arg(i));
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setGeometry(QRect(QPoint(kPaletteLeft + i * kPaletteStep, kPaletteTop), kPaletteBox));
        connect(box, &ClickLabel::clicked, this, [this, i] { pickPalette(i); });
        palette_[static_cast<std::size_t>(i)] = box;
    }
    auto* chosenCaption = new QLabel(tr("選択した色："), this);
    chosenCaption->setObjectName(QStringLiteral("Label4"));
    chosenCaption->adjustSize();
    chosenCaption->move(316, 252);
    chosen_ = new QLabel(tr("なし"), this);
    chosen_->setObjectName(QStringLiteral("Label3"));
    chosen_->setFrameStyle(QFrame::Box | QFrame::Plain);
    chosen_->setAlignment(Qt::AlignCenter);
    chosen_->setGeometry(410, 246, 64, 28);
    fillWith(chosen_, kNetBackground);
    auto* instruction = new QLabel(tr("色を選択し、面をクリックしてください"), this);
    instruction->setObjectName(QStringLiteral("Label5"));
    instruction->setFrameStyle(QFrame::Box | QFrame::Plain);
    instruction->setMargin(4);
    instruction->adjustSize();
    instruction->move(kPaletteLeft, 288);

    auto* confirm = new QPushButton(tr("配色決定"), this);
    confirm->setObjectName(QStringLiteral("Command1"));
    confirm->setGeometry(36, 326, 120, 32);
    auto* reset = new QPushButton(tr("初期色"), this);
    reset->setObjectName(QStringLiteral("Command3"));
    reset->setGeometry(176, 326, 120, 32);
    auto* close = new QPushButton(tr("戻る"), this);
    close->setObjectName(QStringLiteral("Command2"));
    close->setGeometry(384, 326, 120, 32);
    confirm->setAutoDefault(false);
    reset->setAutoDefault(false);
    close->setAutoDefault(false);
    connect(confirm, &QPushButton::clicked, this, [this] { host_.start(confirmPainting()); });
    connect(reset, &QPushButton::clicked, this, &ColourInputWindow::setNetFromCube);
    // "戻る" is the user's own choice to leave: no question. Hidden, not destroyed.
    connect(close, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    host_.engine().updateColorNames();
}

void ColourInputWindow::setNetFromCube() {
    // The names again too: the face colours may have changed since the window
    // was first shown.
    host_.engine().updateColorNames();
    input_.setFromCube(host_.engine().cube, host_.engine().faceColors);
    for (int i = 0; i < kFaceCount; ++i) {
        QLabel* box = palette_[static_cast<std::size_t>(i)];
        fillWith(box, input_.paletteColour(i));
        // A screen reader names the colour the box paints with.
        const PaletteColour* known = findPaletteColour(input_.paletteColour(i));
        box->setAccessibleName(known ? tr("塗る色：%1").arg(translatedText("core", known->name))
                                     : tr("塗る色 %1").arg(i + 1));
    }
    drawNet();
}

void ColourInputWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the window is on the screen, so the note opens over it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) warnOfFacesSharingAColour();
    });
}

void ColourInputWindow::warnOfFacesSharingAColour() {
    const std::string warning = colours::sameColourWarning(host_.engine().faceColors);
    if (!warning.empty())
        host_.start(host_.showMessage(translatedFilledText(warning, colours::kNetMessageFormats),
                                      translatedText("tavio::ui::ColourInputWindow", kWarningTitle), false));
}

void ColourInputWindow::drawNet() {
    drawing_.fillRect(QPoint(0, 0), QPoint(kNetClientSize.width() - 1, kNetClientSize.height() - 1), kNetBackground);
    drawing_.setLineWidth(view::kOutlineWidth);
    for (const colours::NetLine& l : colours::netLines())
        drawing_.line(QPoint(l.from.x, l.from.y), QPoint(l.from.x + l.step.x, l.from.y + l.step.y));
    for (int n = 0; n < colours::kTargetCount; ++n) {
        const Face face = colours::targetFace(n);
        const int index = colours::targetIndex(n);
        NURI1(colours::netFillPoint(face, index), input_.netColour(face, index));
    }
    surfaceWidget_->update();
}

void ColourInputWindow::NURI1(colours::NetPoint p, Colour colour) {
    drawing_.NURI(p.x, p.y, colour);
    surfaceWidget_->update();
}

void ColourInputWindow::pickPalette(int slot) {
    const std::string name = input_.pickPalette(slot, host_.engine().faceColors);
    chosen_->setText(translatedText("core", name));
    fillWith(chosen_, input_.selectedColor());
}

void ColourInputWindow::paintTarget(int target) {
    if (!input_.paintTarget(target)) return;
    // The whole net again rather than one fill: a sticker that showed black
    // (a state file line left empty) is itself an outline, and a fill started
    // on it would change nothing.
    drawNet();
}

Task<> ColourInputWindow::confirmPainting() {
    const bool confirmed = co_await confirmOkCancel(host_.wait(), this,
                                                    translatedText("tavio::ui::ColourInputWindow", kConfirmText),
                                                    translatedText("StandardBoxes", kConfirmTitle));
    if (!confirmed || host_.closing()) co_return;
    const colours::NetConfirmation result = input_.confirm(host_.engine().faceColors);
    if (!result.cube) {
        QString warning = translatedFilledText(result.warning, colours::kNetMessageFormats);
        // The count cannot come right by repainting when faces share a colour.
        if (const std::string shared = colours::facesSharingAColour(host_.engine().faceColors); !shared.empty())
            warning += tr("\r\n（面の色設定で同じ色の面があります：%1）").arg(translatedFilledText(shared, colours::kNetMessageFormats));
        co_await host_.showMessage(warning, translatedText("tavio::ui::ColourInputWindow", kWarningTitle), false);
        co_return;
    }
    const bool accepted = co_await acceptDespiteCheck();
    if (!accepted || host_.closing()) co_return;
    host_.replaceCube(*result.cube);
    accept();
    setObjectName(QString());  // no longer found by the menu
    deleteLater();  // unloaded: the next showing starts afresh
}

Task<bool> ColourInputWindow::acceptDespiteCheck() {
    const colours::CheckReport report = colours::checkPaintedCube(input_.netColours(), host_.engine().faceColors);
    if (report.valid()) co_return true;
    // Each fault with its stickers, and those stickers crossed out on the net
    // while the question is open.
    QString text;
    for (const colours::Problem& problem : report.problems) {
        text += translatedFilledText(problem.message, colours::kCheckMessageFormats);
        QStringList names;
        for (const std::string& name : colours::stickerNames(problem.stickers)) names << qtText(name);
        if (!names.isEmpty()) text += tr("（%1）").arg(names.join(tr("・")));
        text += QLatin1Char('\n');
        for (std::uint8_t code : problem.stickers) markSticker(code);
    }
    surfaceWidget_->update();
    text += translatedText("tavio::ui::ColourInputWindow", kLoadAnywayQuestion);
    // Going back is the default: Enter must not load a cube no real cube can be.
    const bool loadAnyway = co_await askKeepingThePainting(
        host_.wait(), this, translatedText("tavio::ui::ColourInputWindow", kCheckTitle), text,
                              translatedText("tavio::ui::ColourInputWindow", kLoadAnyway), translatedText("tavio::ui::ColourInputWindow", kRepaint));
    if (!loadAnyway && !host_.closing()) drawNet();  // the marks go, so painting fills whole stickers again
    co_return loadAnyway;
}

void ColourInputWindow::reject() {
    if (!input_.hasPainting()) {
        QDialog::reject();
        return;
    }
    host_.start(leaveIfAgreed());
}

Task<> ColourInputWindow::leaveIfAgreed() {
    const bool leave = co_await askKeepingThePainting(
        host_.wait(), this, translatedText("StandardBoxes", kConfirmTitle),
        translatedText("tavio::ui::ColourInputWindow", kLeaveQuestion), translatedText("tavio::ui::ColourInputWindow", kLeave),
        translatedText("tavio::ui::ColourInputWindow", kKeepPainting));
    if (leave && !host_.closing()) QDialog::reject();
}

void ColourInputWindow::markSticker(int code) {
    const colours::NetPoint p = colours::netFillPoint(static_cast<Face>(code / 9), code % 9 + 1);
    constexpr int kArm = 5;
    drawing_.setLineWidth(2);
    drawing_.line(QPoint(p.x - kArm, p.y - kArm), QPoint(p.x + kArm, p.y + kArm));
    drawing_.line(QPoint(p.x - kArm, p.y + kArm), QPoint(p.x + kArm, p.y - kArm));
    drawing_.setLineWidth(view::kOutlineWidth);
}

Task<> openColourInput(ModeHost& host) {
    auto* window =
        host.mainWidget().findChild<ColourInputWindow*>(QStringLiteral("Colsen2"), Qt::FindDirectChildrenOnly);
    if (!window) window = new ColourInputWindow(host);
    window->setNetFromCube();
    co_await answerOf(*window, host.wait());
}

}  // namespace tavio::ui
