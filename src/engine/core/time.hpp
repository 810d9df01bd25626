// Game time of one World. Totals are doubles so hour-long sessions do not drift.
#pragma once

namespace engine {

struct Time {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // Frame times of the current frame.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Totals since the World started.
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    long frameCount = 0;
    // True while fixed steps run, so deltaTime reads the fixed step there.
    bool inFixedStep = false;
};

}  // namespace engine
