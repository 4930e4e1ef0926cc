/*
 * Draws the control pictures into transparent pixmaps with an antialiased painter. Each public
 * function finds a centre and a unit direction, then passes both ends of a shaft to the shared
 * arrow drawer. holdPicture paints on a copy of a pixmap made by holdCube, so one cube drawing is
 * reused under every hold arrow. Hold arrows are red, with a thinner shaft and a smaller head than
 * the blue plain arrows.
 */
#include "ui/main/ControlPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace tavio::ui {

namespace {

constexpr QColor kArrowColour(0, 0, 160);
constexpr QColor kHoldArrowColour(200, 0, 0);

// A zero vector gives (1, 0) instead of a division by zero, so a zero direction draws a rightward
// arrow.
QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// Shaft from `from` to `to`, with one head (or two one behind the other) at `to`.
void drawArrow(QPainter& p, QPointF from, QPointF to, double shaftWidth, double headLength, bool doubleHead,
               QColor colour) {
    const QPointF d = unit(to - from);
    // d turned a quarter turn, used to push the head's base corners out to either side of the
    // shaft.
    const QPointF n(-d.y(), d.x());
    const double headWidth = headLength * 0.9;
    auto head = [&](QPointF tip) {
        // The base sits headLength behind the tip and spreads headWidth to each side. For
        // headLength 11 that is 9.9 a side, so the base is 19.8 wide.
        QPolygonF triangle{tip, tip - d * headLength + n * headWidth, tip - d * headLength - n * headWidth};
        p.drawPolygon(triangle);
    };
    p.setPen(QPen(colour, shaftWidth, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops 0.8 head lengths short of the tip, so its flat end lies under the head and
    // does not stick out of the point.
    p.drawLine(from, to - d * headLength * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    head(to);
    // The second head sits 0.9 head lengths behind the first, so the two overlap slightly.
    if (doubleHead) head(to - d * headLength * 0.9);
}

}  // namespace

QPixmap arrowPicture(QSize size, QPointF direction) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const QPointF d = unit(direction);
    // As long as the picture allows along that direction, with a little margin.
    const double reach = std::min(std::abs(d.x()) > 1e-6 ? (size.width() / 2.0 - 3) / std::abs(d.x()) : 1e9,
                                  std::abs(d.y()) > 1e-6 ? (size.height() / 2.0 - 3) / std::abs(d.y()) : 1e9);
    // reach is half the arrow's length. In a 40×20 picture, (1, 0) gives (20−3)/1 = 17. (1, 1)
    // becomes (0.707, 0.707), and min(17/0.707, 7/0.707) ≈ 9.9, so the height limits it.
    drawArrow(p, centre - d * reach, centre + d * reach, 5, 11, false, kArrowColour);
    return pixmap;
}

QPixmap holdCube(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // An isometric cube: up face on top, front at the lower left, right at the lower right.
    const double h = size.width() * 0.36, v = h * 15.0 / 26.0, depth = 2 * v;
    // Every point is lifted by depth/2, so the cube runs from c.y − v − depth/2 to c.y + v +
    // depth/2 and is centred. At width 52: h = 18.72, v = 10.8, depth = 21.6.
    const QPointF top = c + QPointF(0, -v - depth / 2), left = c + QPointF(-h, -depth / 2),
                  right = c + QPointF(h, -depth / 2), middle = c + QPointF(0, v - depth / 2);
    const QPointF down(0, depth);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygonF{top, right, middle, left});
    p.setBrush(QColor(255, 128, 0));
    // Each side face is its top edge plus the same edge moved down by depth.
    p.drawPolygon(QPolygonF{left, middle, middle + down, left + down});
    p.setBrush(QColor(0, 192, 0));
    p.drawPolygon(QPolygonF{middle, right, right + down, middle + down});
    return pixmap;
}

QPixmap holdPicture(const QPixmap& cube, QPointF direction, bool twice) {
    // Painting on a copy leaves the shared cube pixmap clean for the next picture.
    QPixmap pixmap = cube.copy();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize size = pixmap.size();
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const QPointF d = unit(direction);
    // The arrow spans 84% of the width, wider than the cube's 72%, so both ends show outside it.
    const double reach = size.width() * 0.42;
    drawArrow(p, c - d * reach, c + d * reach, 4, 9, twice, kHoldArrowColour);
    return pixmap;
}

}  // namespace tavio::ui
