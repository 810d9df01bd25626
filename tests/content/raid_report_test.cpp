// The main level's rivals summary counts what happened: an entry into a locked house, a theft
// behind a shut door, and the time the player's door was locked.
#include "content/main_level/raid_report.hpp"

#include <gtest/gtest.h>

#include "content/main_level/level_main.hpp"
#include "economy/target_point_manager.hpp"
#include "level_fixture.hpp"
#include "player/third_person_controller.hpp"
#include "player_base.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"
#include "road/moving_object.hpp"

using engine::Vec3;

namespace {

// The level after its first frames, its bots held still, and its report kept from printing.
content::RaidReport& StillBotsReport(level::Game& g) {
    g.Frames(2);
    for (game::BotMoveAI* ai : g.world.FindObjectsOfType<game::BotMoveAI>()) {
        // Turning the component off and ending the routines it has already started are separate
        // calls, and the tests need both so that no bot grabs or steals a meme of its own accord.
        ai->SetEnabled(false);
        ai->StopAllRoutines();
    }
    auto& report = g.Only<content::RaidReport>();
    report.printAtEnd = false;
    return report;
}

}  // namespace

TEST(RaidReport, CountsAnEntryAndATheftBehindAShutDoorAndThePlayersLockedTime) {
    level::Game g(content::kMainScene);
    auto& report = StillBotsReport(g);
    game::ButtonHouse *rivalDoor = nullptr, *ownDoor = nullptr;
    for (auto* b : g.world.FindObjectsOfType<game::ButtonHouse>()) {
        // Doors and houses are separate objects tied together by number: 1 is the player's, 3 the
        // rival's used here.
        if (b->numPerson == 3) rivalDoor = b;
        if (b->numPerson == 1) ownDoor = b;
    }
    game::TargetPointManager* rival = nullptr;
    for (auto* b : g.world.FindObjectsOfType<game::TargetPointManager>())
        if (b->numHousePerson == 3) rival = b;
    // Covers the pointers that the searches above may have left null, and the front() call below,
    // which needs at least one meme in the house.
    ASSERT_TRUE(rivalDoor && ownDoor && rival && !rival->objectsMeme.empty());

    rivalDoor->CloseDoor();
    // The player's locked time starts here, so each frame run from this line on counts towards the
    // total checked at the end.
    ownDoor->CloseDoor();
    auto& player = *g.world.FindObjectOfType<game::ThirdPersonController>();
    // The point is given in the house's own space, so it lands in the same spot of the house
    // whichever way the house faces. The frames after it let the entry be noticed before the
    // theft.
    player.transform().SetPosition(rival->transform().TransformPoint({0, 0.05f, 9}));
    g.Frames(2);
    auto& meme = *rival->objectsMeme.front()->GetComponent<game::MovingObject>();
    // A second move within the same house. The entry count must stay at 1.
    player.transform().SetPosition(meme.transform().position() + Vec3{0, 0.05f, 1.2f});
    g.Frames(2);
    // Picks the meme directly instead of through the game's own selection. The theft takes effect
    // within the call, as isSteal is checked before another frame runs.
    player.objMeme = meme;
    player.StealMeme();
    ASSERT_TRUE(player.isSteal);
    g.Seconds(1.0);

    EXPECT_EQ(report.lockedEntries[3], 1);
    EXPECT_EQ(report.totalLockedEntries(), 1);
    // Steals are indexed by the house that loses the meme, not by the thief: the player took it
    // from house 3, so entry 3 rises and entry 1 stays at 0.
    EXPECT_EQ(report.steals[3], 1);
    EXPECT_EQ(report.stealsWhileLocked[3], 1);
    EXPECT_EQ(report.steals[1], 0);
    // After the door shut came two runs of 2 frames and one of 1.0 second, hence 1.0 plus 4
    // frames.
    EXPECT_NEAR(report.playerLockedSeconds, 1.0 + 4 * level::kFrame, 0.05);
    const std::string summary = report.Summary();
    EXPECT_NE(summary.find("house 3: steals 1, while locked 1, locked entries 1"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("entries into locked houses 1"), std::string::npos) << summary;
}

TEST(RaidReport, CountsRoadGrabsByRivalsButNotThePlayersBuys) {
    level::Game g(content::kMainScene);
    auto& report = StillBotsReport(g);
    game::TargetPointManager *rival = nullptr, *own = nullptr;
    for (auto* b : g.world.FindObjectsOfType<game::TargetPointManager>()) {
        if (b->numHousePerson == 3) rival = b;
        if (b->isPlayerHouse()) own = b;
    }
    ASSERT_TRUE(rival && own);
    // All three are clones of one template, so the house that claims them is the only thing that
    // sets them apart.
    auto* first = level::StillRoadMeme(g, "Tung");
    auto* second = level::StillRoadMeme(g, "Tung");
    auto* bought = level::StillRoadMeme(g, "Tung");
    ASSERT_TRUE(first && second && bought);
    g.Frames(1);
    // Taken after a frame with the three memes on the road, so that the test measures only the
    // change its own claims make.
    const int before = report.roadGrabs;

    // Two claims in the same frame both count; the player's buy does not.
    first->MoveTarget(&rival->transform(), 3);
    second->MoveTarget(&rival->transform(), 3);
    bought->MoveTarget(&own->transform(), 1);
    g.Frames(1);
    // Three claims were made, two for house 3 and one for house 1, so the count rises by 2.
    EXPECT_EQ(report.roadGrabs, before + 2);
    // Nor does a meme that leaves the road for good.
    g.world.Destroy(first->gameObject());
    g.Frames(2);
    EXPECT_EQ(report.roadGrabs, before + 2);
    // A meme taken from the road belongs to no house yet, so it must not appear among the steals
    // either.
    EXPECT_EQ(report.steals[3], 0);
    EXPECT_EQ(report.steals[1], 0);
}
