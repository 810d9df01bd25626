// The legacy animation component's clock.
#include "engine/anim/animation.hpp"

#include <cmath>

#include "engine/anim/animation_system.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Keeps a clip's clock and signs the component in and out of the world's AnimationSystem as it
// becomes active or inactive.
void Animation::OnActiveChanged(bool active) {
    AnimationSystem& system = world().Service<AnimationSystem>();
    if (active) {
        // Autoplay applies to the first activation; a later one resumes with playing_ and time_ as
        // they were left.
        if (playAutomatically && !begun_) playing_ = true;
        begun_ = true;
        system.Add(this);
    } else {
        system.Remove(this);
    }
}

void Animation::Play() {
    playing_ = true;
    time_ = 0;
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::Advance(float deltaTime) {
    if (!playing_) return;
    time_ += std::max(0.0f, deltaTime);
    if (length <= 0) return;
    // With length 2, a time of 2.5 wraps to 0.5 when looping; otherwise it stays at 2 and playback
    // ends.
    if (loop)
        time_ = std::fmod(time_, length);
    else if (time_ >= length) {
        time_ = length;
        playing_ = false;
    }
}

}  // namespace engine
