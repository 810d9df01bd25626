// The road run: a road with a spawner and a removal zone, the player's house and a rival's, a
// scripted buyer and a report, on shortened rare-tier and festival intervals so that ten minutes
// of game time see every tier and two festivals.
#pragma once

namespace engine {
class World;
}

namespace content {

// The headless road run: spawner, removal zone, the player's and a rival's house, a scripted
// buyer, and a report of what happened.
inline constexpr int kRoadRunScene = 101;

// Simulations that play the game's rules on their own; run without an explicit data folder they
// keep their saves in memory, so they never overwrite a player's progress.
inline bool IsSimulationScene(int scene) {
    return scene == kRoadRunScene;
}

struct RoadRunSettings {
    float spawnInterval = 0.5f;
    float type5SpawnInterval = 60;
    float type6SpawnInterval = 90;
    float festivalStartInterval = 150;
    float festivalDuration = 90;
    float roadLength = 60;
    // Echo the festival phases as they happen and the summary at the end, on standard output.
    bool print = true;
};

// Builds the scene into `world` (called by the scene list).
void BuildRoadRun(engine::World& world, const RoadRunSettings& settings = {});

void RegisterRoadRun(engine::World& world);

}  // namespace content
