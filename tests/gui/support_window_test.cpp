// SHIENfm on its own: the picture slots, where the pictures come from, the
// place kept in settings lines 13 and 14, and how it looks.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "gui_test_support.h"
#include "ui/common/SettingsFile.h"
#include "ui/support/MovePictures.h"
#include "ui/support/SupportWindow.h"

namespace tavio::ui {
namespace {

QStringList slotNames(const SupportWindow& w) {
    QStringList names;
    for (int slot = 0; slot < kMovePictureSlots; ++slot) names << w.slotPictureName(slot);
    return names;
}

TEST(SupportWindow, LoadsEmptyWithTheDesignedTexts) {
    ScopedWorkingDir dir;
    SettingsLines lines;
    SupportWindow w(lines, nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("６面完成支援"));
    EXPECT_EQ(w.instructionLabel()->text(), QStringLiteral("次の式の通り回してください"));
    EXPECT_TRUE(w.stageLabel()->text().isEmpty());
    EXPECT_TRUE(w.formulaLabel()->text().isEmpty());
    EXPECT_EQ(w.nextButton()->text(), QStringLiteral("次の式"));
    EXPECT_EQ(w.leaveItButton()->text(), QStringLiteral("任せる"));
    EXPECT_EQ(w.quitButton()->text(), QStringLiteral("やめる"));
    EXPECT_EQ(slotNames(w), QStringList(kMovePictureSlots, QStringLiteral("ImgDamy.bmp")));
}

// The longest formula the support mode shows, a corner cycle of 17 moves.
TEST(SupportWindow, SeventeenMovesFillSlotsZeroToSixteen) {
    ScopedWorkingDir dir;
    SettingsLines lines;
    SupportWindow w(lines, nullptr);
    w.showMovePictures("  R+B+U-B-U-B+U+B-R-B+U+B-U-B-R+B+R-  ");
    const QStringList names = slotNames(w);
    EXPECT_EQ(names[0], QStringLiteral("ImgR+.bmp"));
    EXPECT_EQ(names[2], QStringLiteral("ImgU-.bmp"));
    EXPECT_EQ(names[16], QStringLiteral("ImgR-.bmp"));
    for (int slot = 17; slot < kMovePictureSlots; ++slot) EXPECT_EQ(names[slot], QStringLiteral("ImgDamy.bmp"));
    for (int slot = 0; slot < kMovePictureSlots; ++slot) {
        EXPECT_FALSE(w.pictureSlot(slot)->pixmap().isNull()) << slot;  // never blank
    }
    // Slices are written Rs, Fs, Us; a half turn keeps its "2".
    w.showMovePictures("r-f2u+X2");
    EXPECT_EQ(slotNames(w).mid(0, 5),
              (QStringList{"ImgRs-.bmp", "ImgFs2.bmp", "ImgUs+.bmp", "ImgX2.bmp", "ImgDamy.bmp"}));
    // An empty formula leaves the slots as they are.
    w.showMovePictures("");
    EXPECT_EQ(slotNames(w)[0], QStringLiteral("ImgRs-.bmp"));
    w.clearMovePictures();
    EXPECT_EQ(slotNames(w), QStringList(kMovePictureSlots, QStringLiteral("ImgDamy.bmp")));
}

// A picture in the working folder is taken before the program's own drawing.
TEST(SupportWindow, PictureInTheWorkingFolderComesFirst) {
    ScopedWorkingDir dir;
    QImage marker(10, 10, QImage::Format_RGB32);
    marker.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(marker.save(QStringLiteral("ImgR+.bmp"), "BMP"));
    SettingsLines lines;
    SupportWindow w(lines, nullptr);
    w.showMovePictures("R+U+");
    EXPECT_EQ(w.pictureSlot(0)->pixmap().toImage().pixel(5, 5), qRgb(1, 2, 3));
    EXPECT_NE(w.pictureSlot(1)->pixmap().toImage().size(), QSize(10, 10));  // drawn in memory
    EXPECT_EQ(w.pictureSlot(1)->pixmap().size(), kMovePictureSize);
}

// A file that is not a picture is drawn instead, as a missing one is.
TEST(SupportWindow, UnreadablePictureIsDrawnInstead) {
    ScopedWorkingDir dir;
    QFile bad(QStringLiteral("ImgU+.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a bitmap");
    bad.close();
    SettingsLines lines;
    SupportWindow w(lines, nullptr);
    w.showMovePictures("U+");
    EXPECT_EQ(w.pictureSlot(0)->pixmap().size(), kMovePictureSize);
}

TEST(SupportWindow, PlaceKeptInLinesThirteenAndFourteen) {
    ScopedWorkingDir dir;
    SettingsLines lines;
    lines.setLine(kSupportLeft, " 1500");
    lines.setLine(kSupportTop, " 3000");
    auto* w = new SupportWindow(lines, nullptr);
    EXPECT_EQ(w->pos(), QPoint(100, 200));
    int quits = 0;
    QObject::connect(w, &SupportWindow::quitPressed, [&quits] { ++quits; });
    w->show();
    w->move(120, 240);
    w->quitButton()->click();  // "やめる" unloads the window
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(lines.line(kSupportLeft), " 1800");
    EXPECT_EQ(lines.line(kSupportTop), " 3600");
}

TEST(SupportWindow, LooksRight) {
    ScopedWorkingDir dir;
    SettingsLines lines;
    SupportWindow w(lines, nullptr);
    w.setStageText(QStringLiteral("上段に完全クロスができたので、コーナーキューブを揃えます。"));
    w.setInstruction(QStringLiteral("次の式の通り回してください。"));
    w.setFormula(QStringLiteral("R+B+U-B-U-B+U+B-R-B+U+B-U-B-R+B+R-"));
    w.setEntered(QStringLiteral("R+B+U-"));
    w.showMovePictures("R+B+U-B-U-B+U+B-R-B+U+B-U-B-R+B+R-");
    w.show();
    const QImage shot = w.grab().toImage();
    if (const char* out = std::getenv("TAVIO_SHOT")) shot.save(QString::fromLocal8Bit(out));
    EXPECT_EQ(shot.size(), w.size());
}

}  // namespace
}  // namespace tavio::ui
