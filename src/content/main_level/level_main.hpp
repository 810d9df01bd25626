// The main level (scene 1): the meme road, the player's house among four rivals', the player,
// the bots, the cop car, the screen controls and menus, the ads banner and the music.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr int kMainScene = 1;

void BuildMainLevel(engine::World& world);

}  // namespace content
