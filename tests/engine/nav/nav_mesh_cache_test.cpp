// The baked tiles kept in the data folder: read back by the next bake of the same level, baked
// again when the level changes or the file is damaged, and never holding a door's state.
#include "engine/nav/nav_mesh_cache.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/platform/files.hpp"
#include "nav_level.hpp"
#include "support/temp_world.hpp"

using namespace engine;
using namespace navtest;

namespace {

ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A level with a doorway in the north gap of the wall, baked in a World on `dir`.
struct Level {
    explicit Level(const std::string& dir, float wallX = 0) : world(Settings(dir)) {
        world.log().Capture();
        AddBox(world, {0, -0.5f, 0}, {60, 1, 20}, NavMeshSource::Kind::Walkable);
        AddBox(world, {wallX, 1.5f, 0}, {2, 3, 12}, NavMeshSource::Kind::Obstacle);
        GameObject& go = world.CreateObject("Doorway");
        go.transform().SetPosition({wallX, 0, 8});
        gate = &go.AddComponent<NavMeshGate>();
        gate->size = {2, 2, 4};
        world.Step(0);
    }
    static WorldSettings Settings(const std::string& dir) {
        WorldSettings s;
        s.dataDir = dir;
        return s;
    }
    // Complete when a walk from the west to the east side across the north gap is open.
    bool NorthOpen() {
        NavMeshPath path;
        return world.Service<NavMesh>().CalculatePath({-20, 0, 8}, {20, 0, 8}, path) &&
               path.status == NavMeshPathStatus::PathComplete && path.corners.size() <= 3;
    }
    World world;
    NavMeshGate* gate = nullptr;
};

TEST(NavMeshCache, ReadBackUntilTheLevelChangesOrTheFileIsDamaged) {
    TempDir dir;
    const std::string file = dir.path() + "/" + kNavCacheFile;
    std::string baked;
    {
        Level first(dir.path());
        ASSERT_TRUE(first.world.Service<NavMesh>().Bake());
        baked = ReadFile(file).value;
        ASSERT_FALSE(baked.empty());
        // A door closed at run time is no part of what was kept.
        first.gate->SetClosed(true);
        EXPECT_FALSE(first.NorthOpen());
    }
    ino_t written = Inode(file);
    {
        Level again(dir.path());
        ASSERT_TRUE(again.world.Service<NavMesh>().Bake());
        EXPECT_EQ(Inode(file), written) << "read, not written again";
        EXPECT_TRUE(again.NorthOpen());
    }
    {
        // The wall moved: the old tiles would put it in the wrong place.
        Level moved(dir.path(), 5);
        ASSERT_TRUE(moved.world.Service<NavMesh>().Bake());
        EXPECT_NE(ReadFile(file).value, baked);
        NavMeshHit hit;
        EXPECT_TRUE(moved.world.Service<NavMesh>().SamplePosition({0, 0, 0}, 0.3f, hit));
    }
    // Damaged in every way a file can be: each is baked again and the file mended.
    const std::string truncated = baked.substr(0, baked.size() / 2);
    std::string flipped = baked;
    flipped[flipped.size() / 2] ^= 0x40;
    for (const std::string& bad : {std::string(), truncated, flipped, std::string("not a cache")}) {
        ASSERT_TRUE(WriteFileAtomic(file, bad).ok);
        Level level(dir.path());
        ASSERT_TRUE(level.world.Service<NavMesh>().Bake());
        EXPECT_TRUE(level.NorthOpen());
        EXPECT_EQ(ReadFile(file).value, baked) << bad.size();
    }
}

TEST(NavMeshCache, KeyFollowsEveryInputOfTheBake) {
    NavMeshBuildInput input;
    Vec3 corners[8];
    BoxCorners({5, 0.5f, 5}, corners);
    input.AddBox(corners, true);
    NavMeshBuildSettings settings;
    const uint64_t key = NavBakeKey(input, settings);
    EXPECT_EQ(NavBakeKey(input, settings), key);
    NavMeshBuildInput moved = input;
    moved.vertices[0].x += 0.001f;
    NavMeshBuildInput gated = input;
    gated.AddGate(corners);
    NavMeshBuildSettings wider = settings;
    wider.agentRadius += 0.1f;
    EXPECT_NE(NavBakeKey(moved, settings), key);
    EXPECT_NE(NavBakeKey(gated, settings), key);
    EXPECT_NE(NavBakeKey(input, wider), key);
}

}  // namespace
