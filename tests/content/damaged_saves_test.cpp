// The main level started on damaged save files: it never crashes, keeps what can be kept, sets
// the damage aside, and its economy holds its invariants.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/main_level/level_main.hpp"
#include "economy/invariants.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/platform/file_batch.hpp"
#include "engine/platform/files.hpp"
#include "level_fixture.hpp"

namespace {

// The level on a folder that already holds the damaged file when the game starts.
struct Started {
    // Declared before the world because the world's settings take its path. Members are destroyed
    // in reverse order, so the world is gone before its folder is.
    TempDir dir;
    engine::World world;
    Started(const char* file, const char* text) : world(Settings(dir.path())) {
        // The file has to be in place before LoadScene, or the level would start on an empty
        // folder and the rows would test nothing.
        engine::WriteFileAtomic(dir.path() + "/" + file, text);
        world.log().Capture();
        world.Service<engine::Reachability>().Force(true);
        content::RegisterScenes(world);
        world.LoadScene(content::kMainScene);
    }
    static engine::WorldSettings Settings(const std::string& d) {
        engine::WorldSettings s;
        s.dataDir = d;
        s.seed = 7;
        return s;
    }
};

TEST(DamagedSaves, TheMainLevelStartsOnEveryKindOfDamage) {
    const struct {
        const char* file;
        const char* text;
        double money;  // the balance the level starts with
        size_t memes;  // seated at start
        bool keptAside;
    } rows[] = {
        {"save.json", "", 100, 0, true},
        {"save.json", "{\"items\": [{\"key\": \"Money\", \"val", 100, 0, true},
        {"save.json", "{\"items\": [{\"key\": \"Money\", \"value\": 7, \"type\": \"System.Double\"}]}", 100, 0, true},
        {"save.json", "{\"items\": [{\"key\": \"Money\", \"value\": \"-5\", \"type\": \"System.Double\"}]}", 0, 0, false},
        {"save.json", "{\"items\": [{\"key\": \"Money\", \"value\": \"1e999\", \"type\": \"System.Double\"}]}", 100, 0, false},
        {"save.json", "{\"items\": [{\"key\": \"Multi\", \"value\": \"-3\", \"type\": \"System.Single\"}]}", 100, 0, false},
        {"save.json", "{\"items\": [{\"key\": \"PointsHouse\", \"value\": \"-7\", \"type\": \"System.Int32\"}]}", 100, 0, false},
        {"save.json", "{\"items\": [{\"key\": \"Rebirth\", \"value\": \"2147483647\", \"type\": \"System.Int32\"}]}", 100, 0, false},
        {"memeObjects.json", "{\"objects\":[{\"prefabName\":\"Tung\"", 100, 0, true},
        {"memeObjects.json", "{\"objects\":[{\"prefabName\":\"Tung\"},{\"prefabName\":3},{\"prefabName\":\"Nobody\"}]}", 100, 1, true},
        {"memeObjects.json", "{\"objects\":[{\"prefabName\":\"Tung\",\"slot\":\"x\",\"collectMoney\":-4}]}", 100, 1, false},
        {"prefs.json", "{\"entries\": 5", 100, 0, true},
        {"saves.journal", "{\"files\":[{\"name\":\"save.json\"}]}", 100, 0, true},
    };
    // The rows separate two kinds of damage. Text that cannot be read as a save is set aside and
    // the level starts with 100. A readable file with a bad value stays, and the value is
    // corrected: money of "-5" becomes 0, while "1e999", too large for a double, falls back to
    // 100. A list with one good meme among three entries keeps that one and is set aside as well.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + ": " + row.text);
        Started g(row.file, row.text);
        const std::string path = g.dir.path() + "/" + row.file;
        // Only five frames pass before the balance is compared exactly.
        g.world.Run(5 * level::kFrame, level::kFrame);
        auto& wallet = *g.world.FindObjectOfType<game::ManagerUI>();
        EXPECT_EQ(wallet.currentMoney, row.money);
        game::TargetPointManager* home = nullptr;
        for (auto* base : g.world.FindObjectsOfType<game::TargetPointManager>())
            if (base->isPlayerHouse()) home = base;
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->objectsMeme.size(), row.memes);
        // These bounds hold for every row, but matter most for the stored -7 house points and the
        // rebirth count of 2147483647.
        EXPECT_GE(home->activeCount(), 5);
        EXPECT_LE(home->rebirthStages, 13);
        // Checked in both directions, so setting aside a file that was still usable fails too.
        EXPECT_EQ(std::filesystem::exists(path + ".corrupt"), row.keptAside);
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the broken invariants.
        EXPECT_EQ(game::CheckEconomyInvariants(g.world), std::vector<std::string>{});
        // Two more seconds of play, so that a bad value that does harm only once the economy runs
        // is caught as well.
        g.world.Run(2, level::kFrame);
        EXPECT_EQ(game::CheckEconomyInvariants(g.world), std::vector<std::string>{});
    }
}

}  // namespace
