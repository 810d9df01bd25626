// The game's scene list: every scene the executable can load by number is registered here.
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

// The game's own scenes: 0 the loading screen (level_loading.hpp), 1 the main level
// (level_main.hpp).

// Registers every scene of the game with `world`'s scene list.
void RegisterScenes(engine::World& world);

}  // namespace content
