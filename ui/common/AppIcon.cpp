/*
 * Builds the icon once as shapes in a unit square: a black hexagon for the cube's body, then nine
 * shrunken sticker quadrilaterals on each of the U, F and R rhombi. paintCubeIcon scales these
 * shapes into a box with QPainter, and cubeIconSvg writes them as SVG polygons. In both, only the
 * first shape gets the thick round-joined black stroke. CubeIconEngine lets a QIcon paint the
 * drawing centred in whatever rectangle it is asked for.
 */
#include "ui/common/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <cmath>

#include "model/Palette.h"

namespace tavio::ui {

namespace {

// The face colours are 0x00BBGGRR.
QColor faceColour(Face face) {
    const auto value = static_cast<unsigned>(kDefaultFaceColors[static_cast<int>(face)]);
    // The low byte becomes red and the third byte blue: 0x00112233 gives red 0x33, green 0x22,
    // blue 0x11.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Width of the black frame drawn around the body, as a share of the box.
constexpr double kRimWidth = 0.03;
// A sticker's share of its cell; the rest shows the black body between stickers.
constexpr double kStickerScale = 0.82;

std::vector<IconShape> makeShapes() {
    // A regular hexagon around the centre: the cube in isometric view.
    const QPointF centre(0.5, 0.5);
    // With r = 0.47, the body's stroke (width 2 × 0.03, half of it outside the edge) reaches
    // exactly to the box's top and bottom edges at 0 and 1.
    const double r = 0.5 - kRimWidth;
    // Half the width of a regular hexagon of circumradius r: 0.47 × 0.866 ≈ 0.407, so the hexagon
    // is narrower than the box.
    const double dx = r * std::sqrt(3.0) / 2;
    const QPointF top = centre + QPointF(0, -r), bottom = centre + QPointF(0, r);
    const QPointF upperLeft = centre + QPointF(-dx, -r / 2), upperRight = centre + QPointF(dx, -r / 2);
    const QPointF lowerLeft = centre + QPointF(-dx, r / 2), lowerRight = centre + QPointF(dx, r / 2);

    std::vector<IconShape> shapes;
    // The body goes first so the stickers are drawn over it, and so that both drawers can stroke
    // just the first shape.
    shapes.push_back({{top, upperRight, lowerRight, bottom, lowerLeft, upperLeft}, Qt::black});

    struct FaceSide {
        QPointF origin, across, down;
        Face face;
    };
    // Each face is a rhombus: a corner plus two edge vectors, which are split into thirds below to
    // make a 3 × 3 grid of cells.
    const std::array<FaceSide, 3> sides{{
        {top, upperRight - top, upperLeft - top, Face::U},
        {upperLeft, centre - upperLeft, lowerLeft - upperLeft, Face::F},
        {centre, upperRight - centre, bottom - centre, Face::R},
    }};
    for (const FaceSide& side : sides) {
        const QPointF a = side.across / 3, b = side.down / 3;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Cell (i, j) starts i thirds along `across` and j thirds along `down`.
                const QPointF corner = side.origin + i * a + j * b;
                const QPointF middle = corner + (a + b) / 2;
                std::vector<QPointF> points;
                // Each cell corner is pulled toward the cell's middle to 0.82 of its distance,
                // leaving 9% of the cell on each side as black between stickers.
                for (const QPointF& p : {corner, corner + a, corner + a + b, corner + b})
                    points.push_back(middle + (p - middle) * kStickerScale);
                shapes.push_back({std::move(points), faceColour(side.face)});
            }
        }
    }
    return shapes;
}

class CubeIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // The drawing is square, so a 64 × 48 rect gives side 48, placed 8 pixels in from the
        // left.
        const int side = std::min(rect.width(), rect.height());
        paintCubeIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                       rect.y() + (rect.height() - side) / 2.0, side, side));
    }
    // The engine holds no state, so a fresh one is an exact copy.
    QIconEngine* clone() const override { return new CubeIconEngine; }
    QString key() const override { return QStringLiteral("tavio-cube"); }
};

}  // namespace

const std::vector<IconShape>& cubeIconShapes() {
    // Built on the first call only; every later call returns the same vector.
    static const std::vector<IconShape> shapes = makeShapes();
    return shapes;
}

void paintCubeIcon(QPainter& painter, const QRectF& box) {
    // Save and restore leave the caller's pen, brush and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto place = [&](const QPointF& p) {
        return QPointF(box.x() + p.x() * box.width(), box.y() + p.y() * box.height());
    };
    // True only while the first shape, the body, is drawn.
    bool body = true;
    for (const IconShape& shape : cubeIconShapes()) {
        QPolygonF polygon;
        for (const QPointF& p : shape.points) polygon << place(p);
        // The body gets a rounded black rim so the white face stands out on
        // light backgrounds too.
        painter.setPen(body ? QPen(Qt::black, 2 * kRimWidth * box.width(), Qt::SolidLine,
                                   Qt::RoundCap, Qt::RoundJoin)
                            : QPen(Qt::NoPen));
        painter.setBrush(shape.fill);
        painter.drawPolygon(polygon);
        body = false;
    }
    painter.restore();
}

QString cubeIconSvg(int size) {
    // Scales a unit coordinate to pixels with two decimals, so 0.5 at size 256 becomes "128.00".
    const auto number = [&](double v) { return QString::number(v * size, 'f', 2); };
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n"
                      "  <title>TAVIO 333</title>\n")
                      .arg(size);
    bool body = true;
    for (const IconShape& shape : cubeIconShapes()) {
        QStringList points;
        for (const QPointF& p : shape.points) points << number(p.x()) + u',' + number(p.y());
        svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"").arg(points.join(u' '), shape.fill.name());
        if (body)
            svg += QStringLiteral(" stroke=\"#000000\" stroke-width=\"%1\" stroke-linejoin=\"round\"")
                       .arg(number(2 * kRimWidth));
        svg += QStringLiteral("/>\n");
        body = false;
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

// The QIcon takes ownership of the engine.
QIcon cubeIcon() { return QIcon(new CubeIconEngine); }

}  // namespace tavio::ui
