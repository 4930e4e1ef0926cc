// The turn animation: three pictures of a layer (or of the whole cube) at a
// quarter, a half and three quarters of a quarter turn, drawn in the main
// picture before the turn is applied. The small pictures are never touched.
#pragma once

#include <QRect>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "model/CubeState.h"
#include "view/AnimationFrameTypes.h"
#include "view/CubeDrawing.h"

namespace tavio::view {

enum class TurnSense { Plus, Minus };

// The cube's laid-open inside: entries 1..3 dark, 4..5 grey.
inline constexpr std::array<Colour, 5> kInnerShades{0x00404000, 0x00404000, 0x00404000, 0x00808080, 0x00808080};

// The working colour tables of one animation: copies of the six face grids as
// they stand before the move (hidden stickers that come into view included)
// and the inner shades. Taken afresh for every call; the cube is never changed.
struct TurnColours {
    std::array<Colour, 54> faces{};
    std::array<Colour, 5> shades = kInnerShades;

    static TurnColours of(const CubeState& cube);
    Colour colourOf(frames::Shown shown) const;
};

// U R F D B L u r f X Y Z.
bool isAnimatedLetter(char32_t letter);

// Which stored picture a frame shows: the letters F, B, f, Y are the mirror
// images of R, L, r, Z in the other sense, and the last picture of U, D, u, X
// is the mirror image of their first, with the stickers of the other sense.
struct FrameView {
    const frames::Picture* picture = nullptr;
    bool mirrored = false;     // x becomes -x about mainOrigin
    bool minusStickers = false;  // the stickers of the "-" sense
};
FrameView frameView(char32_t letter, TurnSense sense, int frame);

// The sticker a mirrored picture shows in place of `shown`: front and right
// trade places, so do left and back; up and down swap their index's two axes.
frames::Shown mirroredShown(frames::Shown shown);

// Frame 1..3 of a letter in a sense: every outline, then every fill. Nothing
// is erased and nothing waits; a letter outside the twelve draws nothing.
void drawTurnFrame(CubeDrawing& drawing, const TurnColours& colours, char32_t letter, TurnSense sense, int frame);

// One black outline segment as the frames draw it, ends in pixels: two pixels
// wide, and drawn so that the mirror image of a segment about mainOrigin's
// vertical gives exactly the mirror image of its pixels.
void drawFrameSegment(CubeDrawing& drawing, QPoint from, QPoint to);

// Erased before frame 1 (pixels, corners included).
QRect animationEraseRect();
// Everything any frame may touch: the part of the window to show again.
QRect animatedArea();
// Erased before frames 2 and 3 of a letter.
QRect frameEraseRect(char32_t letter, TurnSense sense, int frame);

// What the animation asks of its window.
struct TurnPacing {
    std::function<void(int)> waitMs;    // the wait that keeps the window responsive
    std::function<bool()> stopped;      // true once the program is closing
    std::function<void()> show;         // the drawn frame is to be shown
};

// animateTurn: unless quiet or at delay 0, holds the picture before the move,
// erases the main area and plays the letter's three frames, each followed by a
// wait. "+" and "2" play the "+" quarter turn, "-" the "-" one. The waits are
// measured from the start of the call, so drawing time does not add to them.
void animateTurn(CubeDrawing& drawing, const CubeState& cube, char32_t letter, char32_t suffix, bool quietMode,
                 int turnDelayMs, const TurnPacing& pacing);

// The same animation a step at a time, for a window that awaits each wait
// rather than waiting in place: each next() draws what comes before a wait
// and gives the wait's length, or nothing once the turn is done. pacing.waitMs
// is not called. The cube and the pacing must outlive the player.
class TurnPlayer {
public:
    TurnPlayer(CubeDrawing& drawing, const CubeState& cube, char32_t letter, char32_t suffix, bool quietMode,
               int turnDelayMs, const TurnPacing& pacing);
    std::optional<int> next();

private:
    bool stopped() const { return pacing_.stopped && pacing_.stopped(); }
    void show() const {
        if (pacing_.show) pacing_.show();
    }
    int nextWaitMs();

    CubeDrawing& drawing_;
    const CubeState& cube_;
    char32_t letter_;
    char32_t suffix_;
    bool silent_;
    int turnDelayMs_;
    const TurnPacing& pacing_;
    TurnColours colours_;
    std::chrono::steady_clock::time_point begin_;
    int waitsDone_ = 0;
    int step_ = 0;  // 0 the picture before, 1..3 the frames, 4 done
};

}  // namespace tavio::view
