/*
 * Finds the help file and hands it to a desktop opener as a file URL, falling back to one
 * read-only text window kept as a named child of its owner and reused on later calls. The About
 * box is a fixed-size dialog on a yellow palette, with its labels placed by hand. It is shown
 * modal and deleted once OK closes it.
 */
#include "ui/help/HelpMenu.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/common/DataFiles.h"
#include "ui/common/Fonts.h"
#include "ui/common/Language.h"
#include "ui/common/StandardBoxes.h"
#include "view/CubeDrawing.h"

namespace tavio::ui {

namespace {

// The help text is a few tens of kilobytes; a larger file is shown cut here.
constexpr qint64 kMaxShownHelpBytes = 1 << 20;

// &H0080FFFF: red FF, green FF, blue 80.
constexpr Colour kAboutBackground = 0x0080FFFF;
// 6015 × 3165 twips less the frame.
constexpr QSize kAboutClientSize{395, 185};

// Uses the whole screen geometry, not the available area, and reads the widget's current size, so
// it must come after the size is fixed: a 1920×1080 screen and a 395×185 box give left
// (1920−395)/2 = 762 and top (1080−185)/2 = 447.
void centreOnScreen(QWidget* w) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        w->move(area.left() + (area.width() - w->width()) / 2, area.top() + (area.height() - w->height()) / 2);
    }
}

// The first available family of the list is used, the later ones standing in where it is missing.
QFont uiFont(const QStringList& families, double points, bool bold = false, bool italic = false) {
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The program's own viewer: the help text, read-only, kept for the run.
void showInOwnWindow(QWidget* owner, const QString& path) {
    const QString name = QStringLiteral("HelpText");
    // Searching only direct children by object name finds the window made by an earlier call, so
    // repeated requests show one window; with no owner nothing is found and each call makes a new
    // one.
    auto* window = owner ? owner->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new QDialog(owner, Qt::Window);
        window->setObjectName(name);
        window->setWindowTitle(QFileInfo(path).fileName());
        auto* text = new QPlainTextEdit(window);
        text->setObjectName(QStringLiteral("HelpTextView"));
        text->setReadOnly(true);
        text->setFont(gothicFont(10));
        auto* close = new QPushButton(QCoreApplication::translate("HelpMenu", "閉じる"), window);
        // Hiding rather than closing keeps an owned window alive for the next call.
        QObject::connect(close, &QPushButton::clicked, window, &QDialog::hide);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(text);
        layout->addWidget(close, 0, Qt::AlignRight);
        window->resize(640, 520);
        // A window without an owner has no parent to delete it, so closing it deletes it instead.
        if (!owner) window->setAttribute(Qt::WA_DeleteOnClose);
    }
    QFile file(path);
    QString contents;
    // The file is read again on each call, at most kMaxShownHelpBytes of it, decoded as UTF-8; a
    // file that cannot be opened leaves the text empty.
    if (file.open(QIODevice::ReadOnly)) contents = QString::fromUtf8(file.read(kMaxShownHelpBytes));
    // The window built above holds exactly one QPlainTextEdit.
    window->findChild<QPlainTextEdit*>()->setPlainText(contents);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

QString helpFileName() {
    return QString::fromUtf8(shownLanguage() == Language::English ? kEnglishHelpFileName : kHelpFileName);
}

bool openWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

HelpShown openHelpText(QWidget* owner, const DesktopOpener& opener) {
    const QString path = findDataFile(helpFileName());
    // An empty path means no folder searched held the file.
    if (path.isEmpty()) {
        openNote(owner, QCoreApplication::translate("HelpMenu", "ヘルプファイル「%1」が見つかりません。").arg(helpFileName()),
                 QCoreApplication::translate("HelpMenu", "TAVIOについて"));
        return HelpShown::Missing;
    }
    // The file is handed over as a file URL, never as text for a shell.
    if (opener && opener(QUrl::fromLocalFile(path))) return HelpShown::Desktop;
    showInOwnWindow(owner, path);
    return HelpShown::OwnWindow;
}

// CustomizeWindowHint with only WindowTitleHint leaves a title bar without the default window
// buttons.
AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QCoreApplication::translate("HelpMenu", "ﾊﾞｰｼﾞｮﾝ情報"));
    setModal(true);
    setFixedSize(kAboutClientSize);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor::fromRgb(view::toQRgb(kAboutBackground)));
    setPalette(yellow);
    // Without automatic filling the Window colour of the palette is not painted behind the labels.
    setAutoFillBackground(true);

    const QStringList mincho{QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
                             QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAPGothic")};
    const QStringList pgothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};

    auto* title = new QLabel(QStringLiteral("TAVIO 3×3 "), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(uiFont(mincho, 24, true, true));
    // Sizing the title first gives the geometry the next label is placed against.
    title->adjustSize();
    title->move(40, 24);
    auto* platform = new QLabel(QStringLiteral("for Windows"), this);
    platform->setObjectName(QStringLiteral("Label6"));
    platform->setFont(uiFont(pgothic, 14.25, false, true));
    platform->adjustSize();
    // Placed 8 pixels right of the title, with its bottom 4 pixels above the title's bottom.
    platform->move(title->geometry().right() + 8, title->geometry().bottom() - platform->height() - 4);
    auto* version = new QLabel(QStringLiteral("Version  4.1"), this);
    version->setObjectName(QStringLiteral("Label2"));
    version->setFont(uiFont(pgothic, 14.25));
    version->adjustSize();
    version->move(56, 96);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(uiFont(pgothic, 9.75));
    // On the 395×185 client area this places the button at 283,137, which leaves 24 pixels to its
    // right and 18 below it.
    ok->setGeometry(kAboutClientSize.width() - 112, kAboutClientSize.height() - 48, 88, 30);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    centreOnScreen(this);
}

void showAbout(QWidget* owner) {
    // Nothing waits for its OK: the box goes once it is pressed (or the program closes).
    auto* about = new AboutBox(owner);
    // accept() ends the dialog the way close() does, so this flag deletes the box once OK is
    // pressed.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();  // modal as it is made: the windows behind it wait for its OK
}

}  // namespace tavio::ui
