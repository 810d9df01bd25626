// A shop buy button: its tap asks the shop to sell the item it names, at its price.
#pragma once
#include <string>
#include <string_view>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class ManagerUI;

class ButtonNameItem : public engine::Behaviour {
  public:
    engine::Ref<ManagerUI> managerUI;
    // The price.
    float summMoney = 0.0f;
    // This buy control's index among the shop's buy controls.
    int idButton = 0;
    // The item's save key, one of the shop item keys.
    std::string nameItem;

    // Bound to the button's tap.
    void GetName();
    // "GetName", for scene bindings by name.
    bool Invoke(std::string_view operation) override;
};

}  // namespace game
