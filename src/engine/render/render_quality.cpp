/*
 * Holds the shadow setting, read from the preferences, and turns shadows off when a full window of
 * frames averages too slow.
 */
#include "engine/render/render_quality.hpp"

#include <cstdio>

#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"

namespace engine {

RenderQuality::RenderQuality(World& world) : world_(world) {
    shadows_ = world.Service<PreferenceStore>().GetInt(kPrefKey, 1) != 0;
}

void RenderQuality::SetShadows(bool on, bool remember) {
    shadows_ = on;
    // A partly filled window would mix in frames from before the change.
    windowFrames_ = 0;
    windowMs_ = 0;
    if (remember) world_.Service<PreferenceStore>().SetInt(kPrefKey, on ? 1 : 0);
}

void RenderQuality::RecordFrame(double ms) {
    if (ms > kHitchMs) return;
    Tally& tally = shadows_ ? withShadows_ : low_;
    tally.frames += 1;
    tally.ms += ms;
    if (!autoLow || !shadows_) return;
    windowMs_ += ms;
    if (++windowFrames_ < kWindowFrames) return;
    // With 90 frames totalling 3690 ms the average is 41, above the 40 ms limit, so shadows go
    // off.
    double average = windowMs_ / windowFrames_;
    windowFrames_ = 0;
    windowMs_ = 0;
    if (average <= kSlowFrameMs) return;
    char text[96];
    std::snprintf(text, sizeof text, "frames take %.1f ms: shadows off from now on", average);
    world_.log().Info(text);
    SetShadows(false, true);
}

}  // namespace engine
