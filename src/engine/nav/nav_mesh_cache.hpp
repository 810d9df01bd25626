// Baked tiles kept in the data folder, so that a level bakes its navigation mesh once: the file
// is keyed on everything the bake reads (geometry, doorways, settings) and holds the tiles as
// baked, before any door closes a doorway.
#pragma once
#include <cstdint>
#include <string>

#include "engine/nav/nav_mesh_build.hpp"
#include "engine/nav/recast_bake.hpp"

namespace engine {

inline constexpr const char* kNavCacheFile = "navmesh.cache";

// Changes whenever any input of the bake does.
uint64_t NavBakeKey(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings);

// The tiles stored under `key`, or empty when the file is missing, for other geometry or bad.
NavTileSet LoadNavTiles(const std::string& path, uint64_t key);
// False when the file could not be written; the game bakes again next time.
bool SaveNavTiles(const std::string& path, uint64_t key, const NavTileSet& tiles);

}  // namespace engine
