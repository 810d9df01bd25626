// Advances every active animator and legacy animation in the Animate phase, on scaled time.
#pragma once
#include <vector>

#include "engine/scene/system.hpp"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public System {
  public:
    explicit AnimationSystem(World& world) : System(world) {}
    void Animate() override;

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(Animation* a);
    void Remove(Animation* a);

  private:
    // Null where one left during a walk; compacted after it.
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    bool walking_ = false;
};

}  // namespace engine
