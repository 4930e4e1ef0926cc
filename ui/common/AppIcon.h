// The program's icon: the solved cube seen from above its up-front-right
// corner, its up, front and right faces in the default face colours (white,
// orange, green), each sticker framed in the black the cube pictures use for
// their outlines. One drawing serves the window icon (painted by Qt at any
// size) and the icon files installed for the desktop (SVG and PNG).
#pragma once

#include <QColor>
#include <QIcon>
#include <QPointF>
#include <QString>
#include <array>
#include <vector>

class QPainter;
class QRectF;

namespace tavio::ui {

// One filled outline of the icon, in a square box from (0, 0) to (1, 1).
struct IconShape {
    std::vector<QPointF> points;
    QColor fill;
};

// The shapes in drawing order: the black body first, then the 27 stickers.
const std::vector<IconShape>& cubeIconShapes();

// Draws the icon into `box` (antialiased).
void paintCubeIcon(QPainter& painter, const QRectF& box);

// The same drawing as an SVG document of `size` pixels square.
QString cubeIconSvg(int size = 256);

// The icon as a QIcon drawn at whatever size is asked for.
QIcon cubeIcon();

}  // namespace tavio::ui
