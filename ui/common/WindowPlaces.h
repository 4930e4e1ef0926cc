// Where the program's windows open on the desktop.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tavio::ui {

class SettingsLines;

// Moves a window placed at `pos` back onto a screen when it would show on none.
QPoint placeOnScreen(QPoint pos, QSize size);

// Where a window of `size` (its frame included) opens beside the main window
// `mainFrame`, inside `screenArea`: to its right, else to its left, below or
// above it, or, on a screen too small for those, in a corner of the area.
// Each place is pushed onto the area when it sticks out; of them, the one that
// covers least of `keepClear` (the main window's menus and mode label), then
// least of the main window, wins, the earlier on a tie.
QPoint placeBeside(QRect mainFrame, QRect keepClear, QSize size, QRect screenArea);

// The main window's menu titles and mode label, on the desktop: what a window
// of a mode must not cover.
QRect menusAndModeLabel(const QWidget& mainWindow);

// Where the window of a mode (the support window, the challenge window) opens:
// at the place its settings lines `leftLine` and `topLine` keep (in twips,
// brought back onto a screen), or, while they keep none, beside `mainWindow`
// on its screen.
QPoint modeWindowPlace(const SettingsLines& lines, int leftLine, int topLine, QSize size, const QWidget* mainWindow);

}  // namespace tavio::ui
