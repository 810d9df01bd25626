/*
 * Audits the live world without changing it and reports what it finds as text. One pass goes over
 * wallets, then houses, then memes, and adds a line for each broken rule instead of stopping at
 * the first. The trace hooks that same pass to the file writer's commit list, so each committed
 * file yields one printed verdict.
 */
#include "economy/invariants.hpp"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/platform/file_writer.hpp"
#include "engine/scene/world.hpp"
#include "road/moving_object.hpp"

namespace game {

std::vector<std::string> CheckEconomyInvariants(engine::World& world) {
    std::vector<std::string> broken;
    for (ManagerUI* wallet : world.FindObjectsOfType<ManagerUI>()) {
        // The finite test is needed beside the range test: NaN compares false with everything, so
        // `< 0` alone would let it through.
        if (!std::isfinite(wallet->currentMoney) || wallet->currentMoney < 0)
            broken.push_back("balance " + std::to_string(wallet->currentMoney));
        if (!std::isfinite(wallet->multiMoneyX) || wallet->multiMoneyX < ManagerUI::kLowestMulti)
            broken.push_back("multiplier " + std::to_string(wallet->multiMoneyX));
    }
    // Shared by all houses, so a meme sitting in one slot of each of two houses counts 2 and is
    // reported after the loop.
    std::map<const engine::GameObject*, int> slotsHeld;
    for (TargetPointManager* base : world.FindObjectsOfType<TargetPointManager>()) {
        const std::string house = "house " + std::to_string(base->numHousePerson);
        // Filled completely before the slots are walked, since the seated check below looks
        // occupants up in it.
        std::set<const engine::GameObject*> held;
        for (const auto& ref : base->objectsMeme) {
            engine::GameObject* meme = ref.get();
            if (!meme) {
                broken.push_back(house + " lists a meme that is gone");
                continue;
            }
            if (!held.insert(meme).second) broken.push_back(house + " lists " + meme->name + " twice");
        }
        for (const auto& slot : base->activePoints) {
            if (!slot) continue;
            engine::GameObject* occupant = base->OccupantOf(slot.get());
            if (!occupant) continue;
            // Occupant and occupancy flag are stored separately, so they can disagree; the
            // occupant is still counted below.
            if (!base->IsOccupied(slot.get())) broken.push_back(house + " has an occupant on a free slot");
            ++slotsHeld[occupant];
            // A seated meme of this house must be on its list (the rebirth and sales rely on it).
            auto* unit = occupant->GetComponent<MovingObject>();
            if (unit && unit->CompareTag(MovingObject::kTagSeated) && !held.count(occupant))
                broken.push_back(house + " has " + occupant->name + " seated but not listed");
        }
        if (base->activeCount() > static_cast<int>(base->allPoints.size()))
            broken.push_back(house + " has more active slots than slots");
    }
    for (const auto& [meme, count] : slotsHeld)
        if (count > 1) broken.push_back(meme->name + " occupies " + std::to_string(count) + " slots");
    for (MovingObject* unit : world.FindObjectsOfType<MovingObject>()) {
        const bool one = unit->CompareTag(MovingObject::kTagRoad) || unit->CompareTag(MovingObject::kTagTransit) ||
                         unit->CompareTag(MovingObject::kTagSeated);
        if (!one) broken.push_back(unit->gameObject().name + " is in no meme state (" + unit->gameObject().tag + ")");
    }
    return broken;
}

void TraceInvariants(engine::World& world) {
    engine::World* w = &world;
    // The callback keeps this bare pointer, so the world must outlive every commit that runs it. A
    // second call adds a second callback and doubles the output.
    world.Service<engine::FileWriter>().fileCommitted.push_back([w] {
        std::vector<std::string> broken = CheckEconomyInvariants(*w);
        std::string line = broken.empty() ? "ok" : "broken:";
        for (const std::string& b : broken) line += " " + b + ";";
        std::printf("invariants: %s\n", line.c_str());
        // Flushed at once, so the verdict is not left in the buffer if the process is killed right
        // after the save.
        std::fflush(stdout);
    });
}

}  // namespace game
