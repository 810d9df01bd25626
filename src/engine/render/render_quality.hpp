// How much the renderer draws: the full setting with sun shadows, or the low one without.
// The low setting is chosen on its own when frames stay slow and is then kept in the
// preferences, so a slow device starts low next time. It also tallies frame times per setting,
// so a run can report both.
#pragma once
#include <string>

namespace engine {

class World;

class RenderQuality {
  public:
    // 1 for shadows, 0 for the low setting; missing means shadows.
    static constexpr const char* kPrefKey = "Shadows";
    // Frames slower than this on average, over a window of kWindowFrames, switch shadows off.
    static constexpr double kSlowFrameMs = 40.0;
    static constexpr int kWindowFrames = 90;
    // A single frame longer than this (a scene load, a stall) tells nothing about the device.
    static constexpr double kHitchMs = 250.0;

    explicit RenderQuality(World& world);

    bool shadows() const { return shadows_; }
    // `remember` writes the choice to the preferences; a comparison run flips it without.
    void SetShadows(bool on, bool remember);
    // Off for runs that compare the settings on purpose.
    bool autoLow = true;

    // One drawn frame's time, counted for the setting it was drawn with; hitches are left out.
    void RecordFrame(double ms);

    struct Tally {
        long frames = 0;
        double ms = 0;
        double average() const { return frames > 0 ? ms / static_cast<double>(frames) : 0.0; }
    };
    const Tally& withShadows() const { return withShadows_; }
    const Tally& low() const { return low_; }

  private:
    World& world_;
    bool shadows_ = true;
    Tally withShadows_, low_;
    int windowFrames_ = 0;
    double windowMs_ = 0;
};

}  // namespace engine
