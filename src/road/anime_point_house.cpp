/*
 * Loops a two-leg vertical tween on the marker's own transform until destruction kills it through
 * that transform.
 */
#include "road/anime_point_house.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/transform.hpp"

namespace game {

using engine::Ease;
using engine::Tweens;

void AnimePointHouse::Start() {
    engine::Transform& t = transform();
    float y0 = t.position().y;
    float half = animationDuration * 0.5f;
    Tweens::NewSequence(world())
        .Append(Tweens::MoveY(t, y0 + animationHeight, half).SetEase(Ease::InOutSine))
        .Append(Tweens::MoveY(t, y0, half).SetEase(Ease::InOutSine))
        .SetLoops(-1, engine::LoopType::Restart);
}

void AnimePointHouse::OnDestroy() {
    // Killed, not completed: the marker is going anyway.
    Tweens::Kill(transform());
}

}  // namespace game
