#include "content/scenes.hpp"

#include "engine/scene/world.hpp"

namespace content {

void RegisterScenes(engine::World& world) { (void)world; }

}  // namespace content
