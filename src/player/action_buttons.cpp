#include "player/action_buttons.hpp"

#include "engine/scene/game_object.hpp"
#include "player/third_person_controller.hpp"

namespace game {

void ActionButton::Start() {
    if (ThirdPersonController* configured = Player.get())
        Player = configured->gameObject().GetComponent<ThirdPersonController>();
}

void ActionButton::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    if (ThirdPersonController* player = Player.get()) Act(*player);
}

void Button3d::Act(ThirdPersonController& player) {
    player.ButtonBuyMeme();
}

void ButtonSell::Act(ThirdPersonController& player) {
    player.ButtonMemeSell();
}

void ButtonSteal::Act(ThirdPersonController& player) {
    player.StealMeme();
}

}  // namespace game
