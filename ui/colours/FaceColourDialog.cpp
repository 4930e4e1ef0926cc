/*
 * The face colour settings dialog: six boxes each take a palette number from 1 to 6 for one face,
 * a row of swatches shows the standard palette those numbers pick from, and an accepted answer
 * becomes the engine's face colours and the settings file's colour lines. colourNumberTexts fills
 * the boxes from the current colours and coloursFromNumberTexts reads them back. The dialog keeps
 * its answer in chosen_ until openFaceColours, which awaits it, applies it.
 */
#include "ui/colours/FaceColourDialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "engine/Engine.h"
#include "text/LineRules.h"
#include "ui/common/Fonts.h"
#include "ui/common/QtText.h"
#include "ui/common/DialogAnswer.h"
#include "ui/common/StandardBoxes.h"
#include "ui/main/ModeHost.h"
#include "ui/common/SettingsFile.h"
#include "view/CubeDrawing.h"

namespace tavio::ui {

namespace {

// 5535 × 3435 twips less the frame.
constexpr QSize kColourDialogSize{363, 205};

// Captions are in box order; box i edits the face kBoxFaces[i], so these captions and that table
// must stay in step.
constexpr std::array<std::string_view, kFaceCount> kBoxCaptions{QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "上面"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "前面"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "右面"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "後面"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "左面"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "下面")};
constexpr std::array<std::string_view, kFaceCount> kPaletteNumbers{QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "１"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "２"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "３"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "４"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "５"), QT_TRANSLATE_NOOP("tavio::ui::FaceColourDialog", "６")};

// Boxes sit in two rows of three: box 4, for example, is at left 18 + 1 × 116 = 134 and top 14 +
// 38 = 52.
constexpr int kColumnLeft = 18, kColumnStep = 116, kRowTop = 14, kRowStep = 38;
constexpr int kPaletteLeft = 24, kPaletteStep = 56, kPaletteTop = 100;
constexpr int kButtonTop = 160;

}  // namespace

// Walks the palette in its own order and gives each palette number to the first box whose face has
// that colour, then moves on. A second face with the same colour, or a face whose colour is not in
// the palette, keeps an empty box.
std::array<QString, kFaceCount> colourNumberTexts(const std::array<Colour, kFaceCount>& faceColors) {
    std::array<QString, kFaceCount> texts{};
    for (const PaletteColour& p : standardPalette)
        for (int i = 0; i < kFaceCount; ++i)
            if (faceColors[static_cast<int>(kBoxFaces[i])] == p.value) {
                texts[i] = QString::number(p.number);
                break;
            }
    return texts;
}

// All or nothing: one text whose leading number falls outside 1 to 6 rejects the whole entry.
// Repeated numbers are accepted, so two faces can share a colour.
std::optional<std::array<Colour, kFaceCount>> coloursFromNumberTexts(const std::array<QString, kFaceCount>& texts) {
    std::array<double, kFaceCount> numbers{};
    for (int i = 0; i < kFaceCount; ++i) {
        numbers[i] = leadingNumber(texts[i].toStdString());
        if (!(numbers[i] >= 1 && numbers[i] <= 6)) return std::nullopt;
    }
    std::array<Colour, kFaceCount> colours{};
    for (int i = 0; i < kFaceCount; ++i) {
        // The clamp keeps the index within the palette; an entry of "3" gives position 2, and that
        // palette colour goes to face kBoxFaces[i].
        const int position = std::clamp<int>(toInt32(numbers[i] - 1), 0, kFaceCount - 1);
        colours[static_cast<int>(kBoxFaces[i])] = standardPalette[static_cast<std::size_t>(position)].value;
    }
    return colours;
}

// The lines follow kColourLineFaces, not box order, starting at kFirstColourLine.
void writeColourLines(SettingsLines& lines, const std::array<Colour, kFaceCount>& faceColors) {
    for (int k = 0; k < kFaceCount; ++k)
        lines.setLine(kFirstColourLine + k, numberText(faceColors[static_cast<int>(kColourLineFaces[k])]));
}

FaceColourDialog::FaceColourDialog(const std::array<Colour, kFaceCount>& faceColors, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), chosen_(faceColors) {
    setObjectName(QStringLiteral("Colsen"));
    setWindowTitle(tr("面の色設定"));
    setModal(true);
    setFixedSize(kColourDialogSize);
    setFont(gothicFont(9));
    const QFont boxFont = gothicFont(12);

    const std::array<QString, kFaceCount> texts = colourNumberTexts(faceColors);
    for (int i = 0; i < kFaceCount; ++i) {
        const int left = kColumnLeft + (i % 3) * kColumnStep, top = kRowTop + (i / 3) * kRowStep;
        auto* caption = new QLabel(translatedText("tavio::ui::FaceColourDialog", kBoxCaptions[i]), this);
        caption->adjustSize();
        caption->move(left, top + 6);
        auto* box = new QLineEdit(texts[i], this);
        box->setObjectName(QStringLiteral("txtCOL_%1").arg(i));
        box->setFont(boxFont);
        // Each box starts 6 pixels after its caption's measured width, so a longer translated
        // caption pushes its box right.
        box->setGeometry(left + caption->width() + 6, top, 48, 28);
        box->setAccessibleName(tr("%1の色番号（1～6）").arg(caption->text()));
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    for (int i = 0; i < kFaceCount; ++i) {
        const int left = kPaletteLeft + i * kPaletteStep;
        auto* number = new QLabel(translatedText("tavio::ui::FaceColourDialog", kPaletteNumbers[i]), this);
        number->adjustSize();
        number->move(left, kPaletteTop + 6);
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("picCOL_%1").arg(i));
        swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        swatch->setGeometry(left + number->width() + 3, kPaletteTop, 28, 28);
        swatch->setAccessibleName(tr("%1：%2").arg(number->text(),
                                                  translatedText("core", standardPalette[static_cast<std::size_t>(i)].name)));
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(view::toQRgb(standardPalette[static_cast<std::size_t>(i)].value)));
        swatch->setPalette(p);
        swatch->setAutoFillBackground(true);
    }
    auto* ok = new QPushButton(tr("決定(&K)"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(18, kButtonTop, 100, 30);
    auto* cancel = new QPushButton(tr("取消(&C)"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(131, kButtonTop, 100, 30);
    auto* defaults = new QPushButton(tr("初期値&S)"), this);
    defaults->setObjectName(QStringLiteral("Command3"));
    defaults->setGeometry(244, kButtonTop, 100, 30);
    connect(ok, &QPushButton::clicked, this, &FaceColourDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &FaceColourDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &FaceColourDialog::restoreDefaults);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

// A failed read leaves the dialog open. chosen_ is set before accept so that chosenColours holds
// the new colours once the await in openFaceColours returns.
void FaceColourDialog::confirm() {
    std::array<QString, kFaceCount> texts;
    for (int i = 0; i < kFaceCount; ++i) texts[i] = boxes_[static_cast<std::size_t>(i)]->text();
    const auto colours = coloursFromNumberTexts(texts);
    if (!colours) {
        openNote(this, tr("数値が不正です。"), tr("注意！"));
        return;  // the entries stay for correction
    }
    chosen_ = *colours;
    accept();
}

// Puts 1 to 6 back in the boxes and accepts at once: the defaults are applied without pressing 決定.
void FaceColourDialog::restoreDefaults() {
    for (int i = 0; i < kFaceCount; ++i) boxes_[static_cast<std::size_t>(i)]->setText(QString::number(i + 1));
    chosen_ = kDefaultFaceColors;
    accept();
}

Task<> openFaceColours(ModeHost& host) {
    // Cleared first, then set again from the answer; a rejection, or no answer at all, counts as
    // cancelled.
    host.setDialogCancelled(false);
    FaceColourDialog dialog(host.engine().faceColors.colors, &host.mainWidget());
    const std::optional<int> answer = co_await answerOf(dialog, host.wait());
    const bool chosen = answer == QDialog::Accepted;
    host.setDialogCancelled(!chosen);
    // The cancellation is recorded even when the program is closing; only the change of colours is
    // skipped.
    if (!chosen || host.closing()) co_return;
    // The engine's colours change first, then the settings lines are written from the same chosen
    // colours, and Shokika runs last.
    host.engine().faceColors.colors = dialog.chosenColours();
    writeColourLines(host.settingsLines(), dialog.chosenColours());
    host.engine().Shokika();
}

}  // namespace tavio::ui
