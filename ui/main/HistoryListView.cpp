/*
 * Paints history lines as fixed-height rows on a scroll area whose vertical bar counts lines, not
 * pixels. The bar's value is the first visible line, and its maximum is the line count less one
 * page. The view reads the shared HistoryLines only when painting and on clicks, so the owner must
 * call linesChanged after every change.
 */
#include "ui/main/HistoryListView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/main/HistoryLines.h"

namespace tavio::ui {

namespace {

constexpr int kTextMargin = 3;

}  // namespace

QString shownHistoryText(std::string_view line) {
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    // Removing the breaks turns a separator, stored as "\r\n", into an empty row.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

HistoryListView::HistoryListView(const HistoryLines& lines, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(lines) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Painting reads the bar's value directly, so each scroll needs a repaint.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

int HistoryListView::lineHeight() const { return fontMetrics().height() + 1; }

// At least 1, so a viewport shorter than a row still scrolls a line per page.
int HistoryListView::visibleLineCount() const { return std::max(1, viewport()->height() / lineHeight()); }

int HistoryListView::firstVisibleLine() const { return verticalScrollBar()->value(); }

void HistoryListView::updateScrollRange() {
    // Clamped because the bar takes ints. With 12 lines and 5 on screen the range is 0..7, so the
    // last page is full.
    const int count = static_cast<int>(std::min<std::size_t>(lines_.count(), INT_MAX));
    const int page = visibleLineCount();
    verticalScrollBar()->setRange(0, std::max(0, count - page));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(1);
}

void HistoryListView::linesChanged() {
    // A selection past the end, as after clearing, is dropped.
    if (selected_ >= static_cast<int>(lines_.count())) selected_ = -1;
    updateScrollRange();
    viewport()->update();
}

void HistoryListView::scrollToTop(int line) { verticalScrollBar()->setValue(line); }

void HistoryListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = lineHeight();
    const int first = firstVisibleLine();
    // One row more than fits, so a partly shown bottom row is painted too.
    const int last = std::min<int>(static_cast<int>(lines_.count()), first + visibleLineCount() + 1);
    const int ascent = fontMetrics().ascent();
    for (int line = first; line < last; ++line) {
        const QRect row(0, (line - first) * height, viewport()->width(), height);
        if (line == selected_) {
            painter.fillRect(row, palette().highlight());
            painter.setPen(palette().highlightedText().color());
        } else {
            painter.setPen(palette().text().color());
        }
        painter.drawText(kTextMargin, row.top() + ascent, shownHistoryText(lines_.line(static_cast<std::size_t>(line))));
    }
}

void HistoryListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void HistoryListView::mousePressEvent(QMouseEvent* event) {
    // A click below the last line selects nothing.
    const int line = firstVisibleLine() + static_cast<int>(event->position().y()) / lineHeight();
    selected_ = line < static_cast<int>(lines_.count()) ? line : -1;
    viewport()->update();
}

}  // namespace tavio::ui
