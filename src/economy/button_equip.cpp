// The equip button's tap: a toggle between equipping its item and unequipping it.
#include "economy/button_equip.hpp"

#include "economy/manager_ui.hpp"

namespace game {

void ButtonEquip::GetItem() {
    ManagerUI* shop = managerUI.get();
    if (!shop) return;
    if (isItem) {
        shop->ButtonDrop();
        isItem = false;
    } else {
        shop->ButtonEquip(numItem, isTypeItem, this);
        isItem = true;
    }
}

bool ButtonEquip::Invoke(std::string_view operation) {
    if (operation != "GetItem") return false;
    GetItem();
    return true;
}

}  // namespace game
