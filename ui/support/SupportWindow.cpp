/*
 * Builds the support window from designed twip places turned into pixels, fills the frame with
 * twenty picture slots, and turns its buttons into signals for the support mode to act on.
 * showMovePictures empties every slot, then fills slots from the formula through setSlot, which
 * caches one pixmap per picture name in pictures_. The cache lives as long as the window; closing
 * saves the window's place to the settings lines, emits quitPressed, and the window then deletes
 * itself.
 */
#include "ui/support/SupportWindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/common/Fonts.h"
#include "ui/common/PlacedControls.h"
#include "ui/common/WindowPlaces.h"
#include "ui/common/SettingsFile.h"
#include "ui/common/Twips.h"
#include "ui/support/MovePictures.h"

namespace tavio::ui {

namespace {

// The designed places, in twips.
constexpr TwipRect kLabel1{240, 120, 8160, 330};
constexpr TwipRect kLblKEIKA{240, 540, 8160, 630};
constexpr TwipRect kLabel2{240, 1320, 600, 330};
constexpr TwipRect kLblSHIKI{840, 1260, 7560, 390};
constexpr TwipRect kFrame1{240, 1740, 8160, 2040};
constexpr TwipRect kLabel3{240, 3960, 1200, 330};
constexpr TwipRect kLabel4{1440, 3900, 6960, 390};
constexpr TwipRect kCommand1{3480, 4560, 1455, 495};
constexpr TwipRect kCommand2{5040, 4560, 1455, 495};
constexpr TwipRect kCommand3{6600, 4560, 1455, 495};
constexpr int kWidthTwips = 8820, kHeightTwips = 5715;
// Image1(k): 660 x 825 twips, ten to a row inside the frame.
constexpr int kSlotWidthTwips = 660, kSlotHeightTwips = 825;
constexpr int kSlotLeftTwips = 180, kSlotGapTwips = 120, kSlotTopTwips = 300, kRowGapTwips = 120;


}  // namespace

SupportWindow::SupportWindow(SettingsLines& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings) {
    setObjectName(QStringLiteral("SHIENfm"));
    setWindowTitle(tr("６面完成支援"));
    // Closing destroys the window; the support mode holds it in a QPointer, which becomes null
    // then, so a new run opens a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(gothicFont(9));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0));  // &H00C0C0FF
    setPalette(background);
    setAutoFillBackground(true);
    setFixedSize(twipsToPixels(kWidthTwips) - 6, twipsToPixels(kHeightTwips) - 30);

    // One larger face shared by Label1, lblSHIKI and Label4.
    const QFont large = gothicFont(11.25);
    label1_ = placedLabel(this, "Label1", tr("次の式の通り回してください"), kLabel1);
    label1_->setFont(large);

    lblKEIKA_ = placedLabel(this, "lblKEIKA", QString(), kLblKEIKA);
    lblKEIKA_->setWordWrap(true);
    lblKEIKA_->setAccessibleName(tr("いまの段階"));
    // A label paints no background of its own, so without this the yellow set in the palette below
    // would never show.
    lblKEIKA_->setAutoFillBackground(true);
    lblKEIKA_->setContentsMargins(6, 2, 6, 2);
    QPalette stage = lblKEIKA_->palette();
    stage.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));     // light yellow
    stage.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));  // &H00800000, dark blue
    lblKEIKA_->setPalette(stage);

    placedLabel(this, "Label2", tr("記号"), kLabel2);
    lblSHIKI_ = placedLabel(this, "lblSHIKI", QString(), kLblSHIKI);
    lblSHIKI_->setFont(large);
    lblSHIKI_->setAccessibleName(tr("次に回す式"));

    frame1_ = new QGroupBox(tr("図式"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    // The pictures are children of the frame, so their twip places below count from the frame's
    // corner, not the window's.
    frame1_->setGeometry(toPixels(kFrame1));
    for (int slot = 0; slot < kMovePictureSlots; ++slot) {
        const int column = slot % 10, row = slot / 10;
        auto* image = new QLabel(frame1_);
        image->setObjectName(QStringLiteral("Image1_%1").arg(slot));
        // Slot 13, for example, is column 3, row 1: left 180 + 3 × (660 + 120) = 2520 twips, top
        // 300 + 1 × (825 + 120) = 1245 twips.
        image->setGeometry(toPixels({kSlotLeftTwips + column * (kSlotWidthTwips + kSlotGapTwips),
                                     kSlotTopTwips + row * (kSlotHeightTwips + kRowGapTwips), kSlotWidthTwips,
                                     kSlotHeightTwips}));
        image->setScaledContents(true);  // stretched pictures
        images_[slot] = image;
    }
    // Every slot gets the empty picture, its name and a screen-reader name before any formula
    // arrives.
    clearMovePictures();

    placedLabel(this, "Label3", tr("入力した式"), kLabel3);
    label4_ = placedLabel(this, "Label4", QString(), kLabel4);
    label4_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label4_->setFont(large);
    label4_->setAccessibleName(tr("入力した式"));

    command1_ = placedButton(this, "Command1", tr("次の式"), kCommand1);
    command2_ = placedButton(this, "Command2", tr("任せる"), kCommand2);
    command3_ = placedButton(this, "Command3", tr("やめる"), kCommand3);
    // The window does nothing itself on these clicks; the support mode connects to the signals.
    connect(command1_, &QPushButton::clicked, this, &SupportWindow::nextPressed);
    connect(command2_, &QPushButton::clicked, this, &SupportWindow::leaveItPressed);
    // "やめる" unloads the window; the close box does the same.
    connect(command3_, &QPushButton::clicked, this, &QWidget::close);

    // Placed last, after the fixed size is set, so the place is worked out for the final size.
    move(modeWindowPlace(settings_, kSupportLeft, kSupportTop, frameGeometry().size(), parentWidget()));
}

void SupportWindow::setInstruction(const QString& text) { label1_->setText(text); }
void SupportWindow::setStageText(const QString& text) { lblKEIKA_->setText(text); }
void SupportWindow::setFormula(const QString& text) { lblSHIKI_->setText(text); }
void SupportWindow::setEntered(const QString& text) { label4_->setText(text); }

// Command3 is left alone so the user can always quit.
void SupportWindow::setEntryButtonsEnabled(bool enabled) {
    command1_->setEnabled(enabled);
    command2_->setEnabled(enabled);
}

void SupportWindow::setSlot(int slot, QChar letter, QChar suffix) {
    const QString name = movePictureName(letter, suffix);
    slotNames_[slot] = name;
    // Each picture is read (or drawn) once while the window is open.
    auto it = pictures_.find(name);
    // A miss loads the picture and stores it under its name; twenty empty slots therefore load the
    // empty picture once.
    if (it == pictures_.end()) it = pictures_.insert(name, QPixmap::fromImage(loadMovePicture(letter, suffix)));
    images_[slot]->setPixmap(*it);
    // The picture's move, for a screen reader; an empty slot says so.
    images_[slot]->setAccessibleName(letter.isNull() ? tr("図 %1：なし").arg(slot + 1)
                                                     : tr("図 %1：%2").arg(slot + 1).arg(QString(letter) + suffix));
}

void SupportWindow::clearMovePictures() {
    for (int slot = 0; slot < kMovePictureSlots; ++slot) setSlot(slot, kNoMove, kNoMove);
}

void SupportWindow::showMovePictures(std::string_view formula) {
    // Only a truly empty view returns here; a formula of spaces trims to nothing and so clears
    // every slot and fills none.
    if (formula.empty()) return;
    const QString text = QString::fromUtf8(formula.data(), static_cast<qsizetype>(formula.size())).trimmed();
    clearMovePictures();
    // Two characters a move: the letter and the one after it. A formula
    // longer than the slots shows its first twenty moves.
    for (int slot = 0; slot < kMovePictureSlots && 2 * slot < text.size(); ++slot) {
        const QChar letter = text[2 * slot];
        // An odd length leaves the last letter alone: "R+U-F" fills slot 0 with R+, slot 1 with
        // U-, and slot 2 with F and a null suffix.
        const QChar suffix = 2 * slot + 1 < text.size() ? text[2 * slot + 1] : QChar();
        setSlot(slot, letter, suffix);
    }
}

void SupportWindow::closeEvent(QCloseEvent* event) {
    // The window's top-left, stored in twips, so the next window opens at the same place.
    settings_.setLine(kSupportLeft, numberText(pixelsToTwips(pos().x())));
    settings_.setLine(kSupportTop, numberText(pixelsToTwips(pos().y())));
    // Emitted before the close is accepted, so the support mode hears of it while the window still
    // exists.
    emit quitPressed();
    event->accept();
}

}  // namespace tavio::ui
