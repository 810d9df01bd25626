/*
 * Drives a spawner through simulated frames and checks which tier each tick clones from, when rare
 * tiers become ready, and what a festival does to the labels, the music and the spawns. Scene
 * tests fill the spawner's public fields before the first step, because the chances are normalised
 * when it starts, then advance the world and compare clone counts, timers and texts. Times are
 * picked between ticks, since a tick lands on a frame boundary and can come slightly late.
 * ChooseGroup and FormatTime are checked directly, without a world.
 */
#include "road/random_spawner.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/text.hpp"
#include "support/temp_world.hpp"

using engine::Quat;
using engine::Template;
using engine::Vec3;
using game::RandomSpawner;
using game::SpawnGroup;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// All samples are zero: the tests compare clips by pointer, so only the identity of the returned
// clip matters.
engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(44100 * 4, 0.0f));
}

// A spawner at a pose of its own, and templates that count their clones by name.
struct SpawnerScene : ::testing::Test {
    TempWorld tw;
    engine::World& world = tw.world;
    std::map<std::string, int> spawned;
    engine::GameObject& spawnerObject = world.CreateObject("Spawner");
    RandomSpawner& spawner = spawnerObject.AddComponent<RandomSpawner>();

    // The count rises when the builder runs, not when the template is made. The lambda keeps a
    // pointer to the fixture, so the template must not be instantiated after the fixture is gone.
    Template Counted(const std::string& name) {
        return Template(name, [this, name](engine::World& w) -> engine::GameObject& {
            ++spawned[name];
            return w.CreateObject(name);
        });
    }
    SpawnGroup Group(const std::string& name, float chance = 1) {
        return {{Counted(name)}, chance};
    }
    // Takes an absolute world time, while Run takes a duration: RunUntil(2.9) followed by
    // RunUntil(3.1) adds only about 0.2 s.
    void RunUntil(double t) { world.Run(t - world.time().time, kFrame); }
};

// Chances are weights divided by their tier's sum: 1, 1, 2 become 0.25, 0.25, 0.5 and a lone 4
// becomes 1. A tier summing to zero keeps its zeros instead of being divided by zero.
TEST_F(SpawnerScene, NormalisesEveryTierAtStartAndLeavesAZeroTotalAlone) {
    spawner.commonGroups = {Group("a", 1), Group("b", 1), Group("c", 2)};
    spawner.type5Groups = {Group("z", 0), Group("y", 0)};
    spawner.type7Groups = {Group("f", 4)};
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(spawner.commonGroups[0].spawnChance, 0.25f);
    EXPECT_FLOAT_EQ(spawner.commonGroups[1].spawnChance, 0.25f);
    EXPECT_FLOAT_EQ(spawner.commonGroups[2].spawnChance, 0.5f);
    EXPECT_EQ(spawner.type5Groups[0].spawnChance, 0.0f);
    EXPECT_EQ(spawner.type7Groups[0].spawnChance, 1.0f);
}

TEST(ChooseGroup, FirstRunningTotalReachingTheDrawWins) {
    std::vector<SpawnGroup> quarters{{{}, 0.25f}, {{}, 0.25f}, {{}, 0.5f}};
    std::vector<SpawnGroup> zeros{{{}, 0}, {{}, 0}};
    // Twelve equal shares add up to a little below 1 in floats.
    std::vector<SpawnGroup> twelfths(12, SpawnGroup{{}, 1});
    game::NormalizeGroupChances(twelfths);
    // A draw equal to a running total still belongs to that group: 0.25 gives group 0, and a hair
    // more gives group 1. With zero chances a draw of 0 therefore picks group 0, while 0.1 is
    // never reached and gives -1.
    struct Row {
        const std::vector<SpawnGroup>* groups;
        float r;
        int chosen;
    };
    for (Row row :
         {Row{&quarters, 0.0f, 0}, Row{&quarters, 0.25f, 0}, Row{&quarters, 0.2500001f, 1},
          Row{&quarters, 0.5f, 1}, Row{&quarters, 1.0f, 2}, Row{&zeros, 0.0f, 0},
          Row{&zeros, 0.1f, -1}, Row{&twelfths, 0.99f, 11}, Row{&twelfths, 1.0f, -1}})
        EXPECT_EQ(game::ChooseGroup(*row.groups, row.r), row.chosen) << row.r;
}

TEST_F(SpawnerScene, FirstCloneComesOneIntervalAfterStartAtTheSpawnersPose) {
    spawnerObject.transform().SetPositionAndRotation({3, 0, 4}, Quat::Euler(0, 90, 0));
    spawner.commonGroups = {Group("a")};
    RunUntil(2.9);
    EXPECT_EQ(spawned["a"], 0);
    RunUntil(3.1);
    ASSERT_EQ(spawned["a"], 1);
    engine::GameObject* clone = world.Find("a");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform().position(), (Vec3{3, 0, 4}));
    EXPECT_EQ(clone->transform().rotation(), Quat::Euler(0, 90, 0));
    EXPECT_EQ(clone->transform().parent(), nullptr);
}

// Ticks come at about 3, 6 and 9 s. Neither tier is ready at 3, so common goes first; both are
// ready by 6, where type five wins. Its timer then restarts at 4 s, so it is not ready again at 9
// and type six gets that tick.
TEST_F(SpawnerScene, BothRareTiersReadyTakeTheNextTwoTicksTypeFiveFirst) {
    spawner.commonGroups = {Group("common")};
    spawner.type5Groups = {Group("t5")};
    spawner.type6Groups = {Group("t6")};
    spawner.type5SpawnInterval = 4;
    spawner.type6SpawnInterval = 5;
    RunUntil(5.5);
    EXPECT_TRUE(spawner.type5Ready);
    EXPECT_TRUE(spawner.type6Ready);
    EXPECT_EQ(spawner.type5Timer, 0.0f);
    RunUntil(6.5);
    // Comparing the whole map also rules out unexpected clones. Reading spawned["x"] beforehand
    // would insert a zero entry and break the equality.
    EXPECT_EQ(spawned, (std::map<std::string, int>{{"common", 1}, {"t5", 1}}));
    EXPECT_FALSE(spawner.type5Ready);
    RunUntil(9.5);
    EXPECT_EQ(spawned, (std::map<std::string, int>{{"common", 1}, {"t5", 1}, {"t6", 1}}));
}

// The tier is ready at 1 s but waits for the tick at 3 s, which resets its timer to 1; half a
// second later 0.5 is left.
TEST_F(SpawnerScene, RareTimerRestartsEvenWhenTheTierClonesNothing) {
    spawner.type5SpawnInterval = 1;
    RunUntil(3.5);
    EXPECT_FALSE(spawner.type5Ready);
    // The tick lands on the first frame after 3 s, so a frame or two less has run off.
    EXPECT_NEAR(spawner.type5Timer, 0.5f, 0.05f);
}

TEST_F(SpawnerScene, FestivalFollowsTheDefaultIntervals) {
    auto& rainbow = world.CreateObject("Rainbow");
    auto& label = world.CreateObject("Label").AddComponent<engine::Text>();
    auto& music = world.CreateObject("Music").AddComponent<engine::AudioSource>();
    auto normal = Clip("normal");
    auto fest = Clip("fest");
    spawner.rainbow = &rainbow;
    spawner.festivalTimerText = &label;
    spawner.sound = &music;
    spawner.clipDefault = normal;
    spawner.clipFest = fest;
    // Half-second steps are exact in binary, so the clock hits 2400 and 3300 precisely and rows
    // can test the very frame of a switch.
    const double dt = 0.5;
    world.Step(dt);
    EXPECT_FALSE(rainbow.activeSelf());
    EXPECT_EQ(label.text, "Starts in: 39:59");
    EXPECT_EQ(music.clip, nullptr);  // the scene's music is left alone until a festival
    struct Row {
        double t;
        bool festival;
        const char* text;
    };
    // The festival starts after 2400 s and lasts 900 s, so it ends at 3300 and the next one starts
    // at 5700. Labels drop the fraction, so the last half second reads 00:00.
    for (Row row : {Row{2399.5, false, "Starts in: 00:00"}, Row{2400, true, "Ends in: 15:00"},
                    Row{3299.5, true, "Ends in: 00:00"}, Row{3300, false, "Starts in: 40:00"},
                    Row{5700, true, "Ends in: 15:00"}}) {
        world.Run(row.t - world.time().time, dt);
        EXPECT_EQ(spawner.isFestivalActive, row.festival) << row.t;
        EXPECT_EQ(rainbow.activeSelf(), row.festival) << row.t;
        EXPECT_EQ(label.text, row.text) << row.t;
        EXPECT_EQ(music.clip, row.festival ? fest : row.t < 2400 ? nullptr : normal) << row.t;
        // Each switch restarts the source on its new clip.
        if (row.t == 2400 || row.t == 3300) {
            EXPECT_TRUE(music.isPlaying()) << row.t;
        }
    }
}

TEST_F(SpawnerScene, FestivalMusicOnlyPlaysThroughAnEnabledSource) {
    auto& music = world.CreateObject("Music").AddComponent<engine::AudioSource>();
    music.SetEnabled(false);
    auto fest = Clip("fest");
    spawner.sound = &music;
    spawner.clipFest = fest;
    spawner.festivalStartInterval = 1;
    RunUntil(1.5);
    EXPECT_EQ(music.clip, fest);
    EXPECT_FALSE(music.isPlaying());
}

// The festival begins before the first tick and its default 900 s outlasts the run, so every tick
// falls inside it.
TEST_F(SpawnerScene, FestivalTicksTakeTheFestivalTierAndARareTierWaitsThroughThem) {
    spawner.festivalStartInterval = 0.1f;
    spawner.commonGroups = {Group("common")};
    spawner.type5Groups = {Group("t5")};
    spawner.type7Groups = {Group("fest")};
    spawner.type5SpawnInterval = 0.5f;  // ready again before every tick
    RunUntil(300.5);
    EXPECT_TRUE(spawner.isFestivalActive);
    // About 100 ticks (each lands on the frame after its wait): the festival draw takes about
    // half, every other tick goes to the ready tier and none to the common one.
    EXPECT_EQ(spawned["common"], 0);
    // Being up to a frame late on each of 100 ticks costs at most about 1.7 s, less than one
    // interval, so 98 leaves room. An even draw gives about 50 each with a deviation near 5, which
    // puts 30 four deviations away.
    EXPECT_GE(spawned["fest"] + spawned["t5"], 98);
    EXPECT_GT(spawned["fest"], 30);
    EXPECT_GT(spawned["t5"], 30);
}

// An empty festival tier must not cost a tick: ten intervals of 3 s fit into 31 s, and all ten go
// to the common tier.
TEST_F(SpawnerScene, FestivalWithoutItsTierSpawnsRegularly) {
    spawner.festivalStartInterval = 0.1f;
    spawner.commonGroups = {Group("common")};
    RunUntil(31);
    EXPECT_TRUE(spawner.isFestivalActive);
    EXPECT_EQ(spawned["common"], 10);
}

// Frames still run at time scale 0, so the label is written, but no timer moves. After resuming,
// the first clone needs its full 3 s.
TEST_F(SpawnerScene, NothingCountsOrSpawnsWhilePaused) {
    auto& text5 = world.CreateObject("T5").AddComponent<engine::Text>();
    spawner.type5TimerText = &text5;
    spawner.commonGroups = {Group("a")};
    world.time().timeScale = 0;
    world.Run(20, kFrame);
    EXPECT_EQ(spawned["a"], 0);
    EXPECT_EQ(spawner.type5Timer, 300.0f);
    EXPECT_EQ(spawner.festivalTimer, 2400.0f);
    EXPECT_EQ(text5.text, "05:00");
    world.time().timeScale = 1;
    world.Run(3.1, kFrame);
    EXPECT_EQ(spawned["a"], 1);
}

// With 0.3 s left the label already reads 00:00; READY appears only once the timer has run out.
TEST_F(SpawnerScene, ReadyTierShowsReady) {
    auto& text6 = world.CreateObject("T6").AddComponent<engine::Text>();
    spawner.type6TimerText = &text6;
    spawner.type6SpawnInterval = 0.5f;
    RunUntil(0.2);
    EXPECT_EQ(text6.text, "00:00");
    RunUntil(0.6);
    EXPECT_EQ(text6.text, "READY");
}

// Seconds are cut, not rounded, and minutes run past 59 without hours: 6000 s is 100:00.
TEST(FormatTime, WholeMinutesAndSecondsZeroPadded) {
    struct Row {
        float time;
        const char* text;
    };
    for (Row row : {Row{59.9f, "00:59"}, Row{600, "10:00"}, Row{2400, "40:00"}, Row{900, "15:00"},
                    Row{6000, "100:00"}, Row{0, "00:00"}, Row{61.5f, "01:01"}})
        EXPECT_EQ(RandomSpawner::FormatTime(row.time), row.text) << row.time;
}

}  // namespace
