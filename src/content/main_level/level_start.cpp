#include "content/main_level/level_start.hpp"

#include "engine/nav/nav_mesh.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"

namespace content {

void LevelStart::Start() {
    for (auto& [bot, home] : bots)
        if (bot && home) bot->SetPositionAndRotation(home->position(), home->rotation());
    if (engine::OrbitRig* r = rig.get())
        if (engine::Transform* facing = rigFacing.get())
            r->horizontalAxis.value = facing->eulerAngles().y;
    // At once rather than on a worker: the bots' first plans need the mesh, and a seeded run
    // must see it in the same frame every time.
    if (bakeNavMesh) world().Service<engine::NavMesh>().Bake();
}

}  // namespace content
