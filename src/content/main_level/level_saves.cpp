// The main level's save dialogs: the confirmation before progress is reset, and the notice that
// tells the player when progress is not being kept.
#include "content/kit/ui_kit.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "persistence/save_notice.hpp"

namespace content {

using engine::TextAnchor;

// The player's base and the HUD's panel layer are dereferenced without a check, so both must exist
// before this call.
void AddSaveDialogs(MainLevel& level) {
    engine::World& world = level.world;
    game::TargetPointManager& base = *level.playerHouse.base;
    // The button callbacks hold this reference rather than a raw pointer and test it on each
    // press, so a press with no manager behind it does nothing.
    engine::Ref<game::TargetPointManager> home(&base);
    // Closing the card takes the same path as KEEP, so leaving the dialog by its close control
    // counts as a refusal.
    CardPanel confirm = MakeCardPanel(world, *level.hud.panels, "ResetConfirm", "RESET PROGRESS?", {600, 460}, [home] {
        if (auto* h = home.get()) h->CancelReset();
    });
    auto& question = UiRect(world, "Question", *confirm.card, {.offset = {0, 40}, .size = {540, 150}});
    UiText(world, question.transform(), "All memes, money, rebirths, items and skins will be lost.", 30,
           TextAnchor::MiddleCenter, engine::Color::White());
    // The two answers are pinned to opposite bottom corners. On the 600 wide card they cover 30 to
    // 280 and 320 to 570, which leaves 40 between them against mistaken taps.
    UiButton(world, "ResetYes", *confirm.card,
             {.anchor = {0, 0}, .pivot = {0, 0}, .offset = {30, 30}, .size = {250, 90}}, {0.8f, 0.2f, 0.2f, 1},
             "RESET", 40, [home] {
                 if (auto* h = home.get()) h->ConfirmReset();
             });
    UiButton(world, "ResetNo", *confirm.card,
             {.anchor = {1, 0}, .pivot = {1, 0}, .offset = {-30, 30}, .size = {250, 90}}, {0.3f, 0.6f, 0.35f, 1},
             "KEEP", 40, [home] {
                 if (auto* h = home.get()) h->CancelReset();
             });
    base.panelConfirmReset = confirm.root;

    auto& welcome = UiRect(world, "WelcomeBack", *level.hud.panels,
                           {.anchor = {0.5f, 0.5f}, .pivot = {0.5f, 0.5f}, .offset = {0, 200}, .size = {640, 90}});
    // The manager receives the label itself and fills it in later; until then it is empty and its
    // object is inactive.
    base.txtWelcomeBack = &UiText(world, welcome.transform(), "", 44, TextAnchor::MiddleCenter, kMoneyGold);
    base.txtWelcomeBack->gameObject().SetActive(false);

    auto& strip = UiRect(world, "SaveNotice", *level.hud.panels,
                         {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -150}, .size = {680, 60}});
    // Unlike the welcome line, the strip stays active, and only its empty text keeps it unseen at
    // first.
    auto& notice = strip.gameObject().AddComponent<game::SaveNotice>();
    notice.text = &UiText(world, strip.transform(), "", 28, TextAnchor::MiddleCenter, {1, 0.6f, 0.5f, 1});
}

}  // namespace content
