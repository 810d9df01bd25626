#include "course/run_restart.hpp"

#include "course/dead_zone.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "player/third_person_controller.hpp"

namespace game {
namespace {

// Set down just over the top, so the first step finds the ground at once.
constexpr float kLift = 0.1f;

}  // namespace

void CourseCheckpoint::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    if (RunRestart* k = keeper.get()) k->Reach(point);
}

void RunRestart::Update() {
    engine::GameObject* button = btnContinue.get();
    if (!button) return;
    // It appears when the zone's own buttons do.
    bool shown = false;
    for (const auto& ref : zones)
        if (DeadZone* z = ref.get(); z && z->isDead && z->btn1 && z->btn1->activeSelf()) shown = true;
    if (button->activeSelf() != shown) button->SetActive(shown);
}

void RunRestart::ContinueFromLast() {
    bool any = false;
    for (const auto& ref : zones) {
        DeadZone* z = ref.get();
        if (!z || !z->isDead) continue;
        any = true;
        z->StopAllRoutines();
        z->isDead = false;
        if (engine::GameObject* b = z->btn1.get()) b->SetActive(false);
        if (engine::GameObject* b = z->btn2.get()) b->SetActive(false);
        if (engine::GameObject* skin = z->playerSkin.get()) skin->SetActive(true);
    }
    ThirdPersonController* player = Player.get();
    if (!any || !player) return;
    engine::GameObject& body = player->gameObject();
    body.tag = "Player";
    // It may have fallen off a carrier it was riding.
    body.transform().SetParent(nullptr);
    body.transform().SetPosition(lastPoint + engine::Vec3{0, kLift, 0});
    player->SetEnabled(true);
    if (engine::GameObject* panel = panelGameOver.get()) panel->SetActive(false);
    if (engine::GameObject* tab = btnTab.get()) tab->SetActive(true);
    if (engine::GameObject* button = btnContinue.get()) button->SetActive(false);
}

}  // namespace game
