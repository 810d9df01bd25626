// Character choice buttons.
#include "content/kit/change_person.hpp"

#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "persistence/preference_keys.hpp"

namespace game {

void ChangePerson::Person1() { Choose(0); }

void ChangePerson::Person2() { Choose(1); }

// The choice is stored first, then put on the live character, and listeners come last, so a
// listener that reads either finds it already updated. The cast limits choices to the int8_t
// range.
void ChangePerson::Choose(int choice) {
    numPers = static_cast<int8_t>(choice);
    world().Service<engine::PreferenceStore>().SetInt(prefs::kPers, choice);
    if (LoadPers* live = loadPers.get()) live->Apply(choice);
    for (const auto& listener : onChanged) listener(choice);
}

// An unknown name changes nothing and returns false.
bool ChangePerson::Invoke(std::string_view operation) {
    if (operation == "Person1")
        Person1();
    else if (operation == "Person2")
        Person2();
    else
        return false;
    return true;
}

}  // namespace game
