// The house door button: the lock countdown and its text, opening and closing, the press rules
// through the physics world, the random warnings, and a bot that runs to its button.
#include "rivals/button_house.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bot_scene.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/ui/text.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using bots::Bot;
using bots::kFrame;
using engine::Vec3;

constexpr Vec3 kButtonAt{0, 0, -20};

class DoorButton : public ::testing::Test {
  protected:
    struct Door {
        engine::Ref<ButtonHouse> button;
        engine::Ref<engine::GameObject> door;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::AudioSource> sound;
        ButtonHouse* operator->() const { return button.get(); }
    };

    // A button with a 2 m trigger box at kButtonAt, its door and its timer text "scene".
    Door BuildDoor(int person, float timerCurrent, BotMoveAI* bot = nullptr) {
        world.BeginBuild();
        Door out;
        engine::GameObject& go = world.CreateObject("Button" + std::to_string(person));
        go.transform().SetPosition(kButtonAt);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        out.sound = go.AddComponent<engine::AudioSource>();
        auto& button = go.AddComponent<ButtonHouse>();
        out.button = button;
        button.numPerson = person;
        button.timerCurrent = timerCurrent;
        button.targetBot = bot;
        button.sound = out.sound;
        button.clipButton =
            std::make_shared<engine::AudioClip>("Button", std::vector<float>(441, 0.0f));
        out.door = world.CreateObject("Door", &go.transform());
        button.door = out.door;
        out.text = world.CreateObject("Timer").AddComponent<engine::Text>("scene");
        button.timerText = out.text;
        world.EndBuild();
        return out;
    }

    // A bot that only serves as the warning's receiver: without an agent it does nothing.
    BotMoveAI& IdleBot() {
        return *bots::BuildBot(world, {.at = {30, 0, 30}, .withAgent = false}).ai.get();
    }

    // A collider tagged `tag`, away from the button.
    engine::GameObject& Visitor(const char* tag) {
        engine::GameObject& go = world.CreateObject(tag);
        go.tag = tag;
        go.transform().SetPosition(kButtonAt + Vec3{0, 0, 10});
        go.AddComponent<engine::SphereCollider>().isTrigger = true;
        return go;
    }

    int ButtonSounds() {
        return static_cast<int>(world.Service<engine::AudioMixer>().CountPlays("Button"));
    }

    TempWorld tw;
    engine::World& world = tw.world;
};

TEST_F(DoorButton, CountdownShowsTheCeilingOfTheRemainingSecondsThenOpensAndWarns) {
    struct Case {
        float lock;
        double frame;
        int frames;
        const char* shown;
    };
    const Case cases[] = {
        {60.0f, 0.8, 1, "60"},  // 59.2 left
        {3.0f, 0.25, 1, "3"},
        {3.0f, 0.25, 4, "2"},
        {3.0f, 0.25, 8, "1"},
        {3.0f, 0.25, 12, "0"},
        // A long frame past zero shows a negative number for that frame.
        {0.5f, 2.0, 1, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lock) + " after " + std::to_string(c.frames));
        BotMoveAI& bot = IdleBot();
        Door door = BuildDoor(2, c.lock, &bot);
        for (int i = 0; i < c.frames; ++i) world.Step(c.frame);
        EXPECT_EQ(door.text->text, c.shown);
        EXPECT_FALSE(door->isDoorOpen);
        EXPECT_TRUE(door.door->activeSelf());
        EXPECT_FALSE(bot.isDoorWarning);

        // The frame after the one that reached zero opens the door.
        while (door->currentTime > 0) world.Step(c.frame);
        world.Step(c.frame);
        EXPECT_TRUE(door->isDoorOpen);
        EXPECT_FALSE(door.door->activeSelf());
        EXPECT_TRUE(bot.isDoorWarning);
        world.Destroy(door->gameObject());
        world.Destroy(bot.gameObject());
        world.Step(kFrame);
    }
}

TEST_F(DoorButton, ANonPositiveFirstLockOpensTheDoorDuringStartUpAndLeavesTheText) {
    for (float lock : {0.0f, -1.0f}) {
        SCOPED_TRACE(lock);
        BotMoveAI& bot = IdleBot();
        Door door = BuildDoor(2, lock, &bot);
        world.Step(kFrame);
        EXPECT_TRUE(door->isDoorOpen);
        EXPECT_FALSE(door.door->activeSelf());
        EXPECT_TRUE(bot.isDoorWarning);
        EXPECT_EQ(door.text->text, "scene");
        world.Destroy(door->gameObject());
        world.Destroy(bot.gameObject());
        world.Step(kFrame);
    }
}

TEST_F(DoorButton, CloseDoorRestartsTheFullLockAndOnlyAnOpenDoorSoundsAndClearsTheWarning) {
    struct Case {
        const char* name;
        int person;
        bool open;
        bool soundEnabled;
        int sounds;
    };
    const Case cases[] = {
        {"player's open door", 1, true, true, 1},
        {"player's open door, sound off", 1, true, false, 0},
        {"player's closed door", 1, false, true, 0},
        {"rival's open door", 2, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Service<engine::AudioMixer>().ClearPlays();
        BotMoveAI& bot = IdleBot();
        // An open door's countdown has already ended.
        Door door = BuildDoor(c.person, c.open ? 0.0f : 30.0f, &bot);
        door->countdownTime = 70.5f;
        door.sound->SetEnabled(c.soundEnabled);
        world.Run(1.0);
        ASSERT_EQ(door->isDoorOpen, c.open);
        // The bot's warning is left alone by a close that finds the door closed.
        bot.isDoorWarning = true;

        door->CloseDoor();
        EXPECT_FALSE(door->isDoorOpen);
        EXPECT_TRUE(door.door->activeSelf());
        EXPECT_EQ(bot.isDoorWarning, !c.open);
        EXPECT_EQ(ButtonSounds(), c.sounds);
        // The fresh countdown takes its first step at once.
        EXPECT_FLOAT_EQ(door->currentTime, 70.5f - world.time().deltaTime);
        EXPECT_EQ(door.text->text, "71");

        world.Run(70.0);
        EXPECT_FALSE(door->isDoorOpen);
        world.Run(0.6);
        EXPECT_TRUE(door->isDoorOpen);
        world.Destroy(door->gameObject());
        world.Destroy(bot.gameObject());
        world.Step(kFrame);
    }
}

TEST_F(DoorButton, ABotStayingInTheTriggerClosesEveryDoorAndOneLeavingOnlyARivals) {
    struct Case {
        const char* name;
        int person;
        const char* tag;
        bool leaving;
        bool closes;
    };
    const Case cases[] = {
        {"bot stays, player's house", 1, "Bot", false, true},
        {"bot stays, rival's house", 2, "Bot", false, true},
        {"bot leaves, player's house", 1, "Bot", true, false},
        {"bot leaves, rival's house", 2, "Bot", true, true},
        {"player stays", 2, "Player", false, false},
        {"player leaves", 2, "Player", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Door door = BuildDoor(c.person, 1000.0f);
        engine::GameObject& visitor = Visitor(c.tag);
        world.Step(kFrame);
        if (c.leaving) {
            // In while the door is locked; it opens, and the visitor is gone before the next
            // physics step, so that step reports only its leaving.
            visitor.transform().SetPosition(kButtonAt);
            world.Run(0.1);
            ASSERT_FALSE(door->isDoorOpen);
            door->OpenDoor();
            visitor.transform().SetPosition(kButtonAt + Vec3{0, 0, 10});
        } else {
            door->OpenDoor();
            visitor.transform().SetPosition(kButtonAt);
        }
        world.Run(0.1);
        EXPECT_EQ(door->isDoorOpen, !c.closes);
        // A close restarts the full lock.
        if (c.closes) {
            EXPECT_GT(door->currentTime, 59.0f);
        }
        world.Destroy(door->gameObject());
        world.Destroy(visitor);
        world.Step(kFrame);
    }
}

TEST_F(DoorButton, RivalsWarnTheirBotEveryFortyToFortyFiveSecondsAndACloseRestartsTheWait) {
    for (int person : {1, 2}) {
        SCOPED_TRACE(person);
        BotMoveAI& bot = IdleBot();
        Door door = BuildDoor(person, 10000.0f, &bot);
        // No lock runs out during the test, so only the random warnings raise the flag.
        door->countdownTime = 10000.0f;
        const double start = world.time().time;
        std::vector<double> warnings;
        auto runWatching = [&](double seconds) {
            const double end = world.time().time + seconds;
            while (world.time().time < end) {
                world.Step(kFrame);
                if (!bot.isDoorWarning) continue;
                warnings.push_back(world.time().time);
                bot.isDoorWarning = false;
            }
        };
        runWatching(200.0);
        if (person == 1) {
            EXPECT_TRUE(warnings.empty());
        } else {
            ASSERT_GE(warnings.size(), 4u);
            double last = start;
            for (double at : warnings) {
                EXPECT_GE(at - last, 40.0 - kFrame);
                EXPECT_LE(at - last, 45.0 + 2 * kFrame);
                last = at;
            }
            // A close starts the wait over.
            runWatching(20.0);
            door->CloseDoor();
            const double closedAt = world.time().time;
            warnings.clear();
            runWatching(39.0);
            EXPECT_TRUE(warnings.empty());
            runWatching(6.5);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_GE(warnings[0] - closedAt, 40.0 - kFrame);
            // Opening warns once and stops the random ones.
            door->OpenDoor();
            ASSERT_TRUE(bot.isDoorWarning);
            bot.isDoorWarning = false;
            warnings.clear();
            runWatching(100.0);
            EXPECT_TRUE(warnings.empty());
        }
        world.Destroy(door->gameObject());
        world.Destroy(bot.gameObject());
        world.Step(kFrame);
    }
}

TEST_F(DoorButton, TheOwnerBotRunsToItsButtonWaitsThereWhileLockedAndClosesTheDoorOnOpening) {
    ASSERT_TRUE(bots::BuildLevel(world));
    Bot bot = bots::BuildBot(
        world, {.at = {20, 0, 20}, .waypoints = {{20, 0, 20}, {-20, 0, 20}}, .button = kButtonAt});
    Door door = BuildDoor(2, 5.0f, bot.ai.get());
    door->countdownTime = 60.0f;

    // The door opens after 5 s; the warned bot comes and closes it.
    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return door->isDoorOpen; }, 6.0));
    EXPECT_TRUE(bot->isDoorWarning);
    world.Step(kFrame);
    EXPECT_TRUE(bot->isWaitingAtButton);
    EXPECT_EQ(bot.agent->destination(), kButtonAt);
    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return !door->isDoorOpen; }, 30.0));
    const double closedAt = world.time().time;
    EXPECT_FALSE(bot->isDoorWarning);
    EXPECT_LT(std::hypot(bot.position().x - kButtonAt.x, bot.position().z - kButtonAt.z), 2.5f);
    world.Step(kFrame);
    EXPECT_FALSE(bot->isWaitingAtButton);
    EXPECT_FALSE(bot.agent->destination() == kButtonAt);

    // The next random warning finds the door locked: the bot waits at the button until the
    // lock runs out, and the door closes again as soon as it opens.
    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return bot->isDoorWarning; }, 46.0));
    EXPECT_GE(world.time().time - closedAt, 40.0 - kFrame);
    ASSERT_FALSE(door->isDoorOpen);
    auto flatToButton = [&] {
        return std::hypot(bot.position().x - kButtonAt.x, bot.position().z - kButtonAt.z);
    };
    ASSERT_TRUE(bots::StepUntil(
        world,
        [&] {
            if (door->isDoorOpen) return true;
            EXPECT_EQ(bot.agent->destination(), kButtonAt);
            return false;
        },
        20.0));
    EXPECT_NEAR(world.time().time - closedAt, 60.0, 2 * kFrame);
    EXPECT_LT(flatToButton(), 2.5f);
    int openFrames = 1;
    ASSERT_TRUE(bots::StepUntil(
        world,
        [&] {
            if (!door->isDoorOpen) return true;
            ++openFrames;
            return false;
        },
        1.0));
    EXPECT_LE(openFrames, 2);
    EXPECT_FALSE(bot->isDoorWarning);
    EXPECT_GT(door->currentTime, 59.0f);
}

}  // namespace
}  // namespace game
