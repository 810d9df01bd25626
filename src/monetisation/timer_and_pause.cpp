// Pause and resume: the character and its animator stop with their components, everything on
// scaled time stops with the time scale.
#include "monetisation/timer_and_pause.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "monetisation/ads_manager.hpp"

namespace game {

void TimerAndPause::Update() {
    if (!world().Service<engine::Input>().GetKeyDown(engine::Key::Tab)) return;
    // The interstitial holds the pause itself and gives the time back when it closes; a menu
    // opened under it would be resumed by that close.
    AdsManager* ads = AdsManager::Instance(world());
    if (ads && ads->isPausedForInterstitial()) return;
    OpenPanel();
}

void TimerAndPause::OpenPanel() {
    if (engine::GameObject* panel = panelMenu.get()) panel->SetActive(true);
    // Only what the pause itself switches off is switched on again by the resume: a dead
    // player's controller stays off.
    if (engine::Animator* animator = anim.get(); animator && animator->enabled()) {
        animator->SetEnabled(false);
        _pausedAnim = true;
    }
    if (engine::Behaviour* player = Player.get(); player && player->enabled()) {
        player->SetEnabled(false);
        _pausedPlayer = true;
    }
    world().time().timeScale = 0.0f;
}

void TimerAndPause::ClosePanelMenu() {
    if (PendingPress* inputs = isJump.get()) inputs->DropPendingPress();
    if (engine::GameObject* panel = panelMenu.get()) panel->SetActive(false);
    if (engine::Behaviour* player = Player.get(); player && _pausedPlayer)
        player->SetEnabled(true);
    if (engine::Animator* animator = anim.get(); animator && _pausedAnim)
        animator->SetEnabled(true);
    _pausedPlayer = _pausedAnim = false;
    world().time().timeScale = 1.0f;
}

bool TimerAndPause::Invoke(std::string_view operation) {
    if (operation == "OpenPanel")
        OpenPanel();
    else if (operation == "ClosePanelMenu")
        ClosePanelMenu();
    else
        return false;
    return true;
}

}  // namespace game
