#include "view/TurnAnimation.h"

#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "view/AnimationFrames.h"

namespace tavio::view {

namespace {

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// Letters whose pictures are stored, and the letters drawn as their mirror images.
struct StoredLetter {
    char32_t letter;
    std::span<const frames::Picture> pictures;
    bool aboutVerticalAxis;  // U, D, u, X: the third picture mirrors the first
};

constexpr std::array<StoredLetter, 8> kStored{{
    {U'R', frames::kRPictures, false},
    {U'L', frames::kLPictures, false},
    {U'r', frames::kSliceRPictures, false},
    {U'Z', frames::kZPictures, false},
    {U'U', frames::kUPictures, true},
    {U'D', frames::kDPictures, true},
    {U'u', frames::kSliceUPictures, true},
    {U'X', frames::kXPictures, true},
}};

struct MirrorPair {
    char32_t letter, partner;
};
constexpr std::array<MirrorPair, 4> kMirrored{{{U'F', U'R'}, {U'B', U'L'}, {U'f', U'r'}, {U'Y', U'Z'}}};

const StoredLetter* storedLetter(char32_t letter) {
    for (const StoredLetter& s : kStored)
        if (s.letter == letter) return &s;
    return nullptr;
}

// The erase rectangles of frames 2 and 3: x range in view units, top in pixels
// above mainOrigin.
struct EraseRange {
    char32_t letter;
    double left, right;
    int top;
};
constexpr std::array<EraseRange, 12> kEraseRanges{{
    {U'R', -5.5, 6.4, -2}, {U'F', -6.4, 5.5, -2}, {U'U', -5.5, 5.5, -10}, {U'B', -5.5, 6.4, -10},
    {U'L', -6.4, 5.5, -10}, {U'D', -5.5, 5.5, -10}, {U'r', -5.5, 5.5, -10}, {U'f', -5.5, 5.5, -10},
    {U'u', -5.5, 5.5, -10}, {U'X', -5.5, 5.5, -10}, {U'Y', -6.2, 6.2, -10}, {U'Z', -6.2, 6.2, -10},
}};

QRect unitsRect(double left, int topPixels, double right, double bottomUnits) {
    return QRect(QPoint(roundHalfUp(mainOrigin.x() + left * unitV), mainOrigin.y() + topPixels),
                 QPoint(roundHalfUp(mainOrigin.x() + right * unitV), roundHalfUp(mainOrigin.y() + bottomUnits * unitV)));
}

// A two-pixel line between whole-pixel ends: the points of an exact stepping
// from the lower end to the higher, each with its neighbour below (shallow
// lines) or to the right (steep lines). The ends are taken in a fixed order,
// so a segment gives the same pixels whichever way round it is listed.
template <typename Plot>
void plainLine(int x0, int y0, int x1, int y1, Plot&& plot) {
    if (x0 > x1 || (x0 == x1 && y0 > y1)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const int dx = x1 - x0, dy = y1 - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const bool steep = std::abs(dy) > std::abs(dx);
    // round(n / d) half up, for d > 0
    const auto roundDiv = [](long n, long d) {
        const long twice = 2 * n + d, den = 2 * d;
        return static_cast<int>(twice >= 0 ? twice / den : -((-twice + den - 1) / den));
    };
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (steps ? roundDiv(static_cast<long>(dx) * i, steps) : 0);
        const int y = y0 + (steps ? roundDiv(static_cast<long>(dy) * i, steps) : 0);
        plot(x, y);
        if (steep)
            plot(x + 1, y);
        else
            plot(x, y + 1);
    }
}

}  // namespace

TurnColours TurnColours::of(const CubeState& cube) {
    TurnColours c;
    c.faces = cube.faces;
    return c;
}

Colour TurnColours::colourOf(frames::Shown shown) const {
    if (shown.inner) return shades[std::clamp<int>(shown.index, 1, 5) - 1];
    return faces[stickerCode(shown.face, std::clamp<int>(shown.index, 1, 9))];
}

bool isAnimatedLetter(char32_t letter) {
    if (storedLetter(letter)) return true;
    for (const MirrorPair& m : kMirrored)
        if (m.letter == letter) return true;
    return false;
}

FrameView frameView(char32_t letter, TurnSense sense, int frame) {
    FrameView view;
    if (frame < 1 || frame > 3) return view;
    for (const MirrorPair& m : kMirrored)
        if (m.letter == letter) {
            // R+ mirrors F-, R- mirrors F+ (and so for L/B, r/f, Z/Y).
            letter = m.partner;
            sense = sense == TurnSense::Plus ? TurnSense::Minus : TurnSense::Plus;
            view.mirrored = true;
        }
    const StoredLetter* stored = storedLetter(letter);
    if (!stored) return view;
    // "+" shows pictures 1, 2, 3; "-" shows 3, 2, 1 with its own stickers.
    int picture = sense == TurnSense::Plus ? frame : 4 - frame;
    view.minusStickers = sense == TurnSense::Minus;
    if (stored->aboutVerticalAxis && picture == 3) {
        // Three quarters one way is the mirror image of a quarter the other way.
        picture = 1;
        view.mirrored = !view.mirrored;
        view.minusStickers = !view.minusStickers;
    }
    view.picture = &stored->pictures[static_cast<std::size_t>(picture - 1)];
    return view;
}

frames::Shown mirroredShown(frames::Shown shown) {
    if (shown.inner) return shown;
    switch (shown.face) {
        case Face::F: shown.face = Face::R; break;
        case Face::R: shown.face = Face::F; break;
        case Face::L: shown.face = Face::B; break;
        case Face::B: shown.face = Face::L; break;
        case Face::U:
        case Face::D: {
            const int h = (shown.index - 1) / 3, v = (shown.index - 1) % 3;
            shown.index = static_cast<std::uint8_t>(3 * v + h + 1);
            break;
        }
    }
    return shown;
}

void drawFrameSegment(CubeDrawing& drawing, QPoint from, QPoint to) {
    QImage& surface = drawing.surface();
    if (surface.isNull()) return;
    if (surface.format() != QImage::Format_RGB32) surface.convertTo(QImage::Format_RGB32);
    const int width = surface.width(), height = surface.height();
    const QRgb black = toQRgb(kOutlineColour);
    uchar* const bits = surface.bits();
    const qsizetype stride = surface.bytesPerLine();
    const int ox = mainOrigin.x();
    const auto plot = [&](int x, int y) {  // x, y from mainOrigin
        const int px = ox + x, py = mainOrigin.y() + y;
        if (px < 0 || py < 0 || px >= width || py >= height) return;
        reinterpret_cast<QRgb*>(bits + stride * py)[px] = black;
    };
    const int x0 = from.x() - ox, y0 = from.y() - mainOrigin.y();
    const int x1 = to.x() - ox, y1 = to.y() - mainOrigin.y();
    // Segments on the right of the axis are stepped as they are; those on the
    // left as the mirror image of their mirror image; those centred on it both
    // ways. So the pixels of a mirrored segment are the mirrored pixels.
    const int side = x0 + x1;
    if (side >= 0) plainLine(x0, y0, x1, y1, plot);
    if (side <= 0) plainLine(-x0, y0, -x1, y1, [&](int x, int y) { plot(-x, y); });
    drawing.moveTo(to);
}

void drawTurnFrame(CubeDrawing& drawing, const TurnColours& colours, char32_t letter, TurnSense sense, int frame) {
    const FrameView view = frameView(letter, sense, frame);
    if (!view.picture) return;
    const int flip = view.mirrored ? -1 : 1;
    const auto at = [&](int x, int y) { return QPoint(mainOrigin.x() + flip * x, mainOrigin.y() + y); };
    drawing.setLineWidth(kOutlineWidth);
    for (const frames::Segment& s : view.picture->segments) drawFrameSegment(drawing, at(s.x1, s.y1), at(s.x2, s.y2));
    for (const frames::Spot& spot : view.picture->spots) {
        frames::Shown shown = view.minusStickers ? spot.minus : spot.plus;
        if (view.mirrored) shown = mirroredShown(shown);
        drawing.NURI(at(spot.x, spot.y), colours.colourOf(shown));
    }
}

QRect animationEraseRect() { return unitsRect(-6.2, -2, 6.2, 12.2); }

QRect animatedArea() {
    QRect area = animationEraseRect();
    for (const EraseRange& e : kEraseRanges) area |= unitsRect(e.left, e.top, e.right, 12.4);
    return area;
}

QRect frameEraseRect(char32_t letter, TurnSense sense, int frame) {
    for (const EraseRange& e : kEraseRanges) {
        if (e.letter != letter) continue;
        // Three quarters of R and F reach a little lower; the frame that follows
        // them in the "-" sense of R and the "+" sense of F erases that too.
        const bool deeper = frame == 2 && ((letter == U'R' && sense == TurnSense::Minus) ||
                                           (letter == U'F' && sense == TurnSense::Plus));
        return unitsRect(e.left, e.top, e.right, deeper ? 12.4 : 12.2);
    }
    return {};
}

void animateTurn(CubeDrawing& drawing, const CubeState& cube, char32_t letter, char32_t suffix, bool quietMode,
                 int turnDelayMs, const TurnPacing& pacing) {
    TurnPlayer player(drawing, cube, letter, suffix, quietMode, turnDelayMs, pacing);
    for (std::optional<int> wait = player.next(); wait; wait = player.next())
        if (pacing.waitMs) pacing.waitMs(*wait);
}

TurnPlayer::TurnPlayer(CubeDrawing& drawing, const CubeState& cube, char32_t letter, char32_t suffix, bool quietMode,
                       int turnDelayMs, const TurnPacing& pacing)
    : drawing_(drawing),
      cube_(cube),
      letter_(letter),
      suffix_(suffix),
      silent_(quietMode || turnDelayMs <= 0),
      turnDelayMs_(turnDelayMs),
      pacing_(pacing) {}

int TurnPlayer::nextWaitMs() {
    // The four waits keep to one timeline from the first step, so the time
    // spent drawing a frame comes off the wait after it and a quarter turn
    // takes four delays however busy the machine is. Each wait lasts at least
    // a millisecond, so the window shows every frame.
    using SteadyClock = std::chrono::steady_clock;
    ++waitsDone_;
    const auto due = begin_ + std::chrono::milliseconds(static_cast<long long>(waitsDone_) * turnDelayMs_);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - SteadyClock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 1, turnDelayMs_));
}

std::optional<int> TurnPlayer::next() {
    const int step = step_;
    step_ = 4;  // unless a wait follows
    if (silent_ || step >= 4 || stopped()) return std::nullopt;
    if (step == 0) {
        begin_ = std::chrono::steady_clock::now();
        drawing_.setLineWidth(kOutlineWidth);
        colours_ = TurnColours::of(cube_);
        step_ = 1;
        return nextWaitMs();  // the picture before the move stays a moment
    }
    if (step == 1) {
        const QRect start = animationEraseRect();
        drawing_.fillRect(start.topLeft(), start.bottomRight(), kBackgroundColour);
        if (!isAnimatedLetter(letter_) || (suffix_ != U'+' && suffix_ != U'-' && suffix_ != U'2')) {
            show();
            return std::nullopt;
        }
    }
    const TurnSense sense = suffix_ == U'-' ? TurnSense::Minus : TurnSense::Plus;
    if (step > 1) {
        const QRect area = frameEraseRect(letter_, sense, step);
        drawing_.fillRect(area.topLeft(), area.bottomRight(), kBackgroundColour);
    }
    drawTurnFrame(drawing_, colours_, letter_, sense, step);
    show();
    step_ = step + 1;
    return nextWaitMs();
}

}  // namespace tavio::view
