// The bot brain on a baked floor: start-up draws, roaming with its arrival pauses, jumps, and
// the run to the door button, frame by frame through the real engine.
#include "rivals/bot_move_ai.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "bot_scene.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using bots::Bot;
using bots::kFrame;
using engine::Vec3;

// Linear scan over the bot's waypoints with height included. With no waypoints it returns
// INFINITY, so an upper-bound check on the result fails instead of passing by accident.
float NearestWaypoint(const Bot& bot, Vec3 p) {
    float best = INFINITY;
    for (const auto& w : bot->waypoints) best = std::min(best, Vec3::Distance(w->position(), p));
    return best;
}

// Distance on the ground plane: a point at (3, 5, 4) is 5 from the origin. Leaving y out keeps a
// jump in progress from counting as travel.
float Flat(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Gives a test its own world with the floor and island already baked before a bot is built. A
// failed bake is fatal in SetUp, so the test body does not run.
class BotBrain : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(bots::BuildLevel(world)); }

    TempWorld tw;
    // Refers into tw, so tw must stay declared above it: members are initialised in declaration
    // order.
    engine::World& world = tw.world;
    const std::vector<Vec3> corners{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
};

TEST(BotStart, DrawsSkinWithItsHairAndOneWeaponAndHeadsNearAWaypoint) {
    std::set<int> skinsSeen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is passed when the world is constructed, so this test builds a fresh world per
        // seed instead of using the fixture.
        TempWorld tw(engine::WorldSettings{.seed = seed});
        ASSERT_TRUE(bots::BuildLevel(tw.world));
        Bot bot = bots::BuildBot(
            tw.world, {.waypoints = {{10, 0, 10}, {-10, 0, -10}}, .swords = 3, .skins = 4});
        tw.world.Step(kFrame);

        auto skin = std::find(bot->skins.begin(), bot->skins.end(), bot.body->sharedMaterial);
        ASSERT_NE(skin, bot->skins.end());
        // The index links the two lists: BuildBot adds skin i and hair i in the same pass, so the
        // hair must come from the same position as the skin.
        size_t i = static_cast<size_t>(skin - bot->skins.begin());
        skinsSeen.insert(static_cast<int>(i));
        EXPECT_EQ(bot.hair->sharedMaterial, bot->skinHair[i]);

        int active = 0;
        // BuildBot leaves the weapons inactive, so one found active here was switched on by the
        // bot. The collider it keeps for swings must belong to that same weapon.
        for (const auto& sword : bot.swords) {
            if (!sword->activeSelf()) continue;
            ++active;
            EXPECT_EQ(bot->colBat.get(), sword->GetComponent<engine::Collider>());
        }
        EXPECT_EQ(active, 1);
        // Live only during a swing.
        EXPECT_FALSE(bot->colBat->enabled());

        EXPECT_EQ(bot.agent->speed, 3.5f);
        EXPECT_GE(bot->jumpCooldown, 5.0f);
        EXPECT_LE(bot->jumpCooldown, 6.0f);
        EXPECT_LE(NearestWaypoint(bot, bot.agent->destination()), 14.0f + 1e-4f);
        EXPECT_TRUE(bot.agent->hasPath() || bot.agent->pathPending());
    }
    // A draw that ignored the seed would leave one entry in the set after all twelve worlds.
    EXPECT_GT(skinsSeen.size(), 1u);
}

TEST_F(BotBrain, WithoutAnAgentTheBotDisablesItselfAndStandsStill) {
    Bot bot = bots::BuildBot(world, {.at = {5, 0, 5}, .waypoints = corners, .withAgent = false});
    world.Run(2.0);
    EXPECT_FALSE(bot->enabled());
    EXPECT_FALSE(bot->isJumping);
    EXPECT_EQ(bot.position(), (Vec3{5, 0, 5}));
    // The skin and weapon are drawn before the agent is looked for.
    EXPECT_TRUE(bot->colBat);
}

TEST_F(BotBrain, RoamsBetweenWaypointsAndEveryArrivalPauseRetargetsWithinTwoSeconds) {
    Bot bot = bots::BuildBot(world, {.waypoints = corners});
    // Set before the first frame. At 10 m/s the 40 m between neighbouring corners takes about 4 s,
    // which leaves room for the ten arrivals required below in 120 s.
    bot->moveSpeed = 10.0f;
    world.Step(kFrame);

    // Read after the first frame, so the destination chosen at start-up is not logged as a
    // retarget.
    Vec3 destination = bot.agent->destination();
    Vec3 lastVelocity = bot.agent->velocity();
    std::vector<double> retargets;
    std::vector<double> arrivals;
    bool wasArrived = false;
    const double end = world.time().time + 120.0;
    while (world.time().time < end) {
        world.Step(kFrame);
        const double now = world.time().time;
        // Speed is the velocity the frame step saw, before this frame's crowd move.
        EXPECT_NEAR(bot.animator->GetFloat("Speed"), lastVelocity.Magnitude(), 1e-5f);
        lastVelocity = bot.agent->velocity();
        if (!(bot.agent->destination() == destination)) {
            destination = bot.agent->destination();
            retargets.push_back(now);
            EXPECT_LE(NearestWaypoint(bot, destination), 14.0f + 1e-4f);
        }
        // A pending path is ruled out so that a distance read before the new path is ready cannot
        // pass for an arrival.
        bool arrived = !bot.agent->pathPending() && bot.agent->remainingDistance() < 0.1f;
        // Logs the change from travelling to arrived. Without wasArrived, a pause of 2 s would add
        // about 120 entries instead of one.
        if (arrived && !wasArrived) arrivals.push_back(now);
        wasArrived = arrived;
    }

    ASSERT_GE(arrivals.size(), 10u);
    int arrivalsWithSeveralRetargets = 0;
    for (double at : arrivals) {
        // A pause can run to about 2.03 s, so the retarget of a later arrival might fall after the
        // recording ends. Arrivals are in time order, so the rest can be skipped as well.
        if (at > end - 2.5) break;
        // The binary search relies on retargets being logged in time order. The small offset lets
        // a retarget in the arrival's own frame count as the first; the count below starts
        // strictly after it.
        auto first = std::upper_bound(retargets.begin(), retargets.end(), at - 1e-9);
        ASSERT_NE(first, retargets.end());
        // Pauses last 0, 1 or 2 whole seconds and end on the frame after.
        EXPECT_LE(*first - at, 2.0 + 2 * kFrame);
        long within = std::count_if(retargets.begin(), retargets.end(), [at](double t) {
            return t > at && t <= at + 2.0 + 2 * kFrame;
        });
        if (within >= 2) ++arrivalsWithSeveralRetargets;
    }
    // The pauses started on the frames before the first one ended each retarget the bot too.
    EXPECT_GT(arrivalsWithSeveralRetargets, 0);
}

TEST_F(BotBrain, WaypointsWithoutACompletePathLeaveTheDestinationAlone) {
    struct Case {
        const char* name;
        std::vector<Vec3> waypoints;
        bool moves;
    };
    // The island spans x from 75 to 85 while the floor ends at 50, so no walkable ground joins
    // them. The second row shows that an unreachable waypoint does not keep the bot from using a
    // reachable one.
    const Case cases[] = {{"island only", {bots::kIsland}, false},
                          {"island and a reachable corner", {bots::kIsland, {20, 0, 20}}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot = bots::BuildBot(world, {.at = {0, 0, 0}, .waypoints = c.waypoints});
        world.Run(8.0);
        if (c.moves) {
            EXPECT_LE(NearestWaypoint(bot, bot.agent->destination()), 14.0f + 1e-4f);
            EXPECT_GT(Flat(bot.position(), {0, 0, 0}), 1.0f);
        } else {
            EXPECT_FALSE(bot.agent->hasPath());
            EXPECT_LT(Flat(bot.position(), {0, 0, 0}), 0.01f);
        }
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

TEST_F(BotBrain, JumpsAtOnceThenEveryCooldownWithASineArcWhileItsAgentStands) {
    // No waypoints are given, so roaming cannot move the bot sideways and blur the check that it
    // rises and lands on the spot.
    Bot bot = bots::BuildBot(world, {.at = {0, 0, 0}});
    world.Step(kFrame);
    ASSERT_TRUE(bot->isJumping);
    EXPECT_TRUE(bot.Fired("Jump"));
    EXPECT_TRUE(bot.agent->isStopped());
    // Taken in the frame the jump begins. It must still be the standing height, because the peak
    // and the landing are both measured against it.
    const float ground = bot.position().y;
    const Vec3 start = bot.position();

    float peak = ground;
    while (bot->isJumping) {
        world.Step(kFrame);
        peak = std::max(peak, bot.position().y);
        EXPECT_LT(Flat(bot.position(), start), 1e-4f);
        // Ends the test if the bot never lands; otherwise the loop would not finish.
        ASSERT_LT(world.time().time, 1.0);
    }
    const double landed = world.time().time;
    EXPECT_NEAR(landed, 0.8 + kFrame, 2 * kFrame);
    // Frames may miss the top of the arc by up to 1/120 s. In a 0.8 s sine that costs about 0.05%
    // of the height, well within the tolerance for modest heights.
    EXPECT_NEAR(peak - ground, bot->jumpHeight, 0.01f);
    EXPECT_TRUE(bot.Fired("isGround"));
    EXPECT_FALSE(bot.agent->isStopped());
    // The timer is refilled by the landing, so the cooldown measured below runs from landing to
    // next take-off, not between take-offs.
    EXPECT_EQ(bot->jumpTimer, bot->jumpCooldown);
    ASSERT_GE(bot->jumpCooldown, 5.0f);
    ASSERT_LE(bot->jumpCooldown, 6.0f);
    world.Step(kFrame);
    EXPECT_NEAR(bot.position().y, ground, 1e-4f);

    const float cooldown = bot->jumpCooldown;
    // The limit of 7 s exceeds the longest cooldown of 6 s.
    ASSERT_TRUE(bots::StepUntil(
        world, [&] { return bot->isJumping; }, 7.0));
    EXPECT_NEAR(world.time().time - landed, cooldown, 2 * kFrame);
}

// The door run, with the bot free or carrying a meme grabbed from the player's house: a carrier
// takes the meme home first and only then runs to its button.
TEST_F(BotBrain, DoorWarningSendsTheBotToItsButtonWhereItWaitsUntilCleared) {
    engine::Template tung = support::MemeTemplateOf({});
    // Out of reach of the roaming, which stays within 14 of the corners.
    support::Base playerHouse = bots::BuildHouse(world, 1, {-40, 0, -45});
    // Both houses lie about 32 m from their nearest corner, sqrt(20² + 25²), which leaves some 18
    // m beyond the roaming radius of 14.
    support::Base botHouse = bots::BuildHouse(world, 2, {40, 0, -45});
    world.Step(kFrame);
    MovingObject& meme = bots::SeatedMeme(world, tung, playerHouse);

    // The free run must come first: it leaves the meme seated in the player's house, while the
    // carrying run moves it to house 2. Both runs share the one meme.
    for (bool carrying : {false, true}) {
        SCOPED_TRACE(carrying ? "carrying" : "free");
        Bot bot = bots::BuildBot(world, {.at = {0, 0, 30},
                                         .waypoints = corners,
                                         .button = {0, 0, 10},
                                         .house = &botHouse->transform()});
        // Lets the first jump, about 0.8 s long, finish, since the agent is stopped during a jump.
        world.Run(1.0);
        if (carrying) {
            // Warping onto the meme makes the bot's trigger sphere overlap it; the next few frames
            // let physics report the contact that starts the theft.
            bots::Place(bot, meme.transform().position());
            world.Run(0.1);
            ASSERT_TRUE(bot->isSteal);
        }

        bot->isDoorWarning = true;
        world.Step(kFrame);
        if (carrying) {
            EXPECT_FALSE(bot->isWaitingAtButton);
            EXPECT_EQ(bot.agent->destination(), botHouse->transform().position());
            // The houses are 80 m apart, about 23 s at 3.5 m/s, so 30 s leaves some slack.
            ASSERT_TRUE(bots::StepUntil(world, [&] { return !bot->isSteal; }, 30.0));
            // A cleared isSteal alone could also mean a dropped meme; the seated tag and owner 2
            // show that it was delivered.
            EXPECT_EQ(meme.gameObject().tag, MovingObject::kTagSeated);
            EXPECT_EQ(meme.numPersonMeme, 2);
            world.Step(kFrame);
        }
        EXPECT_TRUE(bot->isWaitingAtButton);
        EXPECT_EQ(bot.agent->destination(), bot.button->position());
        ASSERT_TRUE(bots::StepUntil(
            world, [&] { return Flat(bot.position(), bot.button->position()) < 0.1f; }, 20.0));

        // No arrival pauses: it stands there; jumps go on.
        bool jumped = false;
        // Eight seconds cover the longest cooldown of 6 s plus a 0.8 s jump, so a take-off must
        // fall inside the loop wherever the timer stood on arrival.
        for (int i = 0; i < 60 * 8; ++i) {
            world.Step(kFrame);
            jumped = jumped || bot->isJumping;
            ASSERT_EQ(bot.agent->destination(), bot.button->position());
        }
        EXPECT_TRUE(jumped);

        // Clearing the flag must release the bot and give it a roaming destination within a single
        // frame, without an arrival pause first.
        bot->isDoorWarning = false;
        world.Step(kFrame);
        EXPECT_FALSE(bot->isWaitingAtButton);
        EXPECT_LE(NearestWaypoint(bot, bot.agent->destination()), 14.0f + 1e-4f);
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

}  // namespace
}  // namespace game
