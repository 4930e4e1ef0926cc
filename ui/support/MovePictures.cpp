#include "ui/support/MovePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <optional>

#include "model/Palette.h"
#include "model/Turns.h"
#include "ui/common/DataFiles.h"
#include "view/CubeDrawing.h"

namespace tavio::ui {

namespace {

constexpr std::array<char, 12> kMoveLetters{'U', 'R', 'F', 'D', 'B', 'L', 'f', 'r', 'u', 'X', 'Y', 'Z'};
constexpr std::array<char, 3> kSuffixes{'+', '-', '2'};

// The part of the drawing surface around the main picture (up, front, right),
// with room above and below for the arrow; the same shape as a picture.
const QRect kCrop(view::mainOrigin.x() - 95, view::mainOrigin.y() - 28, 190, 237);

bool visibleInMainPicture(Face face) { return face == Face::U || face == Face::F || face == Face::R; }

Colour pale(Colour c) {
    const auto mix = [](int v) { return (v + 3 * 255) / 4; };
    return mix(c & 0xFF) | (mix((c >> 8) & 0xFF) << 8) | (mix((c >> 16) & 0xFF) << 16);
}

struct LayerMotion {
    std::array<bool, 54> moves{};                // the sticker belongs to the turning layer
    std::optional<std::pair<int, int>> arrow;    // a sticker code and where its colour goes
};

// Which stickers one quarter turn carries, found by turning a cube whose 54
// stickers all differ, with the program's own turn code.
LayerMotion layerMotion(char32_t letter) {
    CubeState cube;
    for (int code = 0; code < 54; ++code) cube.faces[code] = code + 1;
    cube.takeSnapshot();
    CubeState turned = cube;
    if (isRotationLetter(letter)) KAITEN(turned, letter, U'+');
    else MAWASI(turned, letter, U'+');

    LayerMotion motion;
    std::array<int, 54> destination{};
    for (int code = 0; code < 54; ++code) destination[turned.faces[code] - 1] = code;
    for (int code = 0; code < 54; ++code) motion.moves[code] = destination[code] != code;
    // The centre of a turning face stays where it is but turns with the layer.
    for (int f = 0; f < kFaceCount; ++f) {
        const Face face = static_cast<Face>(f);
        bool ring = true;
        for (int index : {1, 2, 3, 4, 6, 7, 8, 9}) ring = ring && motion.moves[stickerCode(face, index)];
        if (ring) motion.moves[stickerCode(face, 5)] = true;
    }

    // The arrow: a visible sticker that stays visible, preferably one that
    // passes from one face to another, and of those the longest way.
    double best = -1;
    const view::CubeDrawing geometry;
    for (int code = 0; code < 54; ++code) {
        const int to = destination[code];
        if (to == code) continue;
        const Face from = static_cast<Face>(code / 9), onto = static_cast<Face>(to / 9);
        if (!visibleInMainPicture(from) || !visibleInMainPicture(onto)) continue;
        const QPoint d = geometry.stickerPoints()[to] - geometry.stickerPoints()[code];
        const double score = std::hypot(d.x(), d.y()) + (from != onto ? 1000 : 0);
        if (score > best) {
            best = score;
            motion.arrow = std::make_pair(code, to);
        }
    }
    return motion;
}

void drawArrowHead(QPainter& painter, QPointF tip, QPointF direction, double size) {
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0) return;
    const QPointF u = direction / length, n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * size + n * size * 0.6 << tip - u * size - n * size * 0.6;
    painter.drawPolygon(head);
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, bool twoHeads) {
    // A gentle bow away from the middle of the picture, so the arrow reads as a turn.
    const QPointF middle = (from + to) / 2;
    const QPointF centre(kCrop.width() / 2.0, kCrop.height() / 2.0);
    QPointF bow = middle - centre;
    const double bowLength = std::hypot(bow.x(), bow.y());
    bow = bowLength > 0 ? bow / bowLength * 18 : QPointF(0, -18);
    const QPointF control = middle + bow;
    QPainterPath path(from);
    path.quadTo(control, to);

    for (const auto& [colour, width] : {std::pair{Qt::white, 11.0}, std::pair{Qt::black, 6.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(QPen(colour, width - 5 > 0 ? width - 5 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
        const double size = colour == Qt::white ? 22 : 18;
        drawArrowHead(painter, to, to - control, size);
        if (twoHeads) {
            // The second head a little behind the first: two quarter turns.
            const QPointF back = path.pointAtPercent(0.72);
            drawArrowHead(painter, back, path.pointAtPercent(0.74) - path.pointAtPercent(0.70), size);
        }
    }
}

}  // namespace

QString movePictureName(QChar letter, QChar suffix) {
    if (letter.isNull()) return QStringLiteral("ImgDamy.bmp");
    QString name = QStringLiteral("Img");
    if (letter == u'r' || letter == u'f' || letter == u'u')
        name += letter.toUpper() + QStringLiteral("s");
    else
        name += letter;
    if (!suffix.isNull()) name += suffix;
    return name + QStringLiteral(".bmp");
}

QStringList allMovePictureNames() {
    QStringList names{movePictureName()};
    for (char letter : kMoveLetters)
        for (char suffix : kSuffixes) names << movePictureName(QChar(letter), QChar(suffix));
    return names;
}

QImage drawMovePicture(QChar letter, QChar suffix) {
    const bool empty = letter.isNull();
    const char32_t move = empty ? 0 : letter.unicode();
    const bool turns = !empty && (isLayerLetter(move) || isRotationLetter(move));
    const LayerMotion motion = turns ? layerMotion(move) : LayerMotion{};

    CubeState cube;
    cube.setSolved(kDefaultFaceColors);
    for (int code = 0; code < 54; ++code) {
        if (empty) cube.faces[code] = pale(pale(view::kBackgroundColour));
        else if (!motion.moves[code]) cube.faces[code] = pale(cube.faces[code]);
    }
    view::CubeDrawing drawing;
    drawing.redraw(cube);

    QImage picture = drawing.surface().copy(kCrop).convertToFormat(QImage::Format_RGB32);
    // On the support window's own background.
    const QRgb mainBackground = view::toQRgb(view::kBackgroundColour);
    const QRgb background = view::toQRgb(kSupportBackground);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] == mainBackground) row[x] = background;
    }
    if (turns && motion.arrow) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF offset = kCrop.topLeft();
        QPointF from = QPointF(drawing.stickerPoints()[motion.arrow->first]) - offset;
        QPointF to = QPointF(drawing.stickerPoints()[motion.arrow->second]) - offset;
        if (suffix == u'-') std::swap(from, to);
        drawArrow(painter, from, to, suffix == u'2');
    }
    return picture.scaled(kMovePictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage loadMovePicture(QChar letter, QChar suffix) {
    const QString path = findDataFile(movePictureName(letter, suffix));
    if (!path.isEmpty()) {
        QImage image(path);
        if (!image.isNull()) return image;
    }
    return drawMovePicture(letter, suffix);
}

}  // namespace tavio::ui
