// The move pictures of the support window: "ImgDamy.bmp" for an empty slot and
// "Img" + letter + suffix + ".bmp" for a move (the slices r, f, u written
// "Rs", "Fs", "Us"). Each shows the small cube as the main window draws it,
// the turning layer in full colour and the rest pale, and an arrow for the
// sense of the turn (two heads for a half turn). The pictures are made at build
// time by tavio-movepictures; the window draws a missing one itself.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tavio::ui {

inline constexpr QSize kMovePictureSize{88, 110};
// The support window's background, 0x00BBGGRR.
inline constexpr std::int32_t kSupportBackground = 0x00C0C0FF;
inline constexpr QChar kNoMove{};

// "ImgDamy.bmp" for no letter; else "ImgR+.bmp", "ImgRs-.bmp", "ImgX2.bmp".
QString movePictureName(QChar letter = kNoMove, QChar suffix = kNoMove);

// The 36 move pictures (twelve letters with "+", "-" and "2") and the empty one.
QStringList allMovePictureNames();

// Draws the picture of a move (or the empty picture for no letter). A letter
// that turns nothing shows the cube with nothing marked.
QImage drawMovePicture(QChar letter = kNoMove, QChar suffix = kNoMove);

// The picture file found by findDataFile, or the drawing when there is none
// or it cannot be read.
QImage loadMovePicture(QChar letter = kNoMove, QChar suffix = kNoMove);

}  // namespace tavio::ui
