// The shape of the turn animation's frame data: each picture is a fixed list of
// outline segments and fill spots, in pixels from mainOrigin.
#pragma once

#include <cstdint>
#include <span>

#include "model/CubeState.h"

namespace tavio::view::frames {

// One black line, both ends in pixels from mainOrigin.
struct Segment {
    std::int16_t x1, y1, x2, y2;
};

// What an enclosed area of a picture shows: a sticker by face and index, or one
// of the five inner shades (1..3 dark, 4..5 grey) of the cube's laid-open inside.
struct Shown {
    bool inner;
    Face face;
    std::uint8_t index;  // sticker 1..9, or shade 1..5
};

constexpr Shown sticker(Face face, int index) { return {false, face, static_cast<std::uint8_t>(index)}; }
constexpr Shown inner(int shade) { return {true, Face::U, static_cast<std::uint8_t>(shade)}; }

// A fill point and what is filled there while the layer turns "+" and while it
// turns "-" (the same outline is a quarter turn apart in the two senses).
struct Spot {
    std::int16_t x, y;
    Shown plus, minus;
};

struct Picture {
    std::span<const Segment> segments;
    std::span<const Spot> spots;
};

template <std::size_t S, std::size_t P>
constexpr Picture picture(const Segment (&segments)[S], const Spot (&spots)[P]) {
    return {std::span<const Segment>(segments), std::span<const Spot>(spots)};
}

}  // namespace tavio::view::frames
