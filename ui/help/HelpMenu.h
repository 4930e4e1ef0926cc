// The Help menu: "TAVIOについて" shows the help text "TAVIO33 help.txt" (in
// English "TAVIO33 help en.txt"), and
// "ﾊﾞｰｼﾞｮﾝ情報" the About box.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QUrl;
class QWidget;

namespace tavio::ui {

inline constexpr const char* kHelpFileName = "TAVIO33 help.txt";
// The help in English, beside the Japanese one, opened when the windows speak English.
inline constexpr const char* kEnglishHelpFileName = "TAVIO33 help en.txt";
// The help file of the language the windows speak.
QString helpFileName();

// Opens a file with the desktop's default viewer; false when nothing opened it.
using DesktopOpener = std::function<bool(const QUrl&)>;
bool openWithDesktop(const QUrl& url);

// How the help was shown.
enum class HelpShown { Desktop, OwnWindow, Missing };

// Looks the help file up (working folder, next to the executable, installed
// data folder) and opens it with the desktop's viewer; where no viewer opens
// it, shows the text in the program's own read-only window. A missing file
// is said so in a note, which the call leaves open.
HelpShown openHelpText(QWidget* owner, const DesktopOpener& opener = openWithDesktop);

// About: the program's name and version on pale yellow, centred on the screen.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

// Opens the About box and returns; the box goes once OK is pressed.
void showAbout(QWidget* owner);

}  // namespace tavio::ui
