#include "content/scenes.hpp"

#include "content/figure_gallery.hpp"
#include "content/level_course.hpp"
#include "content/level_loading.hpp"
#include "content/level_main.hpp"
#include "content/road_run.hpp"
#include "engine/scene/world.hpp"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(kLoadingScene, "Loading", [](engine::World& w) { BuildLoadingScene(w); });
    world.RegisterScene(kMainScene, "Main", [](engine::World& w) { BuildMainLevel(w); });
    RegisterCourseScenes(world);
    RegisterRoadRun(world);
    RegisterFigureGallery(world);
}

}  // namespace content
