// Where things stand in the main level: a road along +z through the middle, house spots on
// both sides facing it (house_spots.json), the cop's loop around everything. World units are
// metres.
#pragma once

namespace content::layout {

inline constexpr float kGroundSize = 150;
inline constexpr float kRoadHalfWidth = 4;
// Memes appear at the start and are removed past the end.
inline constexpr float kRoadStartZ = -45;
inline constexpr float kRoadEndZ = 47;

// The cop drives a rectangle outside the houses.
inline constexpr float kCopLoopX = 34;
inline constexpr float kCopLoopZ = 52;

}  // namespace content::layout
