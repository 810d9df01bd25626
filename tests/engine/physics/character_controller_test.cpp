/*
 * Drives a CharacterController through small box and mesh worlds and checks where its feet end up,
 * whether it is grounded and what velocity it reports. A Scene supplies the ground, Spawn puts a
 * hero on it, and a Walker on the hero calls Move once per Update while Run or Step advances the
 * world. Tests place the obstacles, set the walker's velocity or fall, run for a set time and
 * compare the result with distances worked out by hand. Most expected positions rest on a capsule
 * of radius 0.5 and height 2, whose lowest point is the object's origin.
 */
#include <gtest/gtest.h>

#include "physics_test_util.hpp"

using namespace engine;
using namespace physics_test;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Walks at a set velocity with a steady fall, as a game's controller would each frame.
struct Walker : Behaviour {
    // World units per second; Update scales it by the frame time, so 3 gives a displacement of
    // 0.05 per frame at kFrame.
    Vec3 velocity;
    // Constant downward speed, positive meaning down and never accelerating. It keeps pressing the
    // capsule onto whatever it stands on; tests set it to 0 to take that pressure away.
    float fall = 5;
    // Must be set before the first Update, which dereferences it directly; Spawn does so.
    CharacterController* cc = nullptr;
    void Update() override {
        float dt = world().time().deltaTime;
        cc->Move(velocity * dt + Vec3{0, -fall * dt, 0});
    }
};

struct Scene {
    World w;
    CharacterController* cc = nullptr;
    Walker* walker = nullptr;
    // Box takes a centre and full sizes, so the ground's top is at y = 0 and a standing character
    // has feet().y near 0.
    Scene() { Box(w, "Ground", {0, -0.5f, 0}, {60, 1, 60}); }
    // Feet at `feet`: the capsule's centre sits one unit above the object's origin.
    void Spawn(Vec3 feet, Transform* parent = nullptr) {
        // A second call adds another hero and repoints cc and walker to it. The earlier one stays
        // in the world, so a test that still needs it must keep its pointer first.
        GameObject& go = w.CreateObject("Hero", parent);
        go.transform().SetPosition(feet);
        cc = &go.AddComponent<CharacterController>();
        cc->center = {0, 1, 0};
        walker = &go.AddComponent<Walker>();
        walker->cc = cc;
    }
    Vec3 feet() const { return cc->transform().position(); }
    void Run(double seconds) { w.Run(seconds, kFrame); }
};

TEST(CharacterController, FallsOntoGroundAndStandsThere) {
    Scene s;
    s.Spawn({0, 1.5f, 0});
    s.Run(1);
    EXPECT_NEAR(s.feet().y, 0, 0.02f);
    EXPECT_TRUE(s.cc->isGrounded());
    // The walker still asks for 5 units per second downward, so a value near zero shows that
    // velocity() reports the motion achieved, not the motion requested.
    EXPECT_NEAR(s.cc->velocity().Magnitude(), 0, 1e-3f);
    // Standing still without any fall, the ground is still under its feet.
    s.walker->fall = 0;
    s.Run(0.1);
    EXPECT_TRUE(s.cc->isGrounded());
    EXPECT_NEAR(s.feet().y, 0, 0.02f);
}

TEST(CharacterController, InTheAirIsNotGrounded) {
    Scene s;
    s.Spawn({0, 5, 0});
    s.walker->fall = 1;
    s.Run(0.2);
    EXPECT_FALSE(s.cc->isGrounded());
    EXPECT_NEAR(s.cc->velocity().y, -1, 1e-3f);
}

TEST(CharacterController, SlidesAlongAWallMetAtAnAngle) {
    Scene s;
    // Wall face at z = 1.5, so the capsule's centre stops at z = 1.
    Box(s.w, "Wall", {0, 1.5f, 2}, {40, 3, 1});
    s.Spawn({0, 0, 0});
    float speed = 5;
    s.walker->velocity = Vec3{1, 0, 1}.Normalized() * speed;
    s.Run(1);
    EXPECT_NEAR(s.feet().z, 1, 0.03f);
    // The blocked speed: only the part along the wall is left.
    Vec3 v = s.cc->velocity();
    // Speed 5 at 45° splits into about 3.54 along x and 3.54 along z; the wall takes the z part
    // and must leave the x part whole.
    EXPECT_NEAR(v.x, speed * std::sqrt(0.5f), 0.05f);
    EXPECT_NEAR(v.z, 0, 0.05f);
    EXPECT_NEAR(s.feet().x, speed * std::sqrt(0.5f) * 1.0f, 0.25f);
    EXPECT_NEAR(s.feet().y, 0, 0.02f);
}

TEST(CharacterController, HeadOnIntoAWallItsVelocityIsZero) {
    Scene s;
    Box(s.w, "Wall", {2, 1.5f, 0}, {1, 3, 20});
    s.Spawn({0, 0, 0});
    s.walker->velocity = {4, 0, 0};
    s.Run(1);
    // The wall's near face is at 2 - 0.5 = 1.5, and the radius of 0.5 stops the centre at 1.
    EXPECT_NEAR(s.feet().x, 1, 0.03f);
    EXPECT_NEAR(s.cc->velocity().Magnitude(), 0, 0.02f);
}

struct StepCase {
    const char* name;
    float height;
    bool climbs;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, ClimbsOnlyUpToTheStepOffset) {
    for (float speed : {1.0f, 3.0f, 8.0f}) {
        SCOPED_TRACE(speed);
        Scene s;
        float h = GetParam().height;
        Box(s.w, "Step", {5, h * 0.5f, 0}, {6, h, 6});  // its near face at x = 2
        s.Spawn({0, 0, 0});
        s.walker->velocity = {speed, 0, 0};
        // Asks for 4 units of travel at every speed: a climber ends near x = 4, on top of the
        // step, while a blocked one stops at 2 - 0.5 = 1.5.
        s.Run(4 / speed);
        if (GetParam().climbs) {
            EXPECT_GT(s.feet().x, 3);
            EXPECT_NEAR(s.feet().y, h, 0.03f);
        } else {
            EXPECT_NEAR(s.feet().x, 1.5f, 0.05f);
            EXPECT_NEAR(s.feet().y, 0, 0.02f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, Steps,
                         ::testing::Values(StepCase{"Low", 0.1f, true},
                                           StepCase{"Below", 0.25f, true},
                                           StepCase{"Above", 0.4f, false},
                                           StepCase{"Tall", 0.8f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class Slopes : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(Slopes, StopsAtSlopesSteeperThanTheLimit) {
    Scene s;
    float a = GetParam().degrees * mathf::kDeg2Rad;
    // A long thin slab tilted about z, its lower edge buried at x = 2.
    float len = 10;
    // Half the slab's length up the slope from (2, 0). At 20° this gives about (6.70, 1.71).
    Vec3 mid{2 + std::cos(a) * len * 0.5f, std::sin(a) * len * 0.5f, 0};
    auto& ramp = Box(s.w, "Ramp", mid, {len, 0.2f, 8});
    ramp.transform().SetEulerAngles({0, 0, GetParam().degrees});
    s.Spawn({0, 0, 0});
    s.walker->velocity = {2, 0, 0};
    s.Run(2);
    if (GetParam().climbs) {
        // Four units are walked, two of them past the foot, so even the 20° ramp lifts the feet to
        // about 2 · tan 20° ≈ 0.73.
        EXPECT_GT(s.feet().y, 0.5f);
    } else {
        EXPECT_LT(s.feet().y, 0.35f);
        EXPECT_LT(s.feet().x, 2.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, Slopes,
                         ::testing::Values(SlopeCase{"Gentle", 20, true},
                                           SlopeCase{"Walkable", 40, true},
                                           SlopeCase{"Steep", 55, false},
                                           SlopeCase{"Cliff", 75, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterController, RidesAMovingPlatformAsItsChild) {
    Scene s;
    auto& platform = Box(s.w, "Platform", {0, 0.25f, 0}, {4, 0.5f, 4});
    s.Spawn({0, 0.6f, 0}, &platform.transform());
    s.Run(0.5);
    EXPECT_NEAR(s.feet().y, 0.5f, 0.02f);
    // No walking velocity is set, so the 60 · 0.05 = 3 units in x can come only from the parent's
    // transform.
    for (int i = 0; i < 60; ++i) {
        platform.transform().Translate({0.05f, 0, 0}, Space::World);
        s.w.Step(kFrame);
    }
    EXPECT_NEAR(s.feet().x, 3, 0.02f);
    EXPECT_NEAR(s.feet().y, 0.5f, 0.02f);
    EXPECT_TRUE(s.cc->isGrounded());
}

TEST(CharacterController, TriggersSeeItAndItsOwnWeaponDoesNotBlockIt) {
    Scene s;
    std::vector<std::string> log;
    auto& zone = Box(s.w, "Zone", {3, 1.1f, 0}, {1, 2, 4}, true);  // clear of the road
    Record(zone, &log);
    s.Spawn({0, 0, 0});
    GameObject& bat = s.w.CreateObject("Bat", &s.cc->transform());
    // The bat spans x = 0.55 to 1.05 ahead of the hero, just beyond the capsule's radius and right
    // in the path of its moves.
    bat.transform().SetLocalPosition({0.8f, 1, 0});
    bat.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    s.walker->velocity = {3, 0, 0};
    s.Run(2);
    EXPECT_GT(s.feet().x, 5);
    // The number of Stay lines depends on how many steps the overlap lasts, so only the Enter and
    // Exit order is compared.
    std::erase_if(log, [](const std::string& line) { return line.rfind("Stay", 0) == 0; });
    // The bat is a collider of its own to the zone; it goes first and comes out first.
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Zone Bat", "Enter Zone Hero", "Exit Zone Bat",
                                             "Exit Zone Hero"}));
}

TEST(CharacterController, WalksAcrossTheSeamsOfAMeshGround) {
    World w;
    GameObject& ground = w.CreateObject("Ground");
    auto& mesh = ground.AddComponent<MeshCollider>();
    // A 20 x 20 grid of unit quads from -10 to 10.
    for (int z = 0; z <= 20; ++z)
        for (int x = 0; x <= 20; ++x) mesh.vertices.push_back({float(x - 10), 0, float(z - 10)});
    for (int z = 0; z < 20; ++z)
        for (int x = 0; x < 20; ++x) {
            int i = z * 21 + x;
            // Rows hold 21 vertices, so i + 1 is the next in x and i + 21 the next in z. The first
            // quad gives 0, 21, 1 and 1, 21, 22, both wound so that their normals point up.
            mesh.indices.insert(mesh.indices.end(), {i, i + 21, i + 1, i + 1, i + 21, i + 22});
        }
    GameObject& hero = w.CreateObject("Hero");
    hero.transform().SetPosition({-8, 0.2f, -7.5f});
    auto& cc = hero.AddComponent<CharacterController>();
    cc.center = {0, 1, 0};
    auto& walker = hero.AddComponent<Walker>();
    walker.cc = &cc;
    walker.velocity = Vec3{4, 0, 3};
    w.Run(3, kFrame);
    Vec3 feet = hero.transform().position();
    // Three seconds at (4, 3) from (-8, -7.5) lead to (4, 1.5); catching on any seam would leave
    // it short.
    EXPECT_NEAR(feet.x, 4, 0.1f);
    EXPECT_NEAR(feet.z, 1.5f, 0.1f);
    EXPECT_NEAR(feet.y, 0, 0.02f);
    EXPECT_TRUE(cc.isGrounded());
}

TEST(CharacterController, JumpStopsAtACeilingAndLandsOffALedge) {
    Scene s;
    Box(s.w, "Ceiling", {0, 3.5f, 0}, {4, 1, 4});  // underside at y = 3
    Box(s.w, "Ledge", {6, 1, 0}, {4, 2, 4});       // top at y = 2, from x = 4 to 8
    s.Spawn({0, 0, 0});
    s.walker->fall = 0;
    // One direct displacement, with no frame run. Unhindered it would put the feet at 5, beyond
    // the ceiling; the head, 2 above the feet, must stop at 3.
    s.cc->Move({0, 5, 0});
    EXPECT_NEAR(s.feet().y, 1, 0.02f);  // head against the ceiling
    EXPECT_FALSE(s.cc->isGrounded());
    // Up onto the ledge from the far side, then walk off its edge and fall to the road.
    s.cc->transform().SetPosition({6, 2.1f, 0});
    s.walker->fall = 5;
    s.walker->velocity = {3, 0, 0};
    s.Run(0.3);
    EXPECT_NEAR(s.feet().y, 2, 0.02f);
    // The centre passes the edge at x = 8 and still has time for the fall of 2 units, about 0.4 s
    // at speed 5.
    s.Run(1.2);
    EXPECT_GT(s.feet().x, 8.4f);
    EXPECT_NEAR(s.feet().y, 0, 0.02f);
    EXPECT_TRUE(s.cc->isGrounded());
}

TEST(CharacterController, StartingInsideABoxItIsPushedOut) {
    Scene s;
    Box(s.w, "Crate", {0.8f, 0.5f, 0}, {1, 1, 1});  // overlaps the capsule by 0.2 in x
    s.Spawn({0, 0, 0});
    s.Run(0.1);
    // With no walking velocity, only being pushed out of the crate can move it in x, by the 0.2
    // overlap.
    EXPECT_LT(s.feet().x, -0.19f);
    EXPECT_NEAR(s.feet().y, 0, 0.02f);
}

TEST(CharacterController, OtherCharactersBlockIt) {
    Scene s;
    s.Spawn({3, 0, 0});
    // Kept before the next Spawn replaces s.cc.
    CharacterController* other = s.cc;
    s.walker->velocity = {};
    s.Spawn({0, 0, 0});
    s.walker->velocity = {3, 0, 0};
    s.Run(1.5);
    EXPECT_NEAR(s.feet().x, 2, 0.05f);
    // The one walked into must hold its place: a character blocks another without being shoved
    // along.
    EXPECT_NEAR(other->transform().position().x, 3, 1e-4f);
}

}  // namespace
