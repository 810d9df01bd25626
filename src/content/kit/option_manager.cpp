// Level changes and the per-level progress keys of the preference store.
#include "content/kit/option_manager.hpp"

#include <initializer_list>

#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "persistence/preference_keys.hpp"

namespace game {
namespace {

// Shared by the three resets below, which differ just in the keys they pass.
void DeleteKeys(engine::World& world, std::initializer_list<const char*> keys) {
    auto& store = world.Service<engine::PreferenceStore>();
    for (const char* key : keys) store.DeleteKey(key);
}

}  // namespace

void OptionManager::Start() {
    world().time().timeScale = 1.0f;
}

void OptionManager::LevelChange(int level) {
    world().LoadScene(level);
}

// The six keys are those of RestartLvl1 and RestartLvl2 together. A new progress key has to be
// added here and in its level's restart, or one of the resets will leave it behind.
void OptionManager::SaveDetele() {
    DeleteKeys(world(), {prefs::kPoint, prefs::kPoint2, prefs::kScore, prefs::kScore2, prefs::kEnd1,
                         prefs::kEnd2});
}

void OptionManager::RestartLvl1() {
    DeleteKeys(world(), {prefs::kPoint, prefs::kScore, prefs::kEnd1});
}

void OptionManager::RestartLvl2() {
    DeleteKeys(world(), {prefs::kPoint2, prefs::kScore2, prefs::kEnd2});
}

// Names must match exactly, odd spelling included, because scene bindings hold them as text.
// LevelChange is not offered here since it needs a level number. An unknown name changes nothing
// and returns false.
bool OptionManager::Invoke(std::string_view operation) {
    if (operation == "SaveDetele")
        SaveDetele();
    else if (operation == "RestartLvl1")
        RestartLvl1();
    else if (operation == "RestartLvl2")
        RestartLvl2();
    else
        return false;
    return true;
}

}  // namespace game
