// The player's base's video slots: a rewarded video opens the next slot, and the trigger that
// offers it moves on to the next place.
#include <algorithm>
#include <string>

#include "economy/target_point_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "monetisation/ads_manager.hpp"
#include "persistence/json_save_system.hpp"

namespace game {

void TargetPointManager::PointMoveVideo() {
    engine::GameObject* trigger = triggerVideo.get();
    if (numSlot >= kVideoPlaces) {
        if (trigger) trigger->SetActive(false);
        return;
    }
    engine::Transform* place = pointsVideo[static_cast<size_t>(std::max(numSlot, 0))].get();
    if (trigger && place)
        trigger->transform().SetPosition(place->position());
    else if (trigger)
        world().log().Warning("TargetPointManager: no video-slot place " + std::to_string(numSlot));
    if (engine::Collider* col = colTriggerVideo.get()) col->SetEnabled(true);
}

void TargetPointManager::BuySlotPointWithAd() {
    if (activeCount() >= maxPoints) return;
    AdsManager* ads = AdsManager::Instance(world());
    if (!ads) {
        world().log().Warning("TargetPointManager: no AdsManager for a video slot");
        return;
    }
    // The callback may come after this house is gone; the Ref reads empty then.
    engine::Ref<TargetPointManager> self(this);
    ads->ShowRewardedVideo([self](bool success) {
        if (TargetPointManager* base = self.get()) base->OnRewardedSlot(success);
    });
}

void TargetPointManager::OnRewardedSlot(bool success) {
    if (!success || activeCount() >= maxPoints) return;
    size_t next = activePoints.size();
    engine::Transform* slot = next < allPoints.size() ? allPoints[next].get() : nullptr;
    if (!slot) {
        world().log().Error("TargetPointManager: no slot " + std::to_string(next) +
                            " in allPoints");
        return;
    }
    AddActiveSlot(*slot);
    if (engine::Collider* col = colTriggerVideo.get()) col->SetEnabled(false);
    numSlot += 1;
    JsonSaveSystem::SetInt(world(), "NumSlot", numSlot);
    PointMoveVideo();
    JsonSaveSystem::SetInt(world(), "PointsHouse", activeCount());
}

}  // namespace game
