// Show-rooms outside the game's scene list: every meme kind side by side on a lawn with their
// labels, walking on the spot or sitting, for looking at the figures together.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr int kFigureGalleryScene = 102;
// The same memes sitting, as on their house slots.
inline constexpr int kSeatedGalleryScene = 103;

void RegisterFigureGallery(engine::World& world);

}  // namespace content
