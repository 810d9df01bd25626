// Draws the simulated ads: the banner strip at the top or bottom, and the full-screen
// interstitial or rewarded video with its close control. Returns whether a full-screen ad
// covers the game, so the window keeps taps away from it.
#pragma once
#include "engine/core/vec.hpp"

struct ImDrawList;

namespace engine {

class AdsSdk;

class AdsOverlay {
public:
    // `tap` is a pointer press this frame in ImGui pixels (origin top left), if any.
    bool Draw(AdsSdk& sdk, ImDrawList& list, Vec2 screen, const Vec2* tap);

    // The close control of a full-screen ad, in ImGui pixels.
    static void CloseBox(Vec2 screen, Vec2& min, Vec2& max);
};

}  // namespace engine
