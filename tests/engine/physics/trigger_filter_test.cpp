// Which pairs are tested and told: layer filtering before pairs form, Stay only for listeners,
// and remembered answers that must not outlive a move, a resize or a reused slot.
#include <gtest/gtest.h>

#include "physics_test_util.hpp"

using namespace engine;
using namespace physics_test;

namespace {

constexpr int kMovers = 9;

// Hears Enter and Exit, never Stay.
struct EntersOnly : Behaviour {
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

TEST(TriggerFilter, LayersFilterSmallAndLargeShapesAlike) {
    World w;
    Physics& physics = w.Service<Physics>();
    physics.IgnoreLayerCollision(kMovers, kMovers);
    // A huddle of small mover triggers, all overlapping one another, inside a large zone.
    std::vector<Recorder*> movers;
    for (int i = 0; i < 4; ++i) {
        auto& s = Sphere(w, "M" + std::to_string(i), {0.1f * float(i), 0, 0}, 0.5f, true);
        s.gameObject().layer = kMovers;
        movers.push_back(&Record(s));
    }
    Recorder& zone = Record(Box(w, "Zone", {0, 0, 0}, {20, 4, 20}, true));
    w.Step(kFixed);
    EXPECT_EQ(zone.enters, 4);
    for (Recorder* m : movers) EXPECT_EQ(m->enters, 1);  // the zone only

    // A small trigger on another layer among them still meets every mover.
    Recorder& probe = Record(Sphere(w, "Probe", {0.15f, 0, 0}, 0.5f, true));
    w.Step(kFixed);
    EXPECT_EQ(probe.enters, 4 + 1);  // the movers and the zone
    for (Recorder* m : movers) EXPECT_EQ(m->enters, 2);

    // Allowed again, the movers find one another.
    physics.IgnoreLayerCollision(kMovers, kMovers, false);
    w.Step(kFixed);
    for (Recorder* m : movers) EXPECT_EQ(m->enters, 2 + 3);
}

TEST(TriggerFilter, StayReachesOnlyListenersAndLateListenersToo) {
    World w;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& ball = Sphere(w, "Ball", {0, 0, 0});
    auto& quiet = zone.gameObject().AddComponent<EntersOnly>();
    std::vector<std::string> log;
    w.Step(kFixed);
    w.Step(kFixed);  // a Stay that nobody hears
    EXPECT_EQ(quiet.enters, 1);

    // A listener joining a pair that is already in hears its stays from the next step on,
    // and so does one on the other side.
    Recorder& late = Record(zone, &log);
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Stay Zone Ball"}));
    Record(ball, &log);
    log.clear();
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Stay Zone Ball", "Stay Ball Zone"}));
    EXPECT_EQ(late.stays, 2);
    EXPECT_EQ(quiet.enters, 1);

    // Disabled and enabled again, the listener still hears.
    late.SetEnabled(false);
    w.Step(kFixed);
    late.SetEnabled(true);
    w.Step(kFixed);
    EXPECT_EQ(late.stays, 3);
}

// Two boxes that never move get their answer from the last step: a turn in place, a change of
// shape or a new collider in a freed slot must all be tested afresh. The wall stands off the
// zone's corner, so that its box always overlaps the zone's and only the exact test decides.
TEST(TriggerFilter, RememberedAnswersEndWithAnyChange) {
    World w;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    Recorder& r = Record(zone);
    auto turned = [&](const char* name, float size) -> BoxCollider& {
        auto& b = Box(w, name, {1.55f, 0, 1.55f}, {size, 2, size});
        b.transform().SetEulerAngles({0, 45, 0});
        return b;
    };
    // Turned 45°, its near corner stops 1.1 - 0.6·√2 ≈ 0.25 short of the zone's corner.
    BoxCollider& wall = turned("Wall", 1.2f);
    w.Step(kFixed);
    w.Step(kFixed);
    EXPECT_EQ(r.enters, 0);

    wall.transform().SetEulerAngles({0, 0, 0});  // square on, it reaches x = z = 0.95
    w.Step(kFixed);
    EXPECT_EQ(r.enters, 1);
    w.Step(kFixed);
    EXPECT_EQ(r.stays, 1);
    wall.transform().SetEulerAngles({0, 45, 0});
    w.Step(kFixed);
    w.Step(kFixed);
    EXPECT_EQ(r.exits, 1);

    wall.size = {2, 2, 2};  // turned, its corner now reaches past the zone's
    w.Step(kFixed);
    EXPECT_EQ(r.enters, 2);

    // Gone, and its slot taken by a turned box that falls short again.
    w.Destroy(wall.gameObject());
    w.Step(kFixed);
    EXPECT_EQ(r.exits, 2);
    turned("Short", 1.2f);
    w.Step(kFixed);
    w.Step(kFixed);
    EXPECT_EQ(r.enters, 2);
}

}  // namespace
