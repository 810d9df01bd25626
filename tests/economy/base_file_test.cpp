// The player's house and damaged or nonsense saves: values clamped, a bad record dropped alone,
// a restore that writes nothing until every meme is seated, and the invariants the kill test
// checks.
#include <gtest/gtest.h>

#include "economy/invariants.hpp"
#include "economy/manager_ui.hpp"
#include "economy/player_base_scene.hpp"

namespace game {
namespace {

using namespace base_test;

// Each test seeds the saved data first, either stored settings or the meme file's text, and only
// then calls StartPlayerHouse, which builds the house and runs one frame. The outcome is read back
// from the slots, the captured log and the files in the data folder. The last test instead starts
// from a sound house, breaks its live state by hand and asks CheckEconomyInvariants what it finds.
TEST_F(PlayerBase, NonsenseSlotCountsAndStagesAreClamped) {
    const struct {
        int pointsHouse, rebirth;
        int active, stage;
    } rows[] = {{-7, 2147483647, 5, 13}, {40, -2, 13, 0}, {7, 6, 7, 6}};
    for (const auto& row : rows) {
        // A world per row: LogHas looks through all captured entries, so a shared log would let
        // the warning of the first row answer for the unclamped third one.
        TempWorld fresh;
        JsonSaveSystem::SetInt(fresh.world, "PointsHouse", row.pointsHouse);
        JsonSaveSystem::SetInt(fresh.world, "Rebirth", row.rebirth);
        Base base = StartPlayerHouse(fresh.world);
        EXPECT_EQ(base->activeCount(), row.active) << row.pointsHouse;
        EXPECT_EQ(base->rebirthStages, row.stage) << row.rebirth;
        // Slot counts are held to 5..13 and stages to 0..13. So -7 becomes 5 and 40 becomes 13,
        // both with a warning, while 7 stays 7 and must log none.
        const bool clamped = row.pointsHouse != row.active;
        EXPECT_EQ(LogHas(fresh.world, engine::LogLevel::Warning, "\"PointsHouse\""), clamped);
    }
}

TEST_F(PlayerBase, OneBadRecordIsDroppedAndTheRestAreSeated) {
    const std::string text =
        R"({"objects":[{"prefabName":"Tung"},{"prefabName":"Brr","position":"here"},{"prefabName":"Boneca"}]})";
    WriteText(MemeFile(tw.dir), text);
    Base base = StartPlayerHouse(world);
    EXPECT_EQ(UnitOn(base, 0)->nameMeme, "Tung");
    // "Boneca" was the third record but takes slot 1: a dropped record leaves no gap in the
    // seating.
    EXPECT_EQ(UnitOn(base, 1)->nameMeme, "Boneca");
    EXPECT_EQ(UnitOn(base, 2), nullptr);
    EXPECT_TRUE(LogHas(world, engine::LogLevel::Error, "record 1 (\"Brr\") has a malformed \"position\"; dropped"));
    // The text as it was is kept beside the file, so the dropped record can still be recovered
    // after the main file is rewritten without it.
    EXPECT_EQ(ReadText(MemeFile(tw.dir) + ".corrupt"), text);
    EXPECT_EQ(FileNames(tw.dir), (std::vector<std::string>{"Tung", "Boneca"}));
}

TEST_F(PlayerBase, RestoringWritesNothingUntilEveryMemeIsSeated) {
    WriteText(MemeFile(tw.dir), FileOf({"Tung", "Boneca", "Brr", "Tung"}));
    // Any write while seating would be caught here: the folder takes no new files.
    Base base;
    {
        // The guard covers just the start; it ends with this block, before the file is read for
        // comparison.
        FailingWrites full;
        base = StartPlayerHouse(world);
    }
    EXPECT_EQ(base->objectsMeme.size(), 4u);
    EXPECT_FALSE(LogHas(world, engine::LogLevel::Error, ""));
    EXPECT_TRUE(LogHas(world, engine::LogLevel::Info, "Player base: 4 of 4 saved memes restored"));
    EXPECT_EQ(ReadText(MemeFile(tw.dir)), FileOf({"Tung", "Boneca", "Brr", "Tung"}));
}

TEST_F(PlayerBase, TheInvariantCheckCatchesEachBrokenRule) {
    WriteText(MemeFile(tw.dir), FileOf({"Tung", "Brr"}));
    Base base = StartPlayerHouse(world);
    auto& wallet = world.CreateObject("Wallet").AddComponent<ManagerUI>();
    world.Step(kFrame);
    // Set after the wallet's first frame, so the check sees 50 whatever the start put there.
    wallet.currentMoney = 50;
    // The sound state reports nothing, so what is found below comes from the damage done below.
    EXPECT_TRUE(CheckEconomyInvariants(world).empty());

    wallet.currentMoney = -1;
    wallet.multiMoneyX = NAN;
    // The first meme on a second slot as well, and off the house's list.
    engine::GameObject* first = base->OccupantOf(base.slot(0));
    // Occupying slot 2 does not release slot 0, which gives one meme two slots.
    base->OccupyPoint(base.slot(2), first);
    base->objectsMeme.erase(base->objectsMeme.begin());
    // One call must report all the broken rules together, not stop at the first.
    const std::vector<std::string> broken = CheckEconomyInvariants(world);
    auto has = [&](const std::string& part) {
        for (const std::string& b : broken)
            if (b.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("balance -1")) << broken.size();
    EXPECT_TRUE(has("multiplier"));
    EXPECT_TRUE(has("occupies 2 slots"));
    EXPECT_TRUE(has("seated but not listed"));
}

}  // namespace
}  // namespace game
