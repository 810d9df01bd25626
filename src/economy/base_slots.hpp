// A base's slots: which exist, which are active, who sits on or is promised each, and the memes
// the base holds. The operations on them are TargetPointManager's.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"

namespace game {

struct BaseSlots {
    // Slots are keyed by their object's handle, so a destroyed slot never aliases a new one.
    using SlotKey = engine::Handle;

    // Configuration.
    int numHousePerson = 0;
    std::vector<engine::Ref<engine::Transform>> allPoints;
    int initialPoints = 5;
    int maxPoints = 13;
    std::vector<engine::Template> memeTemplates;

    // State.
    std::vector<engine::Ref<engine::Transform>> activePoints;
    std::map<SlotKey, bool> pointOccupancy;
    std::map<SlotKey, engine::Ref<engine::GameObject>> occupiedObjects;
    std::map<SlotKey, engine::Ref<engine::GameObject>> reservedFor;
    std::vector<engine::Ref<engine::GameObject>> objectsMeme;
    std::vector<std::string> memesObj;
    engine::Random _random;
};

}  // namespace game
