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

    QLabel* levelNameLabel() const { return levelNameLabel_; }          // level name of the problem
    QLabel* problemNumberLabel() const { return problemNumberLabel_; }            // " 3問目"
    QLabel* levelReachedLabel() const { return levelReachedLabel_; }            // level reached
    QLabel* taskLabel() const { return taskLabel_; }          // the task text
    QLabel* limitLabel() const { return limitLabel_; }          // the limit
    QLabel* countedMovesLabel() const { return countedMovesLabel_; }  // the counted moves
    QLabel* levelWordLabel() const { return levelWordLabel_; }          // "kyu=" and the level, out of sight
    QComboBox* problemList() const { return problemList_; }
    QPushButton* judgeButton() const { return judgeButton_; }  // "判定する"
    QPushButton* retryButton() const { return retryButton_; }  // "やり直す"
    QPushButton* quitButton() const { return quitButton_; }  // "やめる"
    QAction* clearLevelItem() const { return clearLevelItem_; }          // "レベルのクリア"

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
    QLabel* levelNameLabel_ = nullptr;
    QLabel* problemNumberLabel_ = nullptr;
    QLabel* levelReachedLabel_ = nullptr;
    QLabel* taskLabel_ = nullptr;
    QLabel* limitLabel_ = nullptr;
    QLabel* countedMovesLabel_ = nullptr;
    QLabel* levelWordLabel_ = nullptr;
    QComboBox* problemList_ = nullptr;
    QPushButton* judgeButton_ = nullptr;
    QPushButton* retryButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QAction* clearLevelItem_ = nullptr;
};

}  // namespace tavio::ui
