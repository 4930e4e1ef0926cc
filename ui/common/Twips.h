// Window places are designed in twips, 15 to a pixel; the toolkit works in pixels.
#pragma once

#include <QRect>
#include <cmath>

namespace tavio::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A designed place: left, top, width, height in twips (0 size: sized to content).
struct TwipRect {
    int left, top, width, height;
};

constexpr QRect toPixels(TwipRect r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

}  // namespace tavio::ui
