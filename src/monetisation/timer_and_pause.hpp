// The pause menu: opened by the Tab key or on request, it freezes the game (time scale 0) and
// takes the character's controls away until its resume action gives everything back.
#pragma once
#include <string_view>

#include "engine/anim/animator.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "monetisation/pending_press.hpp"

namespace game {

class TimerAndPause : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> panelMenu;
    // Frozen while paused.
    engine::Ref<engine::Animator> anim;
    // The character's controller: switched off while paused.
    engine::Ref<engine::Behaviour> Player;
    // Its pending jump is dropped on resume, so a press made before the pause does not fire.
    engine::Ref<PendingPress> isJump;

    // Opening it again while it is open changes nothing.
    void OpenPanel();
    // The menu's resume action.
    void ClosePanelMenu();
    // "OpenPanel", "ClosePanelMenu" for scene bindings.
    bool Invoke(std::string_view operation) override;

    void Update() override;

  private:
    // What the open menu switched off.
    bool _pausedPlayer = false;
    bool _pausedAnim = false;
};

}  // namespace game
