// Building Detour mesh tiles from bake input with Recast, on whichever thread calls it.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh_build.hpp"

namespace engine {

// Area of the polygons in a doorway; every walkable polygon carries kNavPolyWalkable, and a
// closed door adds kNavPolyClosed to its doorway's polygons.
inline constexpr unsigned char kNavGateArea = 2;
inline constexpr unsigned short kNavPolyWalkable = 1;
inline constexpr unsigned short kNavPolyClosed = 2;

struct NavBakeProgress {
    std::atomic<float>* progress = nullptr;  // raised toward 1 tile by tile
    const std::atomic<bool>* cancel = nullptr;
};

// The baked mesh as Detour tiles on a square grid starting at `origin`.
struct NavTileSet {
    std::vector<std::vector<unsigned char>> tiles;
    Vec3 origin;
    float tileSize = 0.0f;  // world units
    int tileCount = 0;      // grid cells, empty ones included
    int maxPolysPerTile = 0;
    bool empty() const { return tiles.empty(); }
};

// Empty with `error` set on failure or cancel.
NavTileSet BakeNavMeshTiles(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                            const NavBakeProgress& report, std::string& error);

}  // namespace engine
