// List1 of the history window: the history lines drawn straight from
// HistoryLines, one fixed-height row each. Only the rows on screen are ever
// looked at, so adding a line and scrolling to it costs the same at a million
// lines as at ten (a general list view lays out every item again).
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <string_view>

namespace tavio::ui {

class HistoryLines;

// A history line as the list shows it: a separator (a bare line break) is an empty line.
QString shownHistoryText(std::string_view line);

class HistoryListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    HistoryListView(const HistoryLines& lines, QWidget* parent = nullptr);

    // After a line was added, the last line changed or the list was emptied.
    void linesChanged();
    // Scrolls so that `line` is the first visible line (as far as the list reaches).
    void scrollToTop(int line);
    int firstVisibleLine() const;
    int visibleLineCount() const;
    // The line clicked last, or -1.
    int selectedLine() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int lineHeight() const;
    void updateScrollRange();

    const HistoryLines& lines_;
    int selected_ = -1;
};

}  // namespace tavio::ui
