// Poses a meme figure after its unit's state: a bouncy step while it walks, sitting with its
// legs out in front on a house slot, and the hips swinging all the while, so a seated meme
// kicks its legs. One component does all of it. The pose is for the eye only: a figure the
// main camera cannot see is not posed, a far one now and then, and each catches up on the
// time it missed when it is posed again.
#pragma once
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
class ContactShadow;
}

namespace game {
class MovingObject;
}

namespace content {

class FigureSight;

class MemeFigurePose : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> frame;
    std::vector<engine::Ref<engine::Transform>> thighs;
    // Swung as the leg swing does.
    engine::Ref<engine::Transform> leftHip, rightHip;
    float swingDuration = 1.0f;
    // Height of the figure from its feet, for telling whether the camera sees it.
    float height = 2.0f;
    // How far the figure sinks to sit on the slot.
    float sitDrop = 0;
    // Hidden while a thief carries the meme through the air.
    engine::Ref<engine::ContactShadow> contact;

    void Start() override;
    void LateUpdate() override;

    // Far figures are posed every this many frames.
    static constexpr int kFarEvery = 4;

  private:
    bool Due();

    // The unit and the parts as Start found them: they sit on this figure's own object and
    // its children, and die only with it, so the frame step reads them without a liveness
    // check each (at a crowd's size those checks missed the cache on every figure).
    game::MovingObject* unit_ = nullptr;
    engine::Transform* frame_ = nullptr;
    engine::Transform* hips_[2] = {};
    engine::Transform* thighs_[2] = {};
    engine::ContactShadow* contact_ = nullptr;
    FigureSight* sight_ = nullptr;
    float contactStrength_ = -1;
    float phase_ = 0;
    float swing_ = 0;
    // Frame time not yet posed.
    float pending_ = 0;
    float pitch_ = 0;
    int stagger_ = 0;
    float lift_ = 0;
    bool posed_ = false;
    bool lastSeated_ = false;
    bool lastCarried_ = false;
};

}  // namespace content
