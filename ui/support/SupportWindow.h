// SHIENfm "６面完成支援": the support mode's window. Shows the stage, the
// formula to perform as text and as twenty move pictures, and the moves
// entered so far; its three buttons only tell the support mode what the user
// asked for. Kept at the place stored in settings lines 13 and 14.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <string_view>

#include "support/SupportHooks.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tavio::ui {

class SettingsLines;

using support::kMovePictureSlots;

class SupportWindow : public QWidget {
    Q_OBJECT
public:
    // Load: placed from lines 13 and 14 (twips), or beside the main window when both are empty,
    // stage and formula empty, the instruction as designed.
    SupportWindow(SettingsLines& settings, QWidget* parent);

    void setInstruction(const QString& text);  // Label1
    void setStageText(const QString& text);    // lblKEIKA
    void setFormula(const QString& text);      // lblSHIKI
    void setEntered(const QString& text);      // Label4
    // "次の式" and "任せる": usable while a run shows formulas, greyed once it
    // has ended ("やめる" always stays).
    void setEntryButtonsEnabled(bool enabled);

    // showMovePictures: every slot empty, then one picture per two-character
    // token of the trimmed formula, slots 0..9 in the upper row, 10..19 below.
    // An empty formula changes nothing.
    void showMovePictures(std::string_view formula);
    // The empty picture in all twenty slots.
    void clearMovePictures();
    // The picture name each slot shows now ("ImgDamy.bmp", "ImgR+.bmp", ...).
    const QString& slotPictureName(int slot) const { return slotNames_[slot]; }

    QLabel* instructionLabel() const { return label1_; }
    QLabel* stageLabel() const { return lblKEIKA_; }
    QLabel* formulaLabel() const { return lblSHIKI_; }
    QLabel* enteredLabel() const { return label4_; }
    QLabel* pictureSlot(int slot) const { return images_[slot]; }
    QPushButton* nextButton() const { return command1_; }
    QPushButton* leaveItButton() const { return command2_; }
    QPushButton* quitButton() const { return command3_; }

signals:
    void nextPressed();     // "次の式"
    void leaveItPressed();  // "任せる"
    // "やめる", or the close box, which acts the same.
    void quitPressed();

protected:
    // Unload: the place goes into lines 13 and 14.
    void closeEvent(QCloseEvent* event) override;

private:
    void setSlot(int slot, QChar letter, QChar suffix);

    SettingsLines& settings_;
    QLabel* label1_ = nullptr;
    QLabel* lblKEIKA_ = nullptr;
    QLabel* lblSHIKI_ = nullptr;
    QLabel* label4_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    std::array<QLabel*, kMovePictureSlots> images_{};
    std::array<QString, kMovePictureSlots> slotNames_{};
    QHash<QString, QPixmap> pictures_;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

}  // namespace tavio::ui
