// Where things stand in the main level: a road along +z through the middle, house spots on
// both sides facing it, the cop's loop around everything. World units are metres.
#pragma once
#include <array>

#include "engine/core/vec.hpp"

namespace content::layout {

inline constexpr float kGroundSize = 150;
inline constexpr float kRoadHalfWidth = 4;
// Memes appear at the start and are removed past the end.
inline constexpr float kRoadStartZ = -45;
inline constexpr float kRoadEndZ = 47;

// House spots: x on either side, spaced along z far enough apart that a meme walking from the
// road to one house never crosses the trigger of the next.
inline constexpr float kSpotX = 20;
inline constexpr std::array<float, 3> kSpotZ{-26, 0, 26};
inline constexpr int kSpotCount = 6;

// Spot i: left side for even i (facing +x), right side for odd i (facing -x).
inline engine::Vec3 SpotPosition(int i) {
    return {(i % 2 == 0 ? -kSpotX : kSpotX), 0, kSpotZ[static_cast<size_t>(i / 2)]};
}
inline float SpotYaw(int i) {
    return i % 2 == 0 ? 90.0f : -90.0f;
}

// The cop drives a rectangle outside the houses.
inline constexpr float kCopLoopX = 34;
inline constexpr float kCopLoopZ = 52;

}  // namespace content::layout
