// Building Detour mesh data from bake input with Recast, on whichever thread calls it.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh_build.hpp"

namespace engine {

struct NavBakeProgress {
    std::atomic<float>* progress = nullptr;  // raised toward 1 stage by stage
    const std::atomic<bool>* cancel = nullptr;
};

// Mesh data for NavRuntime; empty with `error` set on failure or cancel.
std::vector<unsigned char> BakeNavMeshData(const NavMeshBuildInput& input,
                                           const NavMeshBuildSettings& settings,
                                           const NavBakeProgress& report, std::string& error);

}  // namespace engine
