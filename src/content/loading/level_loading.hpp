// The loading scene (scene 0): the title, the menu character in a random outfit, and the
// loading line and bar while the main level loads in the background. It also makes the music
// and the ads manager, which live on through every later scene.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr int kLoadingScene = 0;
// The background load's own part takes this many frames, so the screen is seen at all.
inline constexpr int kLoadingFrames = 90;

void BuildLoadingScene(engine::World& world);

}  // namespace content
