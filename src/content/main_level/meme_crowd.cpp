/*
 * Fills the level with memes up to a chosen total, first on the free slots of the bases and then
 * on the road. The first Update seats the bases, and each Update then compares the walking units
 * with what is left of the total and adds the difference. Walking units are remembered by handle
 * key, and the roster's notice removes a key when its unit leaves the road. Both steps draw their
 * templates from the spawner's common groups, so nothing is created until a spawner is found.
 */
#include "content/main_level/meme_crowd.hpp"

#include "content/main_level/level_layout.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "road/meme_roster.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"

namespace content {

using engine::GameObject;
using engine::Template;
using engine::Transform;
namespace L = layout;

// The notice also comes for units the crowd did not create; erasing a key that is not in the set
// changes nothing.
void MemeCrowd::Awake() {
    world().Service<game::MemeRoster>().ListenForLeavingRoad(
        this, [this](game::MovingObject& unit) { road_.erase(unit.handle().key()); });
}

void MemeCrowd::OnDestroy() {
    // The listener captures this object, so it must be removed before the object is gone.
    world().Service<game::MemeRoster>().Unlisten(this);
}

// A failed search is repeated on the next call, while a found spawner is kept. Empty templates are
// left out so that a random pick can be instantiated.
bool MemeCrowd::FindKinds() {
    if (spawner_) return !kinds_.empty();
    kinds_.clear();
    auto* spawner = world().FindObjectOfType<game::RandomSpawner>();
    if (!spawner) return false;
    spawner_ = spawner;
    for (const auto& group : spawner->commonGroups)
        for (const Template& t : group.templates)
            if (t) kinds_.push_back(t);
    return !kinds_.empty();
}

void MemeCrowd::Update() {
    if (!filled_) {
        filled_ = true;
        SeatBases();
    }
    TopUpRoad();
}

void MemeCrowd::SeatBases() {
    if (!FindKinds()) return;
    const std::vector<Template>& kinds = kinds_;
    for (game::TargetPointManager* base : world().FindObjectsOfType<game::TargetPointManager>()) {
        int free = 0;
        base->HasFreePoints(free);
        for (int i = 0; i < free && seated_ < count; ++i) {
            Transform* slot = base->GetFreePoint(nullptr);
            if (!slot) break;
            const Template& tmpl = kinds[static_cast<size_t>(random_.Range(0, int(kinds.size())))];
            GameObject& clone = world().Instantiate(tmpl, slot->position(), slot->rotation());
            auto* unit = clone.GetComponent<game::MovingObject>();
            if (!unit) {
                world().Destroy(clone);
                return;
            }
            unit->pointHouse = slot;
            unit->ResetMeme(&base->transform(), base->numHousePerson);
            base->OccupyPoint(slot, &clone);
            // This count only grows, so a seated meme that later goes away is not replaced on the
            // road.
            ++seated_;
        }
    }
}

void MemeCrowd::TopUpRoad() {
    // With a count of 200 and 30 seated, 170 should walk; if 3 leave, the next Update adds 3.
    int want = count - seated_;
    if (static_cast<int>(road_.size()) >= want || !FindKinds()) return;
    const Transform& from = spawner_->transform();
    // Spread over the whole road, so that the crowd stands as it would after a long wait.
    float length = L::kRoadEndZ - L::kRoadStartZ;
    while (static_cast<int>(road_.size()) < want) {
        // The point is in the spawner's own space, where z runs along the road from its start, and
        // it stays 0.5 inside both edges.
        engine::Vec3 local{random_.Range(-L::kRoadHalfWidth + 0.5f, L::kRoadHalfWidth - 0.5f), 0,
                           random_.Range(0.0f, length)};
        const Template& tmpl = kinds_[static_cast<size_t>(random_.Range(0, int(kinds_.size())))];
        GameObject& clone = world().Instantiate(tmpl, from.TransformPoint(local), from.rotation());
        auto* unit = clone.GetComponent<game::MovingObject>();
        // Only a walking unit can be counted, and heard of when it leaves.
        if (!unit || !clone.CompareTag(game::MovingObject::kTagRoad)) {
            world().Destroy(clone);
            // Leaving here also ends the loop, which could otherwise run forever because the set
            // would not grow.
            return;
        }
        road_.insert(unit->handle().key());
    }
}

MemeCrowd& AddMemeCrowd(engine::World& world, int count) {
    auto& crowd = world.CreateObject("MemeCrowd").AddComponent<MemeCrowd>();
    crowd.count = count;
    return crowd;
}

}  // namespace content
