// What the player's base keeps across a restart beyond its memes: each meme's own slot, its
// uncollected income, and the income earned while the game was closed, by a calendar clock that
// may have been set back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/meme_object_data.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/ui/text.hpp"
#include "road/collect_money.hpp"
#include "support/house_fixture.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSavedAt = 1'800'000'000;

std::vector<engine::Template> Catalogue() {
    // 1 per second, up to 100 (the fixture's defaults).
    return {support::MemeTemplateOf({.name = "Tung", .rebirthName = "Tung"}),
            support::MemeTemplateOf({.name = "Boneca", .rebirthName = "Boneca"}),
            support::MemeTemplateOf({.name = "Brr", .rebirthName = "Brr"})};
}

MemeObjectData Record(const char* name, std::optional<int> slot, std::optional<float> income) {
    MemeObjectData d{name, {}, {}};
    d.slot = slot;
    d.collectMoney = income;
    return d;
}

struct Started {
    TempWorld t;
    support::Base base;
    engine::Ref<engine::Text> welcome;

    Started(std::vector<MemeObjectData> records, std::optional<double> savedAt, double now) {
        MemeObjectDataWrapper file;
        file.objects = std::move(records);
        file.savedAt = savedAt;
        engine::WriteFileAtomic(t.dir + "/memeObjects.json", WriteMemeObjects(file));
        t.world.Service<engine::WallClock>().Set(now);
        base = support::BuildBase(t.world, {.person = 1, .templates = Catalogue()});
        welcome = &t.world.CreateObject("Welcome").AddComponent<engine::Text>();
        welcome->gameObject().SetActive(false);
        base->txtWelcomeBack = welcome;
        t.world.Step(kFrame);
    }
    MovingObject* On(size_t slot) {
        engine::GameObject* occupant = base->OccupantOf(base.slot(slot));
        return occupant ? occupant->GetComponent<MovingObject>() : nullptr;
    }
    float Income(size_t slot) { return On(slot)->collectMoney->currentCollectMoney; }
};

TEST(BaseRestart, EachMemeComesBackOnItsOwnSlotWithItsUncollectedIncome) {
    Started s({Record("Boneca", std::nullopt, std::nullopt), Record("Tung", 3, 12), Record("Brr", 0, 40)},
              std::nullopt, kSavedAt);
    ASSERT_NE(s.On(3), nullptr);
    EXPECT_EQ(s.On(3)->nameMeme, "Tung");
    EXPECT_EQ(s.On(0)->nameMeme, "Brr");
    // A record of an older file, without a slot, takes the first one left free.
    EXPECT_EQ(s.On(1)->nameMeme, "Boneca");
    EXPECT_FLOAT_EQ(s.Income(3), 12);
    EXPECT_FLOAT_EQ(s.Income(0), 40);
    EXPECT_FLOAT_EQ(s.Income(1), 0);
    EXPECT_TRUE(s.On(3)->collectMoney->isCollecting);

    // And the file written now says the same, for the start after this one.
    s.base->SaveMemeObjects();
    auto saved = ReadMemeObjects(engine::ReadFile(s.t.dir + "/memeObjects.json").value);
    ASSERT_TRUE(saved);
    for (const MemeObjectData& r : saved->objects) {
        if (r.prefabName == "Tung") {
            EXPECT_EQ(r.slot, 3);
            EXPECT_FLOAT_EQ(r.collectMoney.value_or(-1), 12);
        }
    }
    EXPECT_DOUBLE_EQ(saved->savedAt.value_or(0), kSavedAt);
}

TEST(BaseRestart, IncomeEarnedWhileAwayByTheCalendarClock) {
    const struct {
        const char* what;
        double now;
        float tung, brr;
        const char* welcome;  // empty: not shown
    } rows[] = {
        {"half a minute away", kSavedAt + 30.9, 42, 70, "Welcome back: +$60.0"},
        {"long away: each counter stops at its limit", kSavedAt + 1e7, 100, 100, "Welcome back: +$148.0"},
        {"clock set back an hour", kSavedAt - 3600, 12, 40, ""},
        {"no time passed", kSavedAt, 12, 40, ""},
    };
    for (const auto& row : rows) {
        Started s({Record("Tung", 0, 12), Record("Brr", 1, 40)}, kSavedAt, row.now);
        EXPECT_FLOAT_EQ(s.Income(0), row.tung) << row.what;
        EXPECT_FLOAT_EQ(s.Income(1), row.brr) << row.what;
        EXPECT_EQ(s.welcome->gameObject().activeSelf(), *row.welcome != 0) << row.what;
        if (*row.welcome) {
            EXPECT_EQ(s.welcome->text, row.welcome) << row.what;
        }
        // A full counter waits for its collection.
        EXPECT_EQ(s.On(0)->collectMoney->isCollecting, row.tung < 100) << row.what;
    }
}

TEST(BaseRestart, TheWelcomeGoesAwayAfterAFewSeconds) {
    Started s({Record("Tung", 0, 0)}, kSavedAt, kSavedAt + 10);
    EXPECT_TRUE(s.welcome->gameObject().activeSelf());
    s.t.world.Run(TargetPointManager::kWelcomeSeconds + 0.5, kFrame);
    EXPECT_FALSE(s.welcome->gameObject().activeSelf());
}

TEST(BaseRestart, TheCountersAreSavedAsTheyGrow) {
    Started s({Record("Tung", 0, 0)}, kSavedAt, kSavedAt);
    s.t.world.Run(5.1, kFrame);
    auto saved = ReadMemeObjects(engine::ReadFile(s.t.dir + "/memeObjects.json").value);
    ASSERT_TRUE(saved);
    // Saved every two seconds of play: at most two seconds' worth behind the 5 earned so far.
    EXPECT_GE(saved->objects.at(0).collectMoney.value_or(-1), 3);
    EXPECT_LE(saved->objects.at(0).collectMoney.value_or(-1), 5);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(SameNameMemes, EachCountsItsOwnIncomeAndSellingOneLeavesTheOther) {
    Started s({Record("Tung", 0, 0), Record("Tung", 1, 0)}, std::nullopt, kSavedAt);
    s.t.world.Run(3.1, kFrame);
    EXPECT_FLOAT_EQ(s.Income(0), 3);
    EXPECT_FLOAT_EQ(s.Income(1), 3);
    s.On(0)->MemeSell();
    s.t.world.Run(2.05, kFrame);
    EXPECT_FLOAT_EQ(s.Income(1), 5);
    EXPECT_TRUE(s.On(1)->collectMoney->isCollecting);
    EXPECT_EQ(s.base->memesObj, std::vector<std::string>{"Tung"});
}

}  // namespace
}  // namespace game
