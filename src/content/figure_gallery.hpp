// A show-room outside the game's scene list: every meme kind side by side on a lawn, walking on
// the spot with their labels, for looking at the figures together.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr int kFigureGalleryScene = 102;

void RegisterFigureGallery(engine::World& world);

}  // namespace content
