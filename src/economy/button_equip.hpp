// A shop equip button: its tap hands the bought item to the character, or, when this button's
// item is the one equipped, unequips it.
#pragma once
#include <string_view>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class ManagerUI;

class ButtonEquip : public engine::Behaviour {
  public:
    engine::Ref<ManagerUI> managerUI;
    // Index into the shop's equip labels and into the character's hand-held items.
    int numItem = 0;
    // What holding the item does, as the character's hand operations read it (0 to 3).
    int isTypeItem = 0;
    // This button's item is equipped; cleared by the shop when another one is.
    bool isItem = false;

    // Bound to the button's tap.
    void GetItem();
    // "GetItem", for scene bindings by name.
    bool Invoke(std::string_view operation) override;
};

}  // namespace game
