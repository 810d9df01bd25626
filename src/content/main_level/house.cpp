#include "content/main_level/house.hpp"

#include <string>

#include "content/kit/shapes.hpp"
#include "content/kit/ui_kit.hpp"
#include "content/main_level/door_gate.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/nav/nav_mesh_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "rivals/bot_target_point_manager.hpp"
#include "road/anime_point_house.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vec3;
using engine::World;

namespace {

// Local frame: +z faces the road. The back wall stands at z = -6.5, the opening at z = +4.
constexpr float kHalfWidth = 6.5f;
constexpr float kBack = -6.5f;
constexpr float kFront = 4.0f;
// Low enough that the camera sees over them into the base.
constexpr float kWallHeight = 1.3f;
constexpr float kDoorWidth = 6.6f;
// Through the opening: deep enough to bake as polygons of its own.
constexpr float kDoorwayDepth = 1.5f;
constexpr Color kFloor{0.72f, 0.66f, 0.58f, 1};
constexpr Color kPad{0.55f, 0.55f, 0.6f, 1};
constexpr Color kVideoPad{0.3f, 0.95f, 0.45f, 0.7f};
constexpr Color kLaser{1.0f, 0.15f, 0.15f, 0.45f};

// Slot i: seven in the back row, six in the front row.
Vec3 SlotPosition(int i) {
    if (i < 7) return {-4.8f + 1.6f * static_cast<float>(i), 0.05f, -4.6f};
    return {-4.0f + 1.6f * static_cast<float>(i - 7), 0.05f, -1.8f};
}

void Walls(World& world, Transform& house, Color wall) {
    float depth = kFront - kBack;
    float midZ = (kFront + kBack) / 2;
    float y = kWallHeight / 2;
    SolidBox(world, "BackWall", &house, {0, y, kBack}, {2 * kHalfWidth + 0.4f, kWallHeight, 0.4f},
             wall);
    for (float x : {-kHalfWidth, kHalfWidth})
        SolidBox(world, "SideWall", &house, {x, y, midZ}, {0.4f, kWallHeight, depth}, wall);
    // Front stubs leave a 7 m opening in the middle.
    for (float x : {-5.0f, 5.0f})
        SolidBox(world, "FrontWall", &house, {x, y, kFront}, {3.4f, kWallHeight, 0.4f}, wall);
    Color trim{wall.r * 0.7f, wall.g * 0.7f, wall.b * 0.7f, 1};
    Shape(world, "Trim", PrimitiveMesh::Box, &house, {0, kWallHeight + 0.1f, kBack},
          {2 * kHalfWidth + 0.8f, 0.25f, 0.8f}, trim);
    Shape(world, "Floor", PrimitiveMesh::Box, &house, {0, 0.02f, midZ},
          {2 * kHalfWidth, 0.04f, depth}, kFloor);
    // Bots walk around the walls, not through them.
    for (Transform* child : house.children())
        if (child->gameObject().GetComponent<engine::BoxCollider>())
            child->gameObject().AddComponent<engine::NavMeshSource>(
                engine::NavMeshSource::Kind::Obstacle);
}

void Slots(World& world, Transform& house, game::TargetPointManager& base) {
    for (int i = 0; i < kHouseSlots; ++i) {
        GameObject& slot =
            Pivot(world, ("Slot" + std::to_string(i + 1)).c_str(), &house, SlotPosition(i));
        Shape(world, "Pad", PrimitiveMesh::Cylinder, &slot.transform(), {0, -0.02f, 0},
              {1.2f, 0.03f, 1.2f}, kPad);
        // The base shows the slots it uses.
        slot.SetActive(false);
        base.allPoints.emplace_back(slot.transform());
    }
}

// The player's extra slots are bought where they will appear: the trigger stands on the next
// slot to unlock.
void VideoSlot(World& world, Transform& house, game::TargetPointManager& base) {
    for (int i = 0; i < game::TargetPointManager::kVideoPlaces; ++i)
        base.pointsVideo[static_cast<size_t>(i)] =
            &Pivot(world, "VideoPlace", &house, SlotPosition(base.initialPoints + i)).transform();
    GameObject& trigger = Pivot(world, "VideoSlot", &house, SlotPosition(base.initialPoints));
    trigger.tag = "VideoSlot";
    Shape(world, "Pad", PrimitiveMesh::Cylinder, &trigger.transform(), {0, 0.02f, 0},
          {1.3f, 0.05f, 1.3f}, kVideoPad);
    GameObject& label = Pivot(world, "Label", &trigger.transform(), {0, 1.2f, 0});
    label.AddComponent<engine::TextMesh>("+1 SLOT (AD)", Color{0.6f, 1, 0.6f, 1}, 0.25f);
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {1.2f, 2, 1.2f};
    box.center = {0, 1, 0};
    base.triggerVideo = &trigger;
    base.colTriggerVideo = &box;
}

// An arrow bobbing high over the player's house, to find home from anywhere.
void HomeMarker(World& world, Transform& house) {
    GameObject& marker = Pivot(world, "HomeMarker", &house, {0, 7, -1});
    Color green{0.3f, 1, 0.4f, 1};
    Shape(world, "Shaft", PrimitiveMesh::Box, &marker.transform(), {0, 0.8f, 0}, {0.5f, 1.4f, 0.5f},
          green);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& barb = Shape(world, "Barb", PrimitiveMesh::Box, &marker.transform(),
                                 {side * 0.35f, 0.2f, 0}, {0.35f, 1.0f, 0.35f}, green);
        barb.transform().SetLocalEulerAngles({0, 0, side * 40});
    }
    auto& bob = marker.AddComponent<game::AnimePointHouse>();
    bob.animationHeight = 0.8f;
}

// A board on two posts over the opening, its text a world-space canvas: seen from the road, and
// ahead of a camera that looks out of the house over the owner's shoulder.
Transform& Sign(World& world, Transform& house, const std::string& text, Color color) {
    for (float x : {-3.5f, 3.5f})
        Shape(world, "SignPost", PrimitiveMesh::Box, &house, {x, 1.7f, kFront}, {0.2f, 3.4f, 0.2f},
              color);
    Shape(world, "SignBoard", PrimitiveMesh::Box, &house, {0, 3.5f, kFront}, {7.2f, 1.1f, 0.15f},
          color);
    engine::Canvas& canvas =
        WorldCanvas(world, "Sign", &house, {0, 3.5f, kFront + 0.1f}, {600, 110}, 0.01f);
    // Read from the road side.
    canvas.transform().SetLocalRotation(engine::Quat::Identity());
    UiText(world, canvas.transform(), text, 80, engine::TextAnchor::MiddleCenter, Color::White());
    return canvas.transform();
}

}  // namespace

House BuildHouse(World& world, const HouseSpec& spec) {
    House h;
    GameObject& root = world.CreateObject(spec.name);
    root.tag = "TargetHouse";
    h.root = &root;
    Transform& t = root.transform();
    auto& base = root.AddComponent<game::TargetPointManager>();
    base.numHousePerson = spec.person;
    base.memeTemplates = spec.memeTemplates;
    h.base = &base;
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    // Inside the walls only, so memes walking to other houses pass outside it.
    trigger.size = {2 * kHalfWidth, 4, kFront - kBack - 0.5f};
    trigger.center = {0, 2, (kFront + kBack) / 2 - 0.25f};

    Walls(world, t, spec.wall);
    Slots(world, t, base);
    if (base.isPlayerHouse()) {
        VideoSlot(world, t, base);
        HomeMarker(world, t);
    }
    if (!base.isPlayerHouse()) {
        auto& intake = root.AddComponent<game::BotTargetPointManager>();
        intake.numHousePerson = spec.person;
        intake.points = base.allPoints;
    }

    h.home = &Pivot(world, "Home", &t, {0, 0.05f, 1.5f}).transform();
    h.buttonSpot = &Pivot(world, "ButtonSpot", &t, {5.0f, 0, kFront + 1.2f}).transform();
    // The doorway outlives the door: it is baked whether the door stands or not.
    GameObject& doorway = Pivot(world, "Doorway", &t, {0, 0, kFront});
    auto& gate = doorway.AddComponent<engine::NavMeshGate>();
    gate.size = {kDoorWidth, 2, kDoorwayDepth};
    GameObject& door = SolidBox(world, "Door", &t, {0, kWallHeight / 2, kFront},
                                {kDoorWidth, kWallHeight, 0.15f}, kLaser);
    door.AddComponent<DoorGate>().gate = &gate;
    door.SetActive(false);
    h.door = &door;
    h.doorway = &gate;
    h.sign = &Sign(world, t, spec.sign,
                   Color{spec.wall.r * 0.6f, spec.wall.g * 0.6f, spec.wall.b * 0.6f, 1});
    h.owner = spec.owner;
    return h;
}

}  // namespace content
