// A per-World engine service that takes part in the frame (physics, animation, rendering...).
#pragma once

namespace engine {

class World;

class System {
public:
    explicit System(World& world) : world_(world) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Lower runs first inside each phase.
    virtual int order() const { return 0; }

    // Step 1 of the frame: platform events, input, pointer events.
    virtual void BeginFrame() {}
    // Step 3, after the behaviours' FixedUpdate of each fixed step.
    virtual void FixedStep() {}
    // Step 6: animators and tweens.
    virtual void Animate() {}
    // Step 8: drawing (window mode).
    virtual void Render() {}
    // After deferred destroys.
    virtual void EndFrame() {}
    // Before a scene load replaces the scene's objects.
    virtual void OnSceneUnload() {}

protected:
    World& world_;
};

}  // namespace engine
