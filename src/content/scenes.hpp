// The game's scene list: every scene the executable can load by number is registered here.
#pragma once

namespace engine {
class World;
}

namespace content {

// The game's own scenes: 0 the loading screen (level_loading.hpp), 1 the main level
// (level_main.hpp).

// Registers every scene of the game with `world`'s scene list.
void RegisterScenes(engine::World& world);

}  // namespace content
