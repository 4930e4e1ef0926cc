#include "ui/common/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include "ui/common/DataFiles.h"

namespace tavio::ui {

namespace {

// The cut face as registered with the font database, -1 when it is not: the
// registration is the process's own (Qt keeps one font database a process),
// and so is this note of it.
int captionFaceId = -1;

// A fontconfig rule: whatever asks for the cut face asks for the full face
// right after it, so that a character the cut face lacks is drawn from the
// full face, as a second family in the font would draw it.
QByteArray fullFaceAfterCutFaceRule() {
    return QByteArrayLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>)") +
           QByteArray(kCaptionFamily) + QByteArrayLiteral(R"(</string></test>
    <edit name="family" mode="append" binding="strong"><string>)") +
           QByteArray(kFullGothicFamily) + QByteArrayLiteral(R"(</string></edit>
  </match>
</fontconfig>
)");
}

bool fullFaceFollowsCutFace() {
    static const bool ruleLoaded = FcConfigParseAndLoadFromMemory(
        FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(fullFaceAfterCutFaceRule().constData()), FcTrue);
    return ruleLoaded;
}

}  // namespace

bool loadCaptionFont() { return loadCaptionFont(programFolders()); }

bool loadCaptionFont(const QStringList& folders) {
    captionFaceId = -1;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kCaptionFontFile));
        if (!QFileInfo(path).isFile()) continue;
        // A native path is opened by the font library itself and mapped, not
        // copied into the program's memory.
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(kCaptionFamily)) &&
            fullFaceFollowsCutFace()) {
            captionFaceId = id;
            return true;
        }
        if (id >= 0) QFontDatabase::removeApplicationFont(id);
    }
    return false;
}

QFont gothicFont(double points, bool bold) {
    QFont font;
    // With the cut face registered, its family alone: the full face comes in
    // through the rule above, looked up only when a character the cut face
    // lacks is drawn. Given as a second family, Qt would look up the whole
    // list of fallback faces for each writing system of the first caption it
    // measures (kanji, hiragana, katakana, Latin), a good part of the start-up.
    if (captionFaceId >= 0 && !QFontDatabase::applicationFontFamilies(captionFaceId).isEmpty())
        font.setFamilies({QString::fromLatin1(kCaptionFamily)});
    else
        font.setFamilies({QString::fromLatin1(kCaptionFamily), QString::fromLatin1(kFullGothicFamily)});
    font.setPointSizeF(points);
    if (bold) font.setBold(true);
    return font;
}

}  // namespace tavio::ui
