// The rotation speed dialog (ANIME): six named speeds, confirmed or cancelled.
#pragma once

#include <QDialog>
#include <array>
#include <string_view>

class QRadioButton;
class QPushButton;

namespace tavio::view {

struct SpeedOption {
    std::string_view caption;
    int delayMs;
};

// Option1(0..5) in the dialog's index order.
inline constexpr std::array<SpeedOption, 6> kSpeedOptions{{
    {QT_TRANSLATE_NOOP("tavio::view::SpeedDialog", "標準"), 100},
    {QT_TRANSLATE_NOOP("tavio::view::SpeedDialog", "遅い"), 150},
    {QT_TRANSLATE_NOOP("tavio::view::SpeedDialog", "速い"), 50},
    {QT_TRANSLATE_NOOP("tavio::view::SpeedDialog", "動作表示なし"), 0},
    {QT_TRANSLATE_NOOP("tavio::view::SpeedDialog", "とても遅い"), 300},
    {QT_TRANSLATE_NOOP("tavio::view::SpeedDialog", "とても速い"), 25},
}};

// The option shown for a delay; any value that is not one of the speeds shows "標準".
int speedOptionIndexFor(int delayMs);

class SpeedDialog : public QDialog {
    Q_OBJECT
public:
    SpeedDialog(int currentDelayMs, QWidget* parent = nullptr);

    // The delay of the selected option; the caller copies it only when exec() returns Accepted.
    int chosenDelayMs() const { return pendingDelayMs_; }
    // For the window and the tests: the option button at index 0..5 and the two buttons.
    QRadioButton* option(int index) const { return options_[index]; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void select(int index);

    std::array<QRadioButton*, 6> options_{};
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int pendingDelayMs_ = kSpeedOptions[0].delayMs;
};

}  // namespace tavio::view
