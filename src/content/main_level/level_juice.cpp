// The main level's effects: a puff where the player buys, sells or steals, coins flying from a
// collected meme to the wallet, and a red flash with a shake when the player is hit.
#include "content/main_level/juice.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "economy/sbor_money.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "player/third_person_controller.hpp"

namespace content {

namespace {

using Deed = game::ThirdPersonController::Deed;

constexpr engine::Color kCoinGold{1.0f, 0.82f, 0.2f, 1};
constexpr engine::Color kHitRed{0.9f, 0.1f, 0.1f, 0.35f};

// The coin beside the balance, where flying coins land.
engine::RectTransform* WalletCoin(const Hud& hud) {
    engine::Transform* value = hud.money ? hud.money->transform().parent() : nullptr;
    engine::Transform* panel = value ? value->parent() : nullptr;
    engine::Transform* coin = panel ? panel->Find("Coin") : nullptr;
    return coin ? coin->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void AddJuice(MainLevel& level) {
    engine::World& world = level.world;
    Juice& juice =
        BuildJuice(world, {.canvas = level.hud.canvas ? &level.hud.canvas->transform() : nullptr,
                           .wallet = WalletCoin(level.hud),
                           .rig = level.rig,
                           .sound = level.sound});
    engine::Ref<Juice> kit(&juice);
    if (auto* player = level.player.controller)
        player->onDeed.push_back([kit](Deed deed, engine::Vec3 where) {
            Juice* j = kit.get();
            if (!j) return;
            if (deed == Deed::Hit) {
                j->Flash(kHitRed);
                j->Shake(0.22f, 0.35f);
            } else {
                j->Puff(where);
            }
        });
    if (auto* collector = level.player.collector)
        collector->onCollected.push_back([kit](double amount, engine::Vec3 from) {
            Juice* j = kit.get();
            if (!j || !(amount > 0)) return;
            j->Burst(from + engine::Vec3{0, 1.2f, 0}, kCoinGold);
            // More coins for a fuller counter, a handful at most.
            j->CoinsToWallet(from + engine::Vec3{0, 1.2f, 0}, amount >= 100  ? 8
                                                              : amount >= 10 ? 5
                                                                             : 3);
        });
}

}  // namespace content
