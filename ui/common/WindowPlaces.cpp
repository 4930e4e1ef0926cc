#include "ui/common/WindowPlaces.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <array>

#include "text/LineRules.h"
#include "ui/common/SettingsFile.h"
#include "ui/common/Twips.h"

namespace tavio::ui {

namespace {

// Between the main window and a window opened beside it.
constexpr int kGapPixels = 8;

int overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// `pos` moved the least so that a window of `size` lies inside `area` (its
// top-left corner kept inside when it is larger).
QPoint clampInto(QPoint pos, QSize size, const QRect& area) {
    return QPoint(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                  std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

}  // namespace

QPoint placeOnScreen(QPoint pos, QSize size) {
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty()) return pos;
    // Enough of the top edge to take hold of the window with the mouse.
    const QRect grip(pos, QSize(std::max(size.width(), 1), 30));
    for (const QScreen* screen : screens) {
        const QRect common = screen->availableGeometry().intersected(grip);
        if (common.width() >= 40 && common.height() >= 10) return pos;
    }
    return clampInto(pos, size, QGuiApplication::primaryScreen()->availableGeometry());
}

QPoint placeBeside(QRect mainFrame, QRect keepClear, QSize size, QRect screenArea) {
    const int w = size.width(), h = size.height();
    // Beside the main window first, lined up with its top or left edge; then
    // the corners of the area, for a screen too small for any of those.
    const std::array<QPoint, 8> wanted{
        QPoint(mainFrame.right() + 1 + kGapPixels, mainFrame.top()),
        QPoint(mainFrame.left() - kGapPixels - w, mainFrame.top()),
        QPoint(mainFrame.left(), mainFrame.bottom() + 1 + kGapPixels),
        QPoint(mainFrame.left(), mainFrame.top() - kGapPixels - h),
        QPoint(screenArea.right() + 1 - w, screenArea.bottom() + 1 - h),
        QPoint(screenArea.right() + 1 - w, screenArea.top()),
        QPoint(screenArea.left(), screenArea.bottom() + 1 - h),
        QPoint(screenArea.left(), screenArea.top()),
    };
    QPoint best;
    bool found = false;
    int bestCovered = 0, bestOnMain = 0;
    for (const QPoint& place : wanted) {
        // Pushed back onto the area, a place beside the window may come to
        // cover it: the overlaps below weigh that.
        const QRect rect(clampInto(place, size, screenArea), size);
        const int covered = overlap(rect, keepClear), onMain = overlap(rect, mainFrame);
        if (!found || covered < bestCovered || (covered == bestCovered && onMain < bestOnMain)) {
            best = rect.topLeft();
            bestCovered = covered;
            bestOnMain = onMain;
            found = true;
        }
    }
    return best;
}

QRect menusAndModeLabel(const QWidget& mainWindow) {
    QRect shown;
    if (const auto* main = qobject_cast<const QMainWindow*>(&mainWindow)) {
        const QMenuBar* bar = main->menuBar();
        for (QAction* menu : bar->actions()) {
            const QRect title = bar->actionGeometry(menu);
            if (!title.isEmpty()) shown |= QRect(bar->mapToGlobal(title.topLeft()), title.size());
        }
    }
    if (const auto* label = mainWindow.findChild<QLabel*>(QStringLiteral("lblJidou")))
        shown |= QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    return shown;
}

QPoint modeWindowPlace(const SettingsLines& lines, int leftLine, int topLine, QSize size, const QWidget* mainWindow) {
    const bool kept = !lines.line(leftLine).empty() || !lines.line(topLine).empty();
    if (kept || !mainWindow)
        return placeOnScreen(QPoint(twipsToPixels(readInt16(lines.line(leftLine))),
                                    twipsToPixels(readInt16(lines.line(topLine)))),
                             size);
    const QScreen* screen = mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen) return QPoint();
    // The window's frame is not known before it shows: count on one like the main window's.
    const QSize decorations = mainWindow->frameGeometry().size() - mainWindow->size();
    return placeBeside(mainWindow->frameGeometry(), menusAndModeLabel(*mainWindow), size + decorations,
                       screen->availableGeometry());
}

}  // namespace tavio::ui
