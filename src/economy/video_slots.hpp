// The player's base's slots bought by watching a video: where each appears and how many are
// bought. The operations are TargetPointManager's.
#pragma once
#include <array>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
class Collider;
}

namespace game {

struct VideoSlots {
    static constexpr int kVideoPlaces = 8;

    std::array<engine::Ref<engine::Transform>, kVideoPlaces> pointsVideo;
    engine::Ref<engine::GameObject> triggerVideo;
    engine::Ref<engine::Collider> colTriggerVideo;
    int numSlot = 0;
};

}  // namespace game
