// Going from the main level to the course and back, with a saved base to restore each time,
// must not leave anything behind: the object count after every return is the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/course/level_course.hpp"
#include "content/main_level/level_main.hpp"
#include "level_fixture.hpp"

namespace {

// What a load leaves behind (prototypes, stray pieces) waits as inactive roots; the houses'
// contents and the road differ with the random draws, so whole counts do not compare.
size_t InactiveRoots(const engine::World& world) {
    size_t n = 0;
    for (const auto& o : world.objects())
        if (!o->destroyed() && !o->activeSelf() && !o->transform().parent()) ++n;
    return n;
}

}  // namespace

TEST(RoundTrip, MainToCourseAndBackLeavesNothingBehind) {
    level::Game g(content::kMainScene);
    {
        std::ofstream file(std::filesystem::path(g.tw.dir) / "memeObjects.json");
        file << R"({"objects":[{"prefabName":"Tung"},{"prefabName":"Tung"},{"prefabName":"Boneca"},)"
                R"({"prefabName":"Tung"}]})";
    }
    std::vector<size_t> counts;
    for (int trip = 0; trip < 3; ++trip) {
        g.world.LoadScene(content::kMainScene);
        g.Frames(3);
        counts.push_back(InactiveRoots(g.world));
        g.world.LoadScene(content::kCourseScene1);
        g.Frames(3);
    }
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(counts[2], counts[0]);
}
