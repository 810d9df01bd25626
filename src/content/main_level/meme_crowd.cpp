#include "content/main_level/meme_crowd.hpp"

#include <string_view>

#include "content/main_level/level_layout.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"

namespace content {

using engine::GameObject;
using engine::Template;
using engine::Transform;
namespace L = layout;

namespace {

std::vector<Template> CommonTemplates(engine::World& world) {
    std::vector<Template> out;
    if (auto* spawner = world.FindObjectOfType<game::RandomSpawner>())
        for (const auto& group : spawner->commonGroups)
            for (const Template& t : group.templates)
                if (t) out.push_back(t);
    return out;
}

}  // namespace

void MemeCrowd::Update() {
    if (!filled_) {
        filled_ = true;
        SeatBases();
    }
    TopUpRoad();
}

void MemeCrowd::SeatBases() {
    std::vector<Template> kinds = CommonTemplates(world());
    if (kinds.empty()) return;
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
            ++seated_;
        }
    }
}

void MemeCrowd::TopUpRoad() {
    // Bought, stolen, sold or past the gate: no longer walking the road.
    constexpr std::string_view kRoad = game::MovingObject::kTagRoad;
    std::erase_if(road_, [kRoad](const engine::Ref<GameObject>& m) { return !m || !(m->tag == kRoad); });
    int want = count - seated_;
    if (static_cast<int>(road_.size()) >= want) return;
    auto* spawner = world().FindObjectOfType<game::RandomSpawner>();
    std::vector<Template> kinds = CommonTemplates(world());
    if (!spawner || kinds.empty()) return;
    const Transform& from = spawner->transform();
    // Spread over the whole road, so that the crowd stands as it would after a long wait.
    float length = L::kRoadEndZ - L::kRoadStartZ;
    while (static_cast<int>(road_.size()) < want) {
        engine::Vec3 local{random_.Range(-L::kRoadHalfWidth + 0.5f, L::kRoadHalfWidth - 0.5f), 0,
                           random_.Range(0.0f, length)};
        const Template& tmpl = kinds[static_cast<size_t>(random_.Range(0, int(kinds.size())))];
        road_.push_back(&world().Instantiate(tmpl, from.TransformPoint(local), from.rotation()));
    }
}

MemeCrowd& AddMemeCrowd(engine::World& world, int count) {
    auto& crowd = world.CreateObject("MemeCrowd").AddComponent<MemeCrowd>();
    crowd.count = count;
    return crowd;
}

}  // namespace content
