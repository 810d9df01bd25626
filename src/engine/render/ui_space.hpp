// The UI drawer, the ads overlay and ImGui all work in drawable pixels, the space the game's
// screen and input use. SDL reports the mouse and the window in window points, which differ
// from pixels on a device pixel ratio above 1 (phones, HiDPI desktops).
#pragma once
#include "engine/core/vec.hpp"

struct ImGuiIO;

namespace engine {

struct UiSpace {
    Vec2 drawable;  // pixels
    Vec2 window;    // points

    // Pixels per point on each axis; 1 while either size is unknown.
    Vec2 Scale() const;
    Vec2 FromWindow(Vec2 points) const;
    // A finger position in SDL's 0..1 range of the window.
    Vec2 FromNormalised(Vec2 unit) const { return {unit.x * drawable.x, unit.y * drawable.y}; }
};

// Puts ImGui's frame into drawable pixels; call between the backend's NewFrame and ImGui's.
void ApplyUiSpace(ImGuiIO& io, const UiSpace& space);

}  // namespace engine
