// What a bot's trigger does with what it meets, through the physics world on a baked floor:
// road memes claimed, seated memes grabbed and carried home, weapon hits and their knockback,
// and one bot's swing knocking another down.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bot_scene.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/physics/physics.hpp"
#include "rivals/bot_move_ai.hpp"
#include "support/road_fixture.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using bots::Bot;
using bots::kFrame;
using engine::Vec3;

class BotContacts : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(bots::BuildLevel(world));
        playerHouse = bots::BuildHouse(world, 1, {-30, 0, -30});
        botHouse = bots::BuildHouse(world, 2, {30, 0, -30});
        islandHouse = bots::BuildHouse(world, 2, bots::kIsland);
        world.Step(kFrame);
    }

    // A bot standing on the player's first slot, which holds a meme: it grabs it at once.
    // With `homeOnIsland` no path leads home, so it stays where it grabbed.
    Bot CarryingBot(bool homeOnIsland = false, bots::BotSpec spec = {}) {
        MovingObject& meme = bots::SeatedMeme(world, tung, playerHouse);
        spec.at = meme.transform().position();
        spec.house = homeOnIsland ? &islandHouse->transform() : &botHouse->transform();
        Bot bot = bots::BuildBot(world, spec);
        world.Run(0.1);
        EXPECT_TRUE(bot->isSteal);
        return bot;
    }

    // A weapon's hit volume, a 1 m trigger box.
    engine::GameObject& Weapon(Vec3 at, float strength) {
        engine::GameObject& go = world.CreateObject("Bat");
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().isTrigger = true;
        go.AddComponent<BitaScoreStrong>().scoreStrong = strength;
        return go;
    }

    int HitSounds() {
        return static_cast<int>(world.Service<engine::AudioMixer>().CountPlays("Hit"));
    }

    TempWorld tw;
    engine::World& world = tw.world;
    engine::Template tung = support::MemeTemplateOf({});
    support::Base playerHouse, botHouse, islandHouse;
};

TEST_F(BotContacts, ClaimsAboutOneRoadMemeInSevenAlsoWhileCarrying) {
    // Memes on a layer of their own that ignores itself, so hundreds can stand in one place.
    world.SetLayerName(8, "Crowd");
    world.Service<engine::Physics>().IgnoreLayerCollision(8, 8);
    for (bool carrying : {false, true}) {
        SCOPED_TRACE(carrying ? "carrying" : "free");
        Bot bot = carrying ? CarryingBot(true, {.triggerRadius = 2})
                           : bots::BuildBot(world, {.at = {0, 0, 0},
                                                    .house = &islandHouse->transform(),
                                                    .triggerRadius = 2});
        world.Run(1.0);
        const int n = 700;
        std::vector<MovingObject*> memes;
        for (int i = 0; i < n; ++i) {
            MovingObject& m = support::SpawnMeme(world, tung, bot.position() + Vec3{0, 0.6f, 0});
            m.gameObject().layer = 8;
            m.moveSpeed = 0;
            memes.push_back(&m);
        }
        world.Run(0.05);
        int claimed = 0;
        for (MovingObject* m : memes) {
            if (m->gameObject().tag == MovingObject::kTagRoad) continue;
            ++claimed;
            EXPECT_EQ(m->gameObject().tag, MovingObject::kTagTransit);
            EXPECT_EQ(m->numPersonMeme, 2);
            EXPECT_EQ(m->target.get(), &islandHouse->transform());
        }
        // 100 expected; the bounds are three standard deviations.
        EXPECT_GT(claimed, 72);
        EXPECT_LT(claimed, 128);
        EXPECT_EQ(bot->isSteal, carrying);
        for (MovingObject* m : memes) world.Destroy(m->gameObject());
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

TEST_F(BotContacts, AClaimedRoadMemeWalksToTheBotsHouseAndSitsOnAFreeSlot) {
    Bot bot = bots::BuildBot(world, {.at = {0, 0, 0}, .house = &botHouse->transform()});
    world.Run(1.0);
    MovingObject& meme = support::SpawnMeme(world, tung, bot.position() + Vec3{0, 0.6f, 0});
    meme.moveSpeed = 0;
    // Out of the trigger and in again until the one-in-seven draw claims it.
    for (int contact = 0; contact < 200 && meme.gameObject().tag == MovingObject::kTagRoad;
         ++contact) {
        meme.gameObject().SetActive(false);
        world.Run(0.05);
        meme.gameObject().SetActive(true);
        world.Run(0.05);
    }
    ASSERT_EQ(meme.gameObject().tag, MovingObject::kTagTransit);
    meme.moveSpeed = 5;
    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return meme.gameObject().tag == MovingObject::kTagSeated; }, 20.0));
    EXPECT_EQ(meme.numPersonMeme, 2);
    EXPECT_EQ(meme.transform().parent(), botHouse.slot(0));
    EXPECT_EQ(botHouse->OccupantOf(botHouse.slot(0)), &meme.gameObject());
    // The bot itself carries nothing and goes on roaming.
    EXPECT_FALSE(bot->isSteal);
}

TEST_F(BotContacts, GrabsAnotherPersonsSeatedMemeAndCarriesItIntoItsOwnHouse) {
    MovingObject& meme = bots::SeatedMeme(world, tung, playerHouse);
    engine::Transform* playerSlot = meme.pointHouse.get();
    Bot bot = bots::BuildBot(world, {.at = {0, 0, 0}, .house = &botHouse->transform()});
    world.Run(1.0);
    bots::Place(bot, meme.transform().position());
    world.Run(0.05);

    ASSERT_TRUE(bot->isSteal);
    EXPECT_EQ(bot->memeSteal.get(), &meme.gameObject());
    EXPECT_EQ(meme.numStealPerson, 2);
    EXPECT_EQ(meme.gameObject().tag, MovingObject::kTagTransit);
    EXPECT_EQ(meme.transform().parent(), &bot.transform());
    EXPECT_EQ(meme.transform().localPosition(), (Vec3{0, 1.6f, 0.6f}));
    EXPECT_EQ(meme.transform().localRotation(), engine::Quat::Identity());
    EXPECT_TRUE(bot.animator->GetBool("isDrag"));
    EXPECT_EQ(bot.agent->speed, 8.0f);
    EXPECT_EQ(bot->moveSpeed, 8.0f);
    EXPECT_EQ(bot.agent->destination(), botHouse->transform().position());
    // The victim's slot stays held while the meme is on its way.
    EXPECT_TRUE(playerHouse->IsOccupied(playerSlot));

    bool jumped = false;
    ASSERT_TRUE(bots::StepUntil(
        world,
        [&] {
            jumped = jumped || bot->isJumping;
            return meme.gameObject().tag == MovingObject::kTagSeated;
        },
        20.0));
    EXPECT_FALSE(jumped);
    world.Step(kFrame);
    EXPECT_EQ(meme.numPersonMeme, 2);
    EXPECT_EQ(meme.transform().parent(), botHouse.slot(0));
    EXPECT_FALSE(playerHouse->IsOccupied(playerSlot));
    EXPECT_TRUE(playerHouse->objectsMeme.empty());
    EXPECT_FALSE(bot->isSteal);
    EXPECT_FALSE(bot.animator->GetBool("isDrag"));
    EXPECT_EQ(bot.agent->speed, 10.0f);
    EXPECT_EQ(bot->moveSpeed, 10.0f);
}

TEST_F(BotContacts, NeverGrabsItsOwnMemeNorASecondOneWhileCarrying) {
    struct Case {
        const char* name;
        bool carrying;
        bool ownHouse;
    };
    const Case cases[] = {{"its own house's meme", false, true},
                          {"a second meme while carrying", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot = c.carrying
                      ? CarryingBot(true)
                      : bots::BuildBot(world, {.at = {0, 0, 0}, .house = &botHouse->transform()});
        engine::GameObject* first = bot->memeSteal.get();
        world.Run(1.0);
        MovingObject& other = bots::SeatedMeme(world, tung, c.ownHouse ? botHouse : playerHouse);
        bots::Place(bot, other.transform().position());
        world.Run(0.2);
        EXPECT_EQ(other.gameObject().tag, MovingObject::kTagSeated);
        EXPECT_EQ(other.transform().parent(), other.pointHouse.get());
        EXPECT_EQ(bot->isSteal, c.carrying);
        EXPECT_EQ(bot->memeSteal.get(), first);
        world.Destroy(other.gameObject());
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

TEST_F(BotContacts, AHitWhileCarryingSendsTheMemeBackAndKnocksTheBotAwayForThreePlusThreeSeconds) {
    Bot bot = CarryingBot();
    MovingObject& meme = *bot->memeSteal->GetComponent<MovingObject>();
    engine::Transform* slot = meme.pointHouse.get();
    const Vec3 destination = bot.agent->destination();
    world.Run(0.5);
    const Vec3 before = bot.position();
    // From the bot's -x side and half a metre up: the push is the flat part of the unit
    // direction, not renormalised.
    const Vec3 bat = before + Vec3{-1, 0.5f, 0};
    Weapon(bat, 4.0f);
    // A frame long enough for a physics step: the hit comes before the bot walks on.
    world.Step(0.02);
    ASSERT_TRUE(bot->isKnockbackActive);
    const double hitAt = world.time().time;

    EXPECT_FALSE(bot->isSteal);
    EXPECT_FALSE(bot->memeSteal);
    EXPECT_EQ(bot.agent->speed, 10.0f);
    EXPECT_EQ(bot->moveSpeed, 10.0f);
    EXPECT_TRUE(bot.Fired("Fall"));
    EXPECT_FALSE(bot.animator->GetBool("isDrag"));
    EXPECT_EQ(HitSounds(), 1);
    EXPECT_EQ(meme.gameObject().tag, MovingObject::kTagSeated);
    EXPECT_EQ(meme.transform().parent(), slot);
    EXPECT_EQ(meme.transform().position(), slot->position());
    EXPECT_EQ(playerHouse->OccupantOf(slot), &meme.gameObject());

    // During the knockback nothing that enters counts: not a meme to grab, not another weapon.
    world.Run(1.0);
    MovingObject& bait = bots::SeatedMeme(world, tung, playerHouse);
    bait.transform().SetPosition(bot.position());
    Weapon(bot.position() + Vec3{0, 0, -1}, 50.0f);
    world.Run(0.1);
    EXPECT_EQ(bait.gameObject().tag, MovingObject::kTagSeated);
    EXPECT_EQ(HitSounds(), 1);

    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return hitAt + 3.0 <= world.time().time; }, 3.0));
    Vec3 flat = (before - bat).Normalized();
    flat.y = 0;
    const Vec3 pushed = bot.position() - before;
    EXPECT_NEAR(pushed.x, flat.x * 4.0f * 1.5f, 0.1f);
    EXPECT_NEAR(pushed.z, 0.0f, 0.05f);

    // Three more seconds standing, then up again towards where it was going.
    const Vec3 fallen = bot.position();
    ASSERT_TRUE(bots::StepUntil(
        world,
        [&] {
            if (!bot->isKnockbackActive) return true;
            EXPECT_LT(Vec3::Distance(bot.position(), fallen), 1e-4f);
            return false;
        },
        3.5));
    EXPECT_NEAR(world.time().time - hitAt, 6.0, 3 * kFrame);
    EXPECT_TRUE(bot.Fired("Idle"));
    EXPECT_FALSE(bot.agent->isStopped());
    EXPECT_EQ(bot.agent->destination(), destination);
    // Its first jump is still due (it grabbed before its first frame step), then it walks on.
    world.Run(1.5);
    EXPECT_GT(bot.agent->velocity().Magnitude(), 1.0f);
    EXPECT_EQ(bot.agent->speed, 10.0f);
}

TEST_F(BotContacts, AWeaponAtTheBotsOwnPositionGivesTheWholeKnockbackWithoutAPush) {
    Bot bot = bots::BuildBot(world, {.at = {0, 0, 0}, .house = &botHouse->transform()});
    world.Run(1.0);
    const Vec3 at = bot.position();
    Weapon(at, 8.0f);
    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return bot->isKnockbackActive; }, 0.1));
    const double hitAt = world.time().time;
    EXPECT_TRUE(bot.Fired("Fall"));
    EXPECT_TRUE(bot.agent->isStopped());
    ASSERT_TRUE(bots::StepUntil(
        world,
        [&] {
            EXPECT_LT(Vec3::Distance(bot.position(), at), 1e-4f);
            return !bot->isKnockbackActive;
        },
        7.0));
    EXPECT_NEAR(world.time().time - hitAt, 6.0, 3 * kFrame);
    EXPECT_TRUE(bot.Fired("Idle"));
}

TEST_F(BotContacts, AKnockbackOffTheFloorEndsBackOnTheMeshOrAtTheButton) {
    struct Case {
        const char* name;
        float force;
        bool nearMesh;
    };
    // From x = 48 the push carries force x 1.5 along +x; the mesh ends half a metre in from
    // the floor's edge at 50.
    const Case cases[] = {{"within two units", 2.0f, true}, {"far off", 6.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot = bots::BuildBot(
            world, {.at = {48, 0, 0}, .button = {10, 0, 10}, .house = &botHouse->transform()});
        world.Run(1.0);
        engine::GameObject& bat = Weapon(bot.position() + Vec3{-1, 0, 0}, c.force);
        ASSERT_TRUE(bots::StepUntil(
            world, [&] { return bot->isKnockbackActive; }, 0.1));
        world.Run(3.0);
        EXPECT_FALSE(bot.agent->isOnNavMesh());
        ASSERT_TRUE(bots::StepUntil(
            world, [&] { return !bot->isKnockbackActive; }, 3.5));
        world.Step(kFrame);
        EXPECT_TRUE(bot.agent->isOnNavMesh());
        EXPECT_FALSE(bot.agent->isStopped());
        if (c.nearMesh) {
            EXPECT_NEAR(bot.position().x, bots::kFloorHalf - 0.5f, 0.3f);
        } else {
            EXPECT_LT(Vec3::Distance(bot.position(), bot.button->position()), 0.2f);
        }
        world.Destroy(bat);
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

TEST_F(BotContacts, TouchingAnotherBotSwingsAboutOnceInFourButNeverWhileCarrying) {
    for (bool carrying : {false, true}) {
        SCOPED_TRACE(carrying ? "carrying" : "free");
        Bot bot =
            carrying ? CarryingBot(true)
                     : bots::BuildBot(world, {.at = {0, 0, 0}, .house = &islandHouse->transform()});
        world.Run(1.0);
        // Another bot's body, tall enough to meet the bot mid-jump too.
        engine::GameObject& other = world.CreateObject("OtherBot");
        other.tag = "Bot";
        auto& box = other.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {1, 6, 1};
        const int contacts = 400;
        int swings = 0;
        for (int i = 0; i < contacts; ++i) {
            other.transform().SetPosition(bot.position());
            world.Step(0.025);
            if (bot.Fired("Attack")) ++swings;
            other.transform().SetPosition(bot.position() + Vec3{0, 0, 10});
            world.Step(0.025);
        }
        if (carrying) {
            EXPECT_EQ(swings, 0);
        } else {
            // 100 expected; the bounds are three standard deviations.
            EXPECT_GT(swings, 74);
            EXPECT_LT(swings, 126);
        }
        world.Destroy(other);
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

TEST_F(BotContacts, ABotsSwingKnocksDownTheBotInFrontAndItsCarriedMemeGoesHome) {
    // The victim carries a meme and stands still; it has no weapon of its own.
    Bot victim = CarryingBot(true, {.person = 3, .attackState = true, .swords = 0});
    victim.agent->ResetPath();
    MovingObject& meme = *victim->memeSteal->GetComponent<MovingObject>();
    engine::Transform* slot = meme.pointHouse.get();
    Bot attacker = bots::BuildBot(world, {.person = 4,
                                          .at = victim.position() + Vec3{0, 0, -1.8f},
                                          .house = &islandHouse->transform(),
                                          .attackState = true,
                                          .swordStrength = 10.0f});
    world.Run(1.0);
    // A jump would lift the weapon and tilt the push.
    attacker->jumpTimer = 1e9f;

    // Step back and in again until the attacker's one-in-four draw starts a swing.
    const Vec3 front = victim.position() + Vec3{0, 0, -1.8f};
    auto swinging = [&] {
        return attacker.animator->GetCurrentAnimatorStateInfo().IsName("Attack");
    };
    for (int i = 0; i < 100 && !swinging(); ++i) {
        bots::Place(attacker, front + Vec3{0, 0, -6});
        world.Run(0.05);
        bots::Place(attacker, front);
        world.Run(0.05);
    }
    ASSERT_TRUE(swinging());
    const Vec3 before = victim.position();
    const Vec3 sword = attacker->colBat->transform().position();
    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return victim->isKnockbackActive; }, 1.0));
    EXPECT_TRUE(attacker->colBat->enabled());

    EXPECT_EQ(meme.gameObject().tag, MovingObject::kTagSeated);
    EXPECT_EQ(meme.transform().parent(), slot);
    EXPECT_FALSE(victim->isSteal);
    EXPECT_FALSE(attacker->isKnockbackActive);

    // The swing's end switches the weapon off again.
    world.Run(1.0);
    EXPECT_FALSE(attacker->colBat->enabled());
    world.Run(2.5);
    Vec3 flat = (before - sword).Normalized();
    flat.y = 0;
    const Vec3 pushed = victim.position() - before;
    EXPECT_NEAR(pushed.z, flat.z * 10.0f * 1.5f, 0.25f);
    EXPECT_NEAR(pushed.x, 0.0f, 0.05f);
}

}  // namespace
}  // namespace game
