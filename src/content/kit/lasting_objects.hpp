// The two objects that outlive their scene: the background music and the ads manager with its
// countdown overlay. Every scene asks for them; the first scene that does makes them.
#pragma once

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace content {

// The surviving music source, made (and playing the everyday loop) if there is none yet.
engine::AudioSource& EnsureMusic(engine::World& world);

void EnsureAdsManager(engine::World& world);

}  // namespace content
