// The buy button's tap, handed to the shop.
#include "economy/button_name_item.hpp"

#include "economy/manager_ui.hpp"

namespace game {

void ButtonNameItem::GetName() {
    if (ManagerUI* shop = managerUI.get()) shop->ButtonBuy(summMoney, idButton, nameItem);
}

bool ButtonNameItem::Invoke(std::string_view operation) {
    if (operation != "GetName") return false;
    GetName();
    return true;
}

}  // namespace game
