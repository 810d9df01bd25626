#include "road/leg_swing.hpp"

#include "engine/anim/tween.hpp"

namespace game {

using engine::Ease;
using engine::Tweens;
using engine::Vec3;

namespace {

// Half a swing to `first`, then an endless yoyo between `first` and its mirror.
void Swing(engine::Transform& leg, float first, float duration) {
    engine::Ref<engine::Transform> ref(leg);
    Tweens::LocalRotate(leg, Vec3{first, 0, 0}, duration * 0.5f)
        .SetEase(Ease::InOutSine)
        .OnComplete([ref, first, duration] {
            if (engine::Transform* t = ref.get())
                Tweens::LocalRotate(*t, Vec3{-first, 0, 0}, duration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        });
}

}  // namespace

void LegSwing::SwingLegs() {
    if (engine::Transform* leg = leftLeg.get()) Swing(*leg, 30.0f, swingDuration);
    if (engine::Transform* leg = rightLeg.get()) Swing(*leg, -30.0f, swingDuration);
}

}  // namespace game
