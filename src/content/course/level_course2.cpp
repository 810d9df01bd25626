// The course's second level: a row of eight platforms with one always missing, platforms that
// drop away under the player, a patrolling hazard on the last island, and a finish back to the
// meme road.
#include <string>

#include "content/course/level_course.hpp"
#include "content/course/level_course_kit.hpp"
#include "content/kit/shapes.hpp"
#include "course/invisible_platform.hpp"
#include "course/platform_invisible.hpp"
#include "course/trigger_shark.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

constexpr Color kStill{0.75f, 0.75f, 0.8f, 1};
constexpr Color kGap{0.6f, 0.5f, 0.95f, 1};
constexpr Color kDrop{0.95f, 0.8f, 0.3f, 1};
constexpr Color kShark{0.45f, 0.5f, 0.58f, 1};
// The height of a slab's centre. With slabs 0.5 thick the walking surface is 4.75 + 0.25 = 5.0,
// level with the start point.
constexpr float kTop = 4.75f;

void RotatingGap(Course& c) {
    // The root sits at the origin, so a platform's position is the same in the row's space as in
    // the world's.
    GameObject& row = Pivot(c.world, "InvisiblePlatform", nullptr, {0, 0, 0});
    auto& gap = row.AddComponent<game::InvisiblePlatform>();
    // Centres lie 3.2 apart and slabs are 3 long, leaving 0.2 between neighbours. The first spans
    // z 3.3 to 6.3, just past the start pad's edge at 3.
    for (int i = 0; i < game::InvisiblePlatform::kCycle; ++i) {
        std::string name = "GapPlatform" + std::to_string(i);
        GameObject& p = Slab(c, name.c_str(), {0, kTop, 4.8f + 3.2f * static_cast<float>(i)},
                             {3, 0.5f, 3}, kGap);
        p.transform().SetParent(&row.transform());
        gap.platform.push_back(&p);
    }
    SafeSlab(c, "Island1", {0, kTop, 31}, {6, 0.5f, 5}, kStill);
}

void DropAways(Course& c) {
    constexpr Vec3 kSize{3, 0.5f, 3};
    for (int i = 0; i < 4; ++i) {
        std::string name = "DropPlatform" + std::to_string(i);
        // Even slabs stand left and odd ones right, so the path zigzags: x is -1.2, 1.2, -1.2, 1.2
        // at z 36, 39.6, 43.2, 46.8.
        float x = i % 2 == 0 ? -1.2f : 1.2f;
        GameObject& p =
            Slab(c, name.c_str(), {x, kTop, 36 + 3.6f * static_cast<float>(i)}, kSize, kDrop);
        // The result of Find is used unchecked, so this name must stay the one Slab gives its box.
        GameObject& body = p.transform().Find(kSlabBodyName)->gameObject();
        // The component sits on the Top trigger, while the collider and mesh it is handed belong
        // to Body, its sibling under the slab's root.
        auto& drop = TopTrigger(c, p, kSize).AddComponent<game::PlatformInvisible>();
        drop.objCol = body.GetComponent<engine::BoxCollider>();
        drop.objMesh = body.GetComponent<engine::MeshRenderer>();
    }
    SafeSlab(c, "Island2", {0, kTop, 51}, {6, 0.5f, 5}, kStill);
}

// It circles the last island at the player's height; touching it ends the run.
void Shark(Course& c) {
    SafeSlab(c, "SharkIsland", {0, kTop, 63}, {12, 0.5f, 16}, kStill);
    // The corners are listed in walking order around the island. At height 5.8 the 1.2 tall body
    // spans 5.2 to 6.4, clearing the surface at 5.0 by 0.2.
    const Vec3 points[game::TriggerShark::kPointCount] = {{-4, 5.8f, 58}, {0, 5.8f, 56.5f},
                                                          {4, 5.8f, 58},  {4, 5.8f, 67},
                                                          {0, 5.8f, 69},  {-4, 5.8f, 67}};
    GameObject& shark = Pivot(c.world, "Shark", nullptr, points[5]);
    Shape(c.world, "SharkBody", engine::PrimitiveMesh::Box, &shark.transform(), {0, 0, 0},
          {1.2f, 1.2f, 2.8f}, kShark);
    Shape(c.world, "Fin", engine::PrimitiveMesh::Box, &shark.transform(), {0, 0.9f, -0.2f},
          {0.2f, 0.8f, 0.8f}, kShark);
    auto& box = shark.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {1.2f, 1.6f, 2.8f};
    // Needs the game-over panel and its buttons in the course, so the shark can only be armed
    // after BeginCourse.
    ArmDeadZone(c, shark);
    auto& patrol = shark.AddComponent<game::TriggerShark>();
    patrol.shark = &shark.transform();
    // The points hang from a root of their own; under the shark they would move along with it.
    GameObject& route = Pivot(c.world, "SharkPoints", nullptr, {0, 0, 0});
    for (const Vec3& p : points)
        patrol.points.push_back(&Pivot(c.world, "Point", &route.transform(), p).transform());
    patrol.speed = 4;
}

}  // namespace

void BuildCourseLevel2(World& world) {
    world.BeginBuild();
    // Must come first: the builders below read the sound, player, panel and run restart it puts in
    // the course.
    Course c = BeginCourse(world, kCourseScene2, {0, 5, 0}, {0, -6, 35}, {30, 48});
    RotatingGap(c);
    DropAways(c);
    Shark(c);
    FinishPad(c, {0, kTop, 75}, kCourseExitScene);
    world.EndBuild();
}

void RegisterCourseScenes(World& world) {
    world.RegisterScene(kCourseScene1, "Course 1", [](World& w) { BuildCourseLevel1(w); });
    world.RegisterScene(kCourseScene2, "Course 2", [](World& w) { BuildCourseLevel2(w); });
}

}  // namespace content
