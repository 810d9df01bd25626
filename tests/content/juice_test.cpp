// The game's effects: a hit flashes the screen and shakes the camera, then both end, also in a
// paused game; coins fly to the wallet and land; nothing of it stops a tap.
#include "content/main_level/juice.hpp"

#include <gtest/gtest.h>

#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/ui/image.hpp"
#include "level_fixture.hpp"
#include "player/bita_score_strong.hpp"
#include "player/third_person_controller.hpp"

namespace {

using engine::Vec3;

// A flyer counts as shown while its rect's object is switched on; one with no rect is passed over,
// and an empty list gives false, so entries may stay in the list after landing.
bool AnyShown(const std::vector<content::Juice::Flyer>& flyers) {
    for (const auto& f : flyers)
        if (f.rect && f.rect->gameObject().activeSelf()) return true;
    return false;
}

}  // namespace

TEST(Juice, AHitFlashesAndShakesThenSettlesEvenWhilePaused) {
    level::Game g(content::kMainScene);
    g.Seconds(1);
    auto& juice = g.Only<content::Juice>();
    auto& player = g.Only<game::ThirdPersonController>();
    auto& rig = *juice.rig;
    // Read before the hit and compared exactly at the end: neither the knockback nor its effects
    // may change the balance.
    double money = g.Only<game::ManagerUI>().currentMoney;

    engine::GameObject& bat = g.world.CreateObject("RivalBat");
    // The box reaches 0.6 to each side of its centre, more than the 0.5 sideways offset, so it
    // overlaps the character.
    bat.transform().SetPosition(player.transform().position() + Vec3{0.5f, 1, 0});
    auto& box = bat.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {1.2f, 1.2f, 1.2f};
    bat.AddComponent<game::BitaScoreStrong>().scoreStrong = 5;
    g.Frames(3);
    // Without a knockback the effect checks below would mean nothing, so the test stops here.
    ASSERT_TRUE(player.isKnockbackActive);
    EXPECT_TRUE(juice.flash->gameObject().activeSelf());
    EXPECT_GT(rig.shake.Magnitude(), 0.0f);
    // Gone before the wait, so no second contact can start the effects anew.
    g.world.Destroy(bat);

    // The pause menu stops game time; the effects run on.
    g.world.time().timeScale = 0;
    // At time scale 0 only effects that run on unscaled time can finish within these 0.6 s.
    g.Seconds(0.6);
    EXPECT_FALSE(juice.flash->gameObject().activeSelf());
    // Exactly zero, as a leftover offset would keep the camera displaced.
    EXPECT_EQ(rig.shake.Magnitude(), 0.0f);
    EXPECT_EQ(g.Only<game::ManagerUI>().currentMoney, money);
}

TEST(Juice, CoinsFlyToTheWalletAndLandWithoutStoppingTaps) {
    level::Game g(content::kMainScene);
    g.Seconds(1);
    auto& juice = g.Only<content::Juice>();
    auto& player = g.Only<game::ThirdPersonController>();
    juice.CoinsToWallet(player.transform().position() + Vec3{0, 1, 0}, 5);
    juice.PopText(player.transform().position(), "+$30", {0.4f, 1, 0.4f, 1});
    juice.Flash({1, 1, 1, 0.5f});
    // Six frames are 0.1 s, early enough to catch both coins and text in flight.
    g.Frames(6);
    EXPECT_TRUE(AnyShown(juice.coins));
    EXPECT_TRUE(AnyShown(juice.texts));
    // An image left as a raycast target could take touches meant for the controls beneath it.
    for (auto* image : juice.layer->gameObject().GetComponentsInChildren<engine::Image>(true))
        EXPECT_FALSE(image->raycastTarget) << image->gameObject().name;
    g.Seconds(1.5);
    EXPECT_FALSE(AnyShown(juice.coins));
    EXPECT_FALSE(AnyShown(juice.texts));
}
