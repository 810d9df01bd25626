// Character choice buttons.
#include "flow/change_person.hpp"

#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "flow/preference_keys.hpp"

namespace game {

// The field and the stored preference change together, so both hold 0 for this choice and 1 for
// the other.
void ChangePerson::Person1() {
    numPers = 0;
    world().Service<engine::PreferenceStore>().SetInt(prefs::kPers, 0);
}

void ChangePerson::Person2() {
    numPers = 1;
    world().Service<engine::PreferenceStore>().SetInt(prefs::kPers, 1);
}

// Names must match exactly, case included; an unknown one changes nothing and returns false.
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
