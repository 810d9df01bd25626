/*
 * Ties each scene number and name to the function that builds it; the course adds its own scenes
 * through RegisterCourseScenes.
 */
#include "content/scenes.hpp"

#include "content/course/level_course.hpp"
#include "content/loading/level_loading.hpp"
#include "content/main_level/level_main.hpp"
#include "engine/scene/world.hpp"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(kLoadingScene, "Loading", [](engine::World& w) { BuildLoadingScene(w); });
    world.RegisterScene(kMainScene, "Main", [](engine::World& w) { BuildMainLevel(w); });
    RegisterCourseScenes(world);
}

}  // namespace content
