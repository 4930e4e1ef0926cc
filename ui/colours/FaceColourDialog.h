// Colsen "面の色設定": the six face colours chosen by their palette numbers
// 1 to 6, two rows of three faces (U F R above, B L D below).
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "engine/Task.h"
#include "model/CubeState.h"
#include "model/Palette.h"

class QLineEdit;

namespace tavio::ui {

class ModeHost;
class SettingsLines;

// The faces of the boxes txtCOL(0..5).
inline constexpr std::array<Face, kFaceCount> kBoxFaces{Face::U, Face::F, Face::R, Face::B, Face::L, Face::D};

// The texts of the six boxes for these colours: each palette number goes to
// the first face (in box order) that has its colour; other boxes stay empty.
std::array<QString, kFaceCount> colourNumberTexts(const std::array<Colour, kFaceCount>& faceColors);

// The colours the box texts choose (read leniently; 1 to 6, the position
// rounded half to even), in Face order; nothing when a box is out of range.
std::optional<std::array<Colour, kFaceCount>> coloursFromNumberTexts(const std::array<QString, kFaceCount>& texts);

// Settings lines 5 to 10 for these colours.
void writeColourLines(SettingsLines& lines, const std::array<Colour, kFaceCount>& faceColors);

class FaceColourDialog : public QDialog {
    Q_OBJECT
public:
    explicit FaceColourDialog(const std::array<Colour, kFaceCount>& faceColors, QWidget* parent = nullptr);

    QLineEdit* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    // The colours chosen by "決定(&K)" or "初期値&S)"; meaningful once accepted.
    const std::array<Colour, kFaceCount>& chosenColours() const { return chosen_; }

private:
    void confirm();
    void restoreDefaults();

    std::array<QLineEdit*, kFaceCount> boxes_{};
    std::array<Colour, kFaceCount> chosen_{};
};

// The menu item "面の色設定", a run awaiting the dialog: on "決定(&K)" or
// "初期値&S)" the new colours go to the engine and settings lines 5 to 10 and
// the cube is reset in them.
Task<> openFaceColours(ModeHost& host);

}  // namespace tavio::ui
