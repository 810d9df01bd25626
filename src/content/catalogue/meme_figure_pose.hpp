// Poses a meme figure after its unit's state: a bouncy step while it walks, sitting with its
// legs out in front on a house slot, and the hips swinging all the while, so a seated meme
// kicks its legs. The pose is for the eye only, so the figures of a World are posed together
// just before drawing (FigurePoser): a figure the main camera cannot see is not posed, a far
// one now and then, and each catches up on the time it missed when it is posed again.
#pragma once
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
class ContactShadow;
}

namespace content {

class FigurePoser;

class MemeFigurePose : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> frame;
    std::vector<engine::Ref<engine::Transform>> thighs;
    // Swung as the leg swing does.
    engine::Ref<engine::Transform> leftHip, rightHip;
    float swingDuration = 1.0f;
    // How far the figure sinks to sit on the slot.
    float sitDrop = 0;
    // Height of the figure from its feet, for telling whether the camera sees it.
    float height = 2.0f;
    // Hidden while a thief carries the meme through the air.
    engine::Ref<engine::ContactShadow> contact;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Where the poser keeps the figure, and what it keeps of the pose while the figure is
    // away; owned by FigurePoser.
    int poserSlot = -1;
    struct Kept {
        float swing = 0;
        float phase = 0;
        float contactStrength = -1;
    } kept;

  private:
    void Join();
};

}  // namespace content
