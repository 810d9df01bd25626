// Shuttles, tilters, the spinner and the carrier, stepped frame by frame in a real World.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "course/balancer_all.hpp"
#include "course/linear_shuttle.hpp"
#include "course/player_trigger.hpp"
#include "course/tilting_platform.hpp"
#include "engine/physics/collider.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;

// A power of two, so positions and waits add up without rounding.
constexpr double kFrame = 1.0 / 64.0;

void Frames(engine::World& w, int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) w.Step(dt);
}

struct ShuttleRow {
    const char* name;
    // Adds the shuttle with bounds [lo, hi] on its own axis.
    std::function<LinearShuttle&(engine::GameObject&, float lo, float hi)> add;
    float Vec3::*axis;
};

const ShuttleRow kShuttles[] = {
    {"AirMove",
     [](engine::GameObject& o, float lo, float hi) -> LinearShuttle& {
         auto& s = o.AddComponent<AirMove>();
         s.minZ = {9, 9, lo};
         s.maxZ = {-9, -9, hi};
         return s;
     },
     &Vec3::z},
    {"PlatformMove",
     [](engine::GameObject& o, float lo, float hi) -> LinearShuttle& {
         auto& s = o.AddComponent<PlatformMove>();
         s.minX = {lo, 9, 9};
         s.maxX = {hi, -9, -9};
         return s;
     },
     &Vec3::x},
    {"PlatformVertical",
     [](engine::GameObject& o, float lo, float hi) -> LinearShuttle& {
         auto& s = o.AddComponent<PlatformVertical>();
         s.minY = {9, lo, 9};
         s.maxY = {-9, hi, -9};
         return s;
     },
     &Vec3::y},
};

Vec3 Along(float Vec3::*axis, float v) {
    Vec3 p;
    p.*axis = v;
    return p;
}

// From the near bound: a rest, out at speed along its own axis only, a rest at the far bound
// where it overshoots by nothing here, and back.
TEST(LinearShuttle, RestsAtEachEndAndTravelsAlongItsOwnAxis) {
    for (const ShuttleRow& row : kShuttles) {
        SCOPED_TRACE(row.name);
        TempWorld tw;
        engine::GameObject& o = tw.world.CreateObject("Platform");
        LinearShuttle& s = row.add(o, 0.0f, 1.0f);
        s.timer = 0.5f;
        s.speed = 2.0f;
        engine::Transform& t = o.transform();

        // The first frame starts the wait (ending at 1/64 + 0.5); the frame that ends it moves.
        Frames(tw.world, 32);
        EXPECT_EQ(t.position(), Vec3());
        EXPECT_FALSE(s.isCheckStart);
        Frames(tw.world, 1);
        EXPECT_TRUE(s.isCheckStart);
        EXPECT_EQ(t.position(), Along(row.axis, 2.0f / 64));

        // One unit at 2 per second lands on the far bound at frame 64, which the next frame sees.
        Frames(tw.world, 31);
        EXPECT_EQ(t.position(), Along(row.axis, 1.0f));
        Frames(tw.world, 1);
        EXPECT_FALSE(s.isCheckStart);
        EXPECT_EQ(t.position(), Along(row.axis, 1.0f));

        Frames(tw.world, 31);
        EXPECT_FALSE(s.isCheckBack);
        EXPECT_EQ(t.position(), Along(row.axis, 1.0f));
        Frames(tw.world, 1);
        EXPECT_TRUE(s.isCheckBack);
        EXPECT_EQ(t.position(), Along(row.axis, 1.0f - 2.0f / 64));

        // Back at the near bound it rests again and then sets out once more.
        Frames(tw.world, 32);
        EXPECT_FALSE(s.isCheckBack);
        EXPECT_EQ(t.position(), Vec3());
        Frames(tw.world, 32);
        EXPECT_TRUE(s.isCheckStart);
        EXPECT_GT(t.position().*row.axis, 0.0f);
    }
}

// The end check runs before the move, so a platform placed on its far bound rests first.
TEST(LinearShuttle, StartingOnTheMaxBoundDoesNotMoveOut) {
    for (const ShuttleRow& row : kShuttles) {
        SCOPED_TRACE(row.name);
        TempWorld tw;
        engine::GameObject& o = tw.world.CreateObject("Platform");
        LinearShuttle& s = row.add(o, 0.0f, 1.0f);
        s.isCheckStart = true;
        s.timer = 0.25f;
        s.speed = 1.0f;
        o.transform().SetPosition(Along(row.axis, 1.0f));

        Frames(tw.world, 1);
        EXPECT_FALSE(s.isCheckStart);
        EXPECT_EQ(o.transform().position(), Along(row.axis, 1.0f));
        Frames(tw.world, 16);
        EXPECT_TRUE(s.isCheckBack);
        EXPECT_LT(o.transform().position().*row.axis, 1.0f);
    }
}

// The move is given in the object's own frame: a platform yawed 90 degrees has +x as forward,
// and +x in its own frame is world -z.
TEST(LinearShuttle, MovesByItsDirectionTurnedOnceMore) {
    TempWorld tw;
    engine::GameObject& o = tw.world.CreateObject("Platform");
    auto& s = o.AddComponent<AirMove>();
    s.minZ = {0, 0, -10};
    s.maxZ = {0, 0, 10};
    s.speed = 4.0f;
    s.isCheckStart = true;
    o.transform().SetRotation(Quat::Euler(0, 90, 0));

    Frames(tw.world, 16);
    Vec3 p = o.transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, -1.0f, 1e-5f);
}

TEST(LinearShuttle, StandsStillWhilePaused) {
    TempWorld tw;
    engine::GameObject& o = tw.world.CreateObject("Platform");
    LinearShuttle& s = kShuttles[0].add(o, 0.0f, 1.0f);
    s.timer = 0.25f;
    s.speed = 1.0f;
    tw.world.time().timeScale = 0.0f;
    Frames(tw.world, 200);
    EXPECT_FALSE(s.isCheckStart);
    EXPECT_EQ(o.transform().position(), Vec3());
    tw.world.time().timeScale = 1.0f;
    Frames(tw.world, 20);
    EXPECT_TRUE(s.isCheckStart);
}

struct TiltRow {
    const char* name;
    std::function<TiltingPlatform&(engine::GameObject&)> add;
    Vec3 axis;
};

const TiltRow kTilters[] = {
    {"Balancer",
     [](engine::GameObject& o) -> TiltingPlatform& { return o.AddComponent<Balancer>(); },
     Vec3::Forward()},
    {"BalancerX",
     [](engine::GameObject& o) -> TiltingPlatform& { return o.AddComponent<BalancerX>(); },
     Vec3::Right()},
};

// From rot2, a rest, a turn of 60 degrees at 60 per second onto rot exactly, a rest, and back.
TEST(TiltingPlatform, TiltsBetweenItsTwoOrientations) {
    for (const TiltRow& row : kTilters) {
        SCOPED_TRACE(row.name);
        TempWorld tw;
        engine::GameObject& o = tw.world.CreateObject("Platform");
        TiltingPlatform& b = row.add(o);
        b.timer = 0.25f;
        b.speed = 60.0f;
        b.rot = Quat::AngleAxis(30, row.axis);
        b.rot2 = Quat::AngleAxis(-30, row.axis);
        engine::Transform& t = o.transform();
        t.SetRotation(b.rot2);

        Frames(tw.world, 16);
        EXPECT_FALSE(b.isCheckStart);
        EXPECT_EQ(t.rotation(), b.rot2);
        Frames(tw.world, 1);
        EXPECT_TRUE(b.isCheckStart);
        // acos near 1 is coarse in floats.
        EXPECT_NEAR(Quat::Angle(t.rotation(), b.rot2), 60.0f / 64, 0.01f);

        // 64 frames of 60/64 degrees; the frame after arrival sees the far end.
        Frames(tw.world, 64);
        EXPECT_EQ(t.rotation(), b.rot);
        Frames(tw.world, 1);
        EXPECT_FALSE(b.isCheckStart);

        Frames(tw.world, 17);
        EXPECT_TRUE(b.isCheckBack);
        Frames(tw.world, 66);
        EXPECT_EQ(t.rotation(), b.rot2);
        EXPECT_FALSE(b.isCheckBack);
    }
}

// rot is -30 degrees about z written with a negative w, so its dot with identity is negative:
// the turn still takes the 30-degree arc at full speed and ends on rot, whose raw z then stops it.
TEST(TiltingPlatform, ArrivesAtATargetOfTheOppositeSign) {
    TempWorld tw;
    engine::GameObject& o = tw.world.CreateObject("Platform");
    auto& b = o.AddComponent<Balancer>();
    Quat minus30 = Quat::AngleAxis(-30, Vec3::Forward());
    b.rot = {-minus30.x, -minus30.y, -minus30.z, -minus30.w};
    b.rot2 = Quat::Identity();
    b.timer = 0.25f;
    b.speed = 30.0f;
    ASSERT_LT(Quat::Dot(o.transform().rotation(), b.rot), 0.0f);

    // 0.25 s of rest, then 1 s of turning, then a frame or two to settle on rot and see it.
    Frames(tw.world, 16 + 64 + 4);
    EXPECT_EQ(o.transform().rotation(), b.rot);
    EXPECT_FLOAT_EQ(o.transform().rotation().z, b.rot.z);
    EXPECT_FALSE(b.isCheckStart);
}

// The spin is per frame: the same 90 degrees for a tiny frame, a long one and a paused one.
TEST(BalancerAll, TurnsItsAnglesEveryFrameWhateverTheFrameTime) {
    TempWorld tw;
    engine::GameObject& o = tw.world.CreateObject("Spinner");
    auto& s = o.AddComponent<BalancerAll>();
    s.py = 90.0f;
    const double frames[] = {1.0 / 60, 0.5, 0.001, 1.0 / 30};
    int turns = 0;
    for (double dt : frames) {
        tw.world.Step(dt);
        ++turns;
        EXPECT_EQ(o.transform().rotation(), Quat::Euler(0, 90.0f * turns, 0)) << dt;
    }
    tw.world.time().timeScale = 0.0f;
    tw.world.Step(1.0 / 60);
    EXPECT_EQ(o.transform().rotation(), Quat::Euler(0, 90.0f * (turns + 1), 0));
}

// Two overlapping carriers and a player and a crate that walk through them, one fixed step a frame.
struct Carriers {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::GameObject& a = Carrier("CarrierA", {0, 0, 0});
    engine::GameObject& b = Carrier("CarrierB", {3, 0, 0});
    engine::GameObject& player = Body("Player", "Player");
    engine::GameObject& crate = Body("Crate", "Bot");

    engine::GameObject& Carrier(const char* name, Vec3 at) {
        engine::GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 2, 4};
        o.AddComponent<PlayerTrigger>();
        return o;
    }
    engine::GameObject& Body(const char* name, const char* tag) {
        engine::GameObject& o = world.CreateObject(name);
        o.tag = tag;
        o.transform().SetPosition({0, 0, 20});
        o.AddComponent<engine::SphereCollider>().radius = 0.25f;
        return o;
    }
    void MoveTo(engine::GameObject& o, Vec3 p) {
        o.transform().SetPosition(p);
        Frames(world, 2, 0.02);
    }
};

TEST(PlayerTrigger, CarriesOnlyThePlayer) {
    Carriers c;
    c.MoveTo(c.crate, {0, 0, 0});
    EXPECT_EQ(c.crate.transform().parent(), nullptr);
    c.crate.tag = "Untagged";
    c.MoveTo(c.crate, {0, 0, 20});
    c.MoveTo(c.crate, {0, 0, 0});
    EXPECT_EQ(c.crate.transform().parent(), nullptr);

    c.MoveTo(c.player, {-1, 0, 0.5f});
    ASSERT_EQ(c.player.transform().parent(), &c.a.transform());
    EXPECT_EQ(c.player.transform().position(), Vec3(-1, 0, 0.5f));
    // Riding: the platform's move and turn carry the player.
    c.a.transform().SetPositionAndRotation({0, 0.5f, 0}, Quat::Euler(0, 180, 0));
    EXPECT_EQ(c.player.transform().position(), Vec3(1, 0.5f, -0.5f));
}

TEST(PlayerTrigger, LeavingAnyCarrierDetaches) {
    Carriers c;
    c.MoveTo(c.player, {-1, 0, 0});
    ASSERT_EQ(c.player.transform().parent(), &c.a.transform());
    // Into the overlap: B takes the player from A.
    c.MoveTo(c.player, {1.5f, 0, 0});
    ASSERT_EQ(c.player.transform().parent(), &c.b.transform());
    // Out of A only: still inside B, but no longer carried.
    c.MoveTo(c.player, {3.0f, 0, 0});
    EXPECT_EQ(c.player.transform().parent(), nullptr);
    EXPECT_EQ(c.player.transform().position(), Vec3(3, 0, 0));
}

}  // namespace
}  // namespace game
