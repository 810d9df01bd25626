// The game's sounds, synthesised once per World: short blips for buying, collecting, jumping,
// hits, swings and taps, a win jingle, and two looping music phrases (everyday and festival).
#pragma once
#include "engine/audio/audio_clip.hpp"

namespace engine {
class World;
}

namespace content {

struct Sounds {
    explicit Sounds(engine::World& world);

    engine::AudioClipPtr buy;
    engine::AudioClipPtr coin;
    engine::AudioClipPtr jump;
    engine::AudioClipPtr hit;
    engine::AudioClipPtr slap;
    engine::AudioClipPtr click;
    engine::AudioClipPtr win;
    engine::AudioClipPtr music;
    engine::AudioClipPtr festival;
};

// The World's sounds, made on first use.
const Sounds& GameSounds(engine::World& world);

}  // namespace content
