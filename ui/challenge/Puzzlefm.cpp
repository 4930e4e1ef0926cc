/*
 * Builds the challenge window as a fixed-size QMainWindow whose labels, list and buttons are
 * placed at designed twip rectangles. The window only shows and reports. Button clicks, the user's
 * pick in the problem list, the level-clearing menu item and the close box become signals. Its
 * owner writes every caption through the accessors. Closing is refused here and handed on as
 * closeBoxClicked, so the owner decides when the window hides.
 */
#include "ui/challenge/Puzzlefm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "ui/common/Fonts.h"
#include "ui/common/PlacedControls.h"
#include "ui/common/Twips.h"

namespace tavio::ui {

namespace {

// Colours of the design, 0x00BBGGRR written as RGB.
const QColor kBackground(0xC0, 0xC0, 0xFF);   // &H00FFC0C0
const QColor kLightYellow(0xFF, 0xFF, 0xC0);  // &H00C0FFFF
const QColor kLevelRed(0xC0, 0x00, 0x00);     // &H000000C0
const QColor kInputWhite(0xFF, 0xFF, 0xFF);

// The client area below the menu bar, in pixels: the designed 8820 x 4545
// twips less the frame, the caption and the menu bar.
constexpr QSize kClientSize{580, 238};

// Design rectangles in twips, placed in pixels by the placed-control helpers and toPixels.
constexpr TwipRect kLabel4{240, 150, 1440, 390};
constexpr TwipRect kLblNo{1800, 210, 1200, 300};
constexpr TwipRect kLabel10{4920, 210, 1320, 300};
constexpr TwipRect kLblLV{6360, 150, 2160, 390};
constexpr TwipRect kLabel2{240, 780, 720, 300};
constexpr TwipRect kLblTOI{960, 690, 7560, 720};
constexpr TwipRect kLabel1{960, 1560, 480, 300};
constexpr TwipRect kLabel5{1440, 1560, 480, 300};
constexpr TwipRect kLabel6{1920, 1560, 1200, 300};
constexpr TwipRect kLabel3{240, 2040, 1080, 300};
constexpr TwipRect kLblNyuryok{1320, 1980, 7200, 660};
constexpr TwipRect kLabel9{240, 2850, 1080, 300};
constexpr TwipRect kCombo1{1320, 2790, 1560, 360};
constexpr TwipRect kCommand1{3600, 2760, 1500, 450};
constexpr TwipRect kCommand2{5280, 2760, 1500, 450};
constexpr TwipRect kCommand3{6960, 2760, 1500, 450};
constexpr TwipRect kLabel7{240, 4200, 1200, 300};  // below what the window shows

// Captions show as written, never as rich text.
QLabel* label(QWidget* parent, const char* name, const QString& caption, TwipRect place) {
    QLabel* l = placedLabel(parent, name, caption, place);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Colours a label's background and text; without setAutoFillBackground the Window colour would not
// be drawn behind the label.
void paint(QLabel* l, const QColor& background, const QColor& text = Qt::black) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

}  // namespace

// Qt::Window makes it a top-level window of its own while the main window stays its parent.
Puzzlefm::Puzzlefm(QWidget* mainWindow) : QMainWindow(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("Puzzlefm"));
    setWindowTitle(tr("チャレンジモード"));
    setFont(gothicFont(9));
    // Only the window's palette takes the background; labels that are painted override it with
    // their own colours.
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);

    clearLevelItem_ = menuBar()->addAction(tr("レベルのクリア"));
    clearLevelItem_->setObjectName(QStringLiteral("mnuCLR"));

    auto* client = new QWidget(this);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    levelNameLabel_ = label(client, "Label4", tr("初級"), kLabel4);
    QFont levelFont = font();
    levelFont.setPointSizeF(12);
    levelFont.setBold(true);
    levelNameLabel_->setFont(levelFont);
    levelNameLabel_->setAlignment(Qt::AlignCenter);
    paint(levelNameLabel_, kLightYellow, kLevelRed);
    // Captions such as "No.", "monndai" and "L5" are design placeholders that the owner overwrites
    // before the window shows.
    problemNumberLabel_ = label(client, "lblNo", QStringLiteral("No."), kLblNo);
    label(client, "Label10", tr("現在のレベル"), kLabel10);
    levelReachedLabel_ = label(client, "lblLV", QStringLiteral("No."), kLblLV);
    levelReachedLabel_->setAlignment(Qt::AlignCenter);
    paint(levelReachedLabel_, kLightYellow);
    label(client, "Label2", tr("問題"), kLabel2);
    taskLabel_ = label(client, "lblTOI", QStringLiteral("monndai"), kLblTOI);
    taskLabel_->setWordWrap(true);
    taskLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps the text a few pixels off the left edge of its coloured box.
    taskLabel_->setIndent(4);
    paint(taskLabel_, kLightYellow);
    label(client, "Label1", tr("手数"), kLabel1);
    limitLabel_ = label(client, "Label5", QStringLiteral("L5"), kLabel5);
    label(client, "Label6", tr("手以下で"), kLabel6);
    label(client, "Label3", tr("入力した式"), kLabel3);
    countedMovesLabel_ = label(client, "lblNyuryok", tr("式"), kLblNyuryok);
    countedMovesLabel_->setWordWrap(true);
    countedMovesLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    countedMovesLabel_->setIndent(4);
    paint(countedMovesLabel_, kInputWhite);
    label(client, "Label9", tr("No. 選択"), kLabel9);
    problemList_ = new QComboBox(client);
    problemList_->setObjectName(QStringLiteral("Combo1"));
    problemList_->setGeometry(toPixels(kCombo1));
    problemList_->setAccessibleName(tr("問題の選択"));
    judgeButton_ = placedButton(client, "Command1", tr("判定する"), kCommand1);
    retryButton_ = placedButton(client, "Command2", tr("やり直す"), kCommand2);
    quitButton_ = placedButton(client, "Command3", tr("やめる"), kCommand3);
    // Lies outside the client area, so it holds the level word for the owner without being seen.
    levelWordLabel_ = label(client, "Label7", QStringLiteral("Label7"), kLabel7);

    // The menu bar sits outside the central widget, so its hinted height is added: a 21-pixel bar
    // gives 580 x 259.
    setFixedSize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());

    connect(judgeButton_, &QPushButton::clicked, this, &Puzzlefm::judgeClicked);
    connect(retryButton_, &QPushButton::clicked, this, &Puzzlefm::retryClicked);
    connect(quitButton_, &QPushButton::clicked, this, &Puzzlefm::quitClicked);
    // Only a choice of the user: selecting an entry by program says nothing.
    connect(problemList_, &QComboBox::activated, this, &Puzzlefm::problemChosen);
    connect(clearLevelItem_, &QAction::triggered, this, &Puzzlefm::clearLevelClicked);
}

void Puzzlefm::setProblemText(const QString& text) {
    QString shown = text;
    // QLabel breaks lines on "\n", so each CRLF pair of a problem text is reduced to that.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    taskLabel_->setText(shown);
}

void Puzzlefm::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; the owner hears closeBoxClicked and hides or keeps
    // it itself.
    event->ignore();
    emit closeBoxClicked();
}

}  // namespace tavio::ui
