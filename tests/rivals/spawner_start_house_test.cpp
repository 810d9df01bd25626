// The house deal through a stepped World: how many houses move and where, the draw order
// replayed from the World's seed, and the two scene mistakes with their log lines.
#include "rivals/spawner_start_house.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;

constexpr double kFrame = 1.0 / 60.0;

// Indexes follow build order: houses[i] and slots[i] belong together, and spots[i] stands at
// SpotAt(i). The tests rely on this when they turn a layout entry back into a position.
struct Level {
    engine::Ref<SpawnerStartHouse> spawner;
    std::vector<engine::Ref<engine::GameObject>> houses;
    std::vector<engine::Ref<engine::Transform>> spots;
    // A slot on each house, to see that the whole house travels.
    std::vector<engine::Ref<engine::Transform>> slots;
};

// Homes lie on z = -500 and spots on z = 200, so the two can never coincide even where x does:
// house 3 and spot 1 both have x = 30. Layout depends on that to tell a moved house from one at
// home.
Vec3 HomeOf(int house) {
    return {static_cast<float>(house) * 10.0f, 0, -500};
}
Vec3 SpotAt(int spot) {
    return {static_cast<float>(spot) * 30.0f, 0, 200};
}
// With up to 12 spots the yaw runs from 0 to 275 degrees, so no two spots share a facing. Spot 0
// faces the same way as an unmoved house, so only position shows whether a house was moved there.
Quat SpotFacing(int spot) {
    return Quat::Euler(0, static_cast<float>(spot) * 25.0f, 0);
}

Level BuildLevel(engine::World& world, int houseCount, int spotCount) {
    world.BeginBuild();
    Level level;
    auto& spawner = world.CreateObject("HouseSpawner").AddComponent<SpawnerStartHouse>();
    level.spawner = spawner;
    for (int i = 0; i < houseCount; ++i) {
        engine::GameObject& house = world.CreateObject("House" + std::to_string(i));
        house.transform().SetPosition(HomeOf(i));
        engine::GameObject& slot = world.CreateObject("Slot", &house.transform());
        // The offset from the house's origin makes the slot's world position depend on the house's
        // rotation as well as its position.
        slot.transform().SetLocalPosition({0, 0, 10});
        spawner.houses.emplace_back(house);
        level.houses.emplace_back(house);
        level.slots.emplace_back(slot.transform());
    }
    for (int i = 0; i < spotCount; ++i) {
        engine::GameObject& spot = world.CreateObject("HouseSpot" + std::to_string(i));
        spot.transform().SetPositionAndRotation(SpotAt(i), SpotFacing(i));
        spawner.pointsHouses.emplace_back(spot.transform());
        level.spots.emplace_back(spot.transform());
    }
    world.EndBuild();
    return level;
}

// The spot each house stands on, or -1 for a house still at home.
std::vector<int> Layout(const Level& level) {
    std::vector<int> out;
    // Each reference is dereferenced unchecked, so every house must still be alive.
    for (const auto& ref : level.houses) {
        engine::Transform& t = ref.get()->transform();
        int at = -1;
        for (size_t s = 0; s < level.spots.size(); ++s)
            if (t.position() == SpotAt(static_cast<int>(s))) at = static_cast<int>(s);
        out.push_back(at);
    }
    return out;
}

// The deal replayed by hand: the World's first draw seeds it, a house then a spot per round.
std::vector<int> ExpectedLayout(uint64_t seed, int houseCount, int spotCount) {
    // The replay holds only while nothing else draws from the World's generator before the spawner
    // does.
    engine::Random worldRandom(seed);
    engine::Random random(worldRandom.Generator()());
    std::vector<int> houses, spots, layout(houseCount, -1);
    for (int i = 0; i < houseCount; ++i) houses.push_back(i);
    for (int i = 0; i < spotCount; ++i) spots.push_back(i);
    // The smallest of the three ends the deal: 10 houses and 12 spots give 8 rounds, 3 houses and
    // 2 spots give 2.
    int count = std::min({8, houseCount, spotCount});
    for (int n = 0; n < count; ++n) {
        int h = random.Range(0, static_cast<int>(houses.size()));
        int s = random.Range(0, static_cast<int>(spots.size()));
        layout[houses[h]] = spots[s];
        // Erasing keeps the remaining order, which decides what later draws mean: after index 1
        // leaves {0, 1, 2, 3}, a second draw of 1 picks house 2.
        houses.erase(houses.begin() + h);
        spots.erase(spots.begin() + s);
    }
    return layout;
}

TEST(SpawnerStartHouse, PlacesAtMostEightHousesOnDistinctSpotsAndLeavesTheRest) {
    struct Case {
        int houses, spots, moved;
    };
    // In turn the limit is the cap of eight, the spots, both counts at once, and the houses.
    for (Case c : {Case{10, 12, 8}, Case{3, 2, 2}, Case{5, 5, 5}, Case{1, 9, 1}}) {
        SCOPED_TRACE(std::to_string(c.houses) + " houses, " + std::to_string(c.spots) + " spots");
        TempWorld tw;
        Level level = BuildLevel(tw.world, c.houses, c.spots);
        tw.world.Step(kFrame);

        std::vector<int> layout = Layout(level);
        std::set<int> used;
        int moved = 0;
        for (int h = 0; h < c.houses; ++h) {
            engine::Transform& house = level.houses[h].get()->transform();
            if (layout[h] < 0) {
                EXPECT_EQ(house.position(), HomeOf(h));
                EXPECT_EQ(house.rotation(), Quat::Identity());
                continue;
            }
            ++moved;
            EXPECT_TRUE(used.insert(layout[h]).second) << "spot " << layout[h] << " used twice";
            EXPECT_EQ(house.rotation(), SpotFacing(layout[h]));
            // The slot went with its house, turned with it.
            Vec3 slotAt = SpotAt(layout[h]) + SpotFacing(layout[h]) * Vec3{0, 0, 10};
            // The expected point comes from a separate rotation and addition, so it is compared
            // with a tolerance, unlike the house's own position and rotation.
            EXPECT_LT(Vec3::Distance(level.slots[h].get()->position(), slotAt), 1e-3f);
        }
        EXPECT_EQ(moved, c.moved);
        EXPECT_TRUE(tw.world.log().Entries().empty());
    }
}

TEST(SpawnerStartHouse, DealFollowsTheWorldSeedHouseDrawFirst) {
    for (uint64_t seed : {0ull, 7ull, 12345ull}) {
        SCOPED_TRACE(seed);
        engine::WorldSettings settings;
        // The seed has to be in the settings before the World is constructed from them.
        settings.seed = seed;
        TempWorld tw(settings);
        Level level = BuildLevel(tw.world, 10, 12);
        tw.world.Step(kFrame);
        EXPECT_EQ(Layout(level), ExpectedLayout(seed, 10, 12));
    }
    // Different seeds give different layouts: the run's layout is not fixed.
    EXPECT_NE(ExpectedLayout(0, 10, 12), ExpectedLayout(7, 10, 12));
}

TEST(SpawnerStartHouse, MissingHousesOrSpotsLogOnceAndMoveNothing) {
    struct Case {
        int houses, spots;
        const char* error;
    };
    // With both lists empty only the houses error is expected, so that check has to come first and
    // end the deal.
    for (Case c : {Case{0, 4, "Не назначены houses в SpawnerStartHouse!"},
                   Case{0, 0, "Не назначены houses в SpawnerStartHouse!"},
                   Case{3, 0, "Не назначены pointsHouses в SpawnerStartHouse!"}}) {
        SCOPED_TRACE(c.error);
        TempWorld tw;
        Level level = BuildLevel(tw.world, c.houses, c.spots);
        // About twelve frames, so an error repeated every frame would fail the count below.
        tw.world.Run(0.2, kFrame);
        ASSERT_EQ(tw.world.log().Entries().size(), 1u);
        EXPECT_TRUE(tw.world.log().Contains(engine::LogLevel::Error, c.error));
        for (int h = 0; h < c.houses; ++h)
            EXPECT_EQ(level.houses[h].get()->transform().position(), HomeOf(h));
    }
}

TEST(SpawnerStartHouse, DestroyedHouseEntryCostsOnlyItsOwnMove) {
    TempWorld tw;
    Level level = BuildLevel(tw.world, 4, 4);
    // Destroyed before the first step, so the spawner meets the dead entry when it deals.
    tw.world.Destroy(level.houses[2].get());
    tw.world.Step(kFrame);
    // Every remaining house moved; the lost one's round drew a spot that stays empty.
    std::vector<int> expected = ExpectedLayout(0, 4, 4);
    // The replay still counts four houses: the dead entry must keep its place in the draw, or the
    // others would land on different spots. Seed 0 matches a TempWorld built without settings.
    for (int h : {0, 1, 3}) {
        engine::Transform& house = level.houses[h].get()->transform();
        EXPECT_EQ(house.position(), SpotAt(expected[h]));
    }
    EXPECT_EQ(tw.world.log().Entries().size(), 1u);
}

}  // namespace
}  // namespace game
