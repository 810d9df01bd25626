// The animator controllers and avatars of the game's characters, registered as resources by
// name: the two player characters ("Pers1", "Pers2") and the rival bots ("Bot").
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kBotController = "Bot";

// Registers them with the World's resources; registering again replaces them.
void RegisterCharacterAnimators(engine::World& world);

}  // namespace content
