// The main level's surroundings: grass ground the characters walk and the bots plan on, a
// fence at its edge, trees, street lamps, a spinning coin over the portal, and the cop car that
// drives its loop around the houses.
#include <cmath>

#include "content/kit/rotate.hpp"
#include "content/kit/shapes.hpp"
#include "content/main_level/level_layout.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "content/main_level/wheel_rotate.hpp"
#include "engine/core/quat.hpp"
#include "engine/nav/nav_mesh_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "rivals/cop_npc.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vec3;
using engine::World;
namespace L = layout;

namespace {

constexpr Color kGrass{0.45f, 0.72f, 0.38f, 1};
constexpr Color kFence{0.6f, 0.45f, 0.3f, 1};
constexpr Color kTrunk{0.45f, 0.3f, 0.18f, 1};
constexpr Color kLeaves{0.25f, 0.6f, 0.3f, 1};
constexpr Color kPole{0.3f, 0.3f, 0.33f, 1};
constexpr Color kBulb{1, 0.95f, 0.7f, 1};

// What characters stand on is the box, 1 thick and centred at -0.5, so its top lies at y = 0,
// level with the grass. The grass plane is only the picture.
void Ground(World& world, Transform& root) {
    float half = L::kGroundSize / 2;
    GameObject& ground = Pivot(world, "Ground", &root, {0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().size = {L::kGroundSize, 1, L::kGroundSize};
    ground.AddComponent<engine::NavMeshSource>(engine::NavMeshSource::Kind::Walkable);
    Shape(world, "Grass", PrimitiveMesh::Plane, &root, {0, 0, 0},
          {L::kGroundSize / 10, 1, L::kGroundSize / 10}, kGrass);
    // A fence keeps everyone on the ground.
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 1 run along x at z = -half and +half; sides 2 and 3 run along z at x = -half
        // and +half. The parity of the index picks the sign.
        bool alongX = side < 2;
        float at = (side % 2 == 0 ? -1.0f : 1.0f) * half;
        Vec3 position = alongX ? Vec3{0, 0.75f, at} : Vec3{at, 0.75f, 0};
        Vec3 size = alongX ? Vec3{L::kGroundSize, 1.5f, 0.3f} : Vec3{0.3f, 1.5f, L::kGroundSize};
        GameObject& fence = SolidBox(world, "Fence", &root, position, size, kFence);
        // The obstacle mark makes the fence count when the navigation mesh is baked, in addition
        // to its solid box.
        fence.AddComponent<engine::NavMeshSource>(engine::NavMeshSource::Kind::Obstacle);
    }
}

// All measures scale with size, and the trunk's centre height equals its y scale, so the foot
// stays on the ground at any size. The crown starts below the trunk's top and hides the joint.
void Tree(World& world, Transform& root, Vec3 at, float size) {
    GameObject& tree = Pivot(world, "Tree", &root, at);
    Shape(world, "Trunk", PrimitiveMesh::Cylinder, &tree.transform(), {0, 1.2f * size, 0},
          {0.5f * size, 1.2f * size, 0.5f * size}, kTrunk);
    Shape(world, "Crown", PrimitiveMesh::Sphere, &tree.transform(), {0, 3.0f * size, 0},
          {2.6f * size, 2.4f * size, 2.6f * size}, kLeaves);
}

void Trees(World& world, Transform& root) {
    float edge = L::kGroundSize / 2 - 4;
    int n = 0;
    for (float t = -edge; t <= edge; t += 13) {
        // The sizes vary without random numbers, so the level looks the same on each load. For n =
        // 0, 1, 2, 3 the remainder is 0, 3, 2, 1, giving 0.9, 1.65, 1.4 and 1.15, and then it
        // repeats.
        float size = 0.9f + 0.25f * static_cast<float>((n++ * 7) % 4);
        Tree(world, root, {t, 0, edge}, size);
        // Shifting three of the four rows along their side keeps opposite rows from mirroring each
        // other.
        Tree(world, root, {t + 6, 0, -edge}, size);
        Tree(world, root, {edge, 0, t + 3}, size);
        Tree(world, root, {-edge, 0, t - 3}, size);
    }
}

void Lamps(World& world, Transform& root) {
    for (float z = L::kRoadStartZ + 10; z < L::kRoadEndZ; z += 20) {
        // The curb ends 0.6 outside the road's half width, so a pole at 1.2 stands behind it and
        // off the road.
        for (float x : {-L::kRoadHalfWidth - 1.2f, L::kRoadHalfWidth + 1.2f}) {
            GameObject& lamp = Pivot(world, "Lamp", &root, {x, 0, z});
            Shape(world, "Pole", PrimitiveMesh::Cylinder, &lamp.transform(), {0, 2, 0},
                  {0.15f, 2, 0.15f}, kPole);
            Shape(world, "Bulb", PrimitiveMesh::Sphere, &lamp.transform(), {0, 4.1f, 0},
                  {0.5f, 0.5f, 0.5f}, kBulb);
        }
    }
}

// A big coin turning over the portal: the road's landmark.
void Coin(World& world, Transform& root) {
    GameObject& coin = Shape(world, "BigCoin", PrimitiveMesh::Cylinder, &root,
                             {0, 9, L::kRoadStartZ}, {2.4f, 0.15f, 2.4f}, {1, 0.82f, 0.15f, 1});
    // The cylinder's flat faces point up and down at first; a quarter turn about x makes them face
    // along the road. At height 9 with a radius of 1.2 the coin clears the portal's title at 6.3.
    coin.transform().SetLocalEulerAngles({90, 0, 0});
    auto& spin = coin.AddComponent<game::Rotate>();
    spin.speed = 1;
    spin.rotZ = 60;
}

// The car is modelled with its nose towards +z, the direction LookRotation aims in AddCop. Its
// origin is at ground level, so waypoints at y = 0 put the wheels on the road surface.
GameObject& CopCar(World& world) {
    GameObject& car = world.CreateObject("CopCar");
    Transform& t = car.transform();
    Shape(world, "Body", PrimitiveMesh::Box, &t, {0, 0.7f, 0}, {2.0f, 0.8f, 4.2f},
          {0.15f, 0.2f, 0.45f, 1});
    Shape(world, "Cabin", PrimitiveMesh::Box, &t, {0, 1.4f, -0.3f}, {1.8f, 0.7f, 2.2f},
          {0.92f, 0.92f, 0.95f, 1});
    Shape(world, "LightRed", PrimitiveMesh::Box, &t, {-0.35f, 1.85f, -0.3f}, {0.5f, 0.2f, 0.3f},
          {1, 0.15f, 0.15f, 1});
    Shape(world, "LightBlue", PrimitiveMesh::Box, &t, {0.35f, 1.85f, -0.3f}, {0.5f, 0.2f, 0.3f},
          {0.2f, 0.4f, 1, 1});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.4f, 1.4f}) {
            // The hub carries the spin and the tyre under it carries the fixed tilt that lays the
            // cylinder's axis along the axle. On a single object the two rotations would mix.
            GameObject& hub = Pivot(world, "Wheel", &t, {x, 0.4f, z});
            GameObject& tyre = Shape(world, "Tyre", PrimitiveMesh::Cylinder, &hub.transform(), {},
                                     {0.8f, 0.15f, 0.8f}, {0.1f, 0.1f, 0.1f, 1});
            tyre.transform().SetLocalEulerAngles({0, 0, 90});
            hub.AddComponent<game::WheelRotate>();
        }
    return car;
}

}  // namespace

void AddScenery(MainLevel& level) {
    World& world = level.world;
    GameObject& root = world.CreateObject("Scenery");
    Ground(world, root.transform());
    Trees(world, root.transform());
    Lamps(world, root.transform());
    Coin(world, root.transform());
}

// Round the rectangle, each waypoint facing the way to the next one.
void AddCop(MainLevel& level) {
    World& world = level.world;
    GameObject& loop = world.CreateObject("CopLoop");
    // Both half extents must be non-zero and differ from no corner to the next by nothing, since
    // LookRotation needs a direction with length.
    const float x = L::kCopLoopX, z = L::kCopLoopZ;
    const Vec3 corners[] = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    GameObject& car = CopCar(world);
    auto& cop = car.AddComponent<game::CopNPC>();
    // Each side adds its starting corner and its midpoint, eight points in all. The far corner is
    // left to the next side, so no point is doubled, and the modulo leads side 3 back to corner 0.
    // With x = 10 and z = 20 the first three are (-10, 0, -20), (-10, 0, 0) and (-10, 0, 20).
    for (int i = 0; i < 4; ++i) {
        Vec3 from = corners[i], to = corners[(i + 1) % 4];
        for (float f : {0.0f, 0.5f}) {
            Vec3 at = from + (to - from) * f;
            GameObject& w = Pivot(world, "CopWaypoint", &loop.transform(), at);
            w.transform().SetRotation(engine::Quat::LookRotation(to - from));
            cop.points.emplace_back(w.transform());
        }
    }
    // This is the last valid index, 7 for eight points, not the count. The cast to eight bits
    // holds up to 128 waypoints.
    cop.limitPoint = static_cast<std::int8_t>(cop.points.size() - 1);
    cop.speed = 8;
    car.transform().SetPositionAndRotation(corners[0],
                                           engine::Quat::LookRotation(corners[1] - corners[0]));
    // The field takes a rotation, not a position, and must be read after the car has been turned
    // along the first side.
    cop.posSave = car.transform().rotation();
    // The car already stands on point 0, so its first target is point 1, the middle of the first
    // side.
    cop.point = 1;
}

}  // namespace content
