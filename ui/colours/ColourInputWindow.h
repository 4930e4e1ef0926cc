// Colsen2 "色入力": the user paints a real cube's 54 stickers on two views of
// the net and loads the painting as the current cube. The painting itself
// (colours, palette, chosen colour) and the reading of the labels live in
// colours::ColourInput; this window draws it and forwards the clicks.
#pragma once

#include <QDialog>
#include <array>

#include "colours/ColourInput.h"
#include "engine/Task.h"
#include "view/CubeDrawing.h"

class QLabel;
class QPushButton;

namespace tavio::ui {

class ClickLabel;
class ModeHost;

class ColourInputWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColourInputWindow(ModeHost& host);

    // Shows the cube's current colours on the net and on the palette
    // (every showing, and "初期色").
    void setNetFromCube();

    // "配色決定", a run the button starts: asks, checks and loads; the window
    // closes once the cube is loaded.
    Task<> confirmPainting();

    // Escape: leaves the painting only when the user agrees to lose it (a run
    // awaiting the question).
    void reject() override;

    const colours::ColourInput& input() const { return input_; }
    const QImage& surface() const { return drawing_.surface(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Faces given one colour in 面の色設定 make every painting too many of
    // that colour: said as the window opens, so the user knows before painting.
    void warnOfFacesSharingAColour();
    void drawNet();
    // A painting the cube check finds faults in: shows them and asks whether
    // to load it anyway. True to load.
    Task<bool> acceptDespiteCheck();
    Task<> leaveIfAgreed();
    void markSticker(int code);
    void NURI1(colours::NetPoint p, Colour colour);
    void pickPalette(int slot);
    void paintTarget(int target);

    ModeHost& host_;
    colours::ColourInput input_;
    view::CubeDrawing drawing_;
    QWidget* surfaceWidget_ = nullptr;
    std::array<QLabel*, kFaceCount> palette_{};
    QLabel* chosen_ = nullptr;  // Label3
};

// The menu item "キューブの色を入れる", a run awaiting the window: shows it
// (created on first use, hidden by "戻る", gone once a painting is loaded).
Task<> openColourInput(ModeHost& host);

}  // namespace tavio::ui
