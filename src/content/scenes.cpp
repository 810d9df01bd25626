#include "content/scenes.hpp"

#include "content/road_run.hpp"
#include "engine/scene/world.hpp"

namespace content {

void RegisterScenes(engine::World& world) {
    RegisterRoadRun(world);
}

}  // namespace content
