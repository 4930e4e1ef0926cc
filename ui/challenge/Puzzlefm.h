// Puzzlefm: the challenge window. Shows the problem being played, the level
// reached, the limit and the moves counted so far, and offers the problem
// list, "判定する", "やり直す", "やめる" and the menu item "レベルのクリア". It
// only owns its controls and reports what the user does; the challenge mode
// decides what follows.
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace tavio::ui {

class Puzzlefm : public QMainWindow {
    Q_OBJECT
public:
    explicit Puzzlefm(QWidget* mainWindow);

    QLabel* label4() const { return label4_; }          // level name of the problem
    QLabel* lblNo() const { return lblNo_; }            // " 3問目"
    QLabel* lblLV() const { return lblLV_; }            // level reached
    QLabel* lblTOI() const { return lblTOI_; }          // the task text
    QLabel* label5() const { return label5_; }          // the limit
    QLabel* lblNyuryok() const { return lblNyuryok_; }  // the counted moves
    QLabel* label7() const { return label7_; }          // "kyu=" and the level, out of sight
    QComboBox* combo1() const { return combo1_; }
    QPushButton* command1() const { return command1_; }  // "判定する"
    QPushButton* command2() const { return command2_; }  // "やり直す"
    QPushButton* command3() const { return command3_; }  // "やめる"
    QAction* mnuCLR() const { return mnuCLR_; }          // "レベルのクリア"

    // The task text: lines joined by CR LF show as lines.
    void setProblemText(const QString& text);

signals:
    void judgeClicked();
    void retryClicked();
    void quitClicked();
    void problemChosen(int index);
    void clearLevelClicked();
    // The close box: the window stays until the challenge mode lets it go.
    void closeBoxClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label4_ = nullptr;
    QLabel* lblNo_ = nullptr;
    QLabel* lblLV_ = nullptr;
    QLabel* lblTOI_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* lblNyuryok_ = nullptr;
    QLabel* label7_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QAction* mnuCLR_ = nullptr;
};

}  // namespace tavio::ui
