// The course's first level: shuttling, tilting and spinning platforms in a row over the water,
// one shuttle carrying the player across, and a finish that opens the second level.
#include "content/course/level_course.hpp"
#include "content/course/level_course_kit.hpp"
#include "course/balancer_all.hpp"
#include "course/linear_shuttle.hpp"
#include "course/tilting_platform.hpp"
#include "engine/core/quat.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::World;

namespace {

constexpr Color kStill{0.75f, 0.75f, 0.8f, 1};
constexpr Color kShuttle{0.95f, 0.6f, 0.2f, 1};
constexpr Color kTilt{0.85f, 0.35f, 0.6f, 1};
constexpr Color kSpin{0.4f, 0.8f, 0.9f, 1};
constexpr Vec3 kPad{4, 0.5f, 4};
// Every top but the last stretch lies at this height.
constexpr float kLow = 4.75f;
constexpr float kHigh = 7.75f;
constexpr float kTiltDegrees = 12;

void Shuttles(Course& c) {
    // It closes the gap from the start pad to the first island, carrying the player.
    GameObject& air = CarrierSlab(c, "AirMove", {0, kLow, 5}, kPad, kShuttle);
    auto& a = air.AddComponent<game::AirMove>();
    a.minZ = {0, 0, 5};
    a.maxZ = {0, 0, 11};
    a.timer = 1.0f;
    a.speed = 2.5f;
    SafeSlab(c, "Island1", {0, kLow, 16}, {6, 0.5f, 6}, kStill);

    GameObject& side = CarrierSlab(c, "PlatformMove", {-3, kLow, 22}, kPad, kShuttle);
    auto& m = side.AddComponent<game::PlatformMove>();
    m.minX = {-3, 0, 0};
    m.maxX = {3, 0, 0};
    m.timer = 0.8f;
    m.speed = 2;
    SafeSlab(c, "Island2", {0, kLow, 27}, {6, 0.5f, 4}, kStill);
}

void Tilters(Course& c) {
    GameObject& roll = Slab(c, "Balancer", {0, kLow, 32.5f}, {5, 0.5f, 5}, kTilt);
    auto& b = roll.AddComponent<game::Balancer>();
    b.rot = Quat::Euler(0, 0, kTiltDegrees);
    b.rot2 = Quat::Euler(0, 0, -kTiltDegrees);
    b.timer = 1.0f;
    b.speed = 10;
    b.isCheckStart = true;

    GameObject& pitch = Slab(c, "BalancerX", {0, kLow, 38.5f}, {5, 0.5f, 5}, kTilt);
    auto& x = pitch.AddComponent<game::BalancerX>();
    x.rot = Quat::Euler(kTiltDegrees, 0, 0);
    x.rot2 = Quat::Euler(-kTiltDegrees, 0, 0);
    x.timer = 1.0f;
    x.speed = 10;
    x.isCheckBack = true;
    SafeSlab(c, "Island3", {0, kLow, 44}, {6, 0.5f, 4}, kStill);
}

void LiftAndSpinner(Course& c) {
    GameObject& lift = CarrierSlab(c, "PlatformVertical", {0, kLow, 49}, kPad, kShuttle);
    auto& v = lift.AddComponent<game::PlatformVertical>();
    v.minY = {0, kLow, 0};
    v.maxY = {0, kHigh, 0};
    v.timer = 1.5f;
    v.speed = 1.5f;
    SafeSlab(c, "Island4", {0, kHigh, 54}, {6, 0.5f, 4}, kStill);

    GameObject& spinner = CarrierSlab(c, "BalancerAll", {0, kHigh, 60.5f}, {8, 0.5f, 3}, kSpin);
    spinner.AddComponent<game::BalancerAll>().py = 0.6f;
}

}  // namespace

void BuildCourseLevel1(World& world) {
    world.BeginBuild();
    Course c = BeginCourse(world, kCourseScene1, {0, 5, 0}, {0, -6, 32}, {30, 45});
    Shuttles(c);
    Tilters(c);
    LiftAndSpinner(c);
    FinishPad(c, {0, kHigh, 68.5f}, kCourseScene2);
    world.EndBuild();
}

}  // namespace content
