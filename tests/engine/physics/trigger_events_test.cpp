#include <gtest/gtest.h>

#include "physics_test_util.hpp"

using namespace engine;
using namespace physics_test;

namespace {

TEST(TriggerEvents, SphereWalkingThroughBoxEntersStaysAndExitsOnce) {
    World w;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& ball = Sphere(w, "Ball", {-4, 0, 0});
    Recorder& zoneLog = Record(zone);
    Recorder& ballLog = Record(ball);
    int overlappingSteps = 0;
    for (int i = 0; i < 80; ++i) {
        ball.transform().SetPosition({-4.05f + 0.1f * float(i), 0, 0});
        w.Step(kFixed);
        // Touching while the centres are within 1.5 (half box plus radius).
        if (std::fabs(-4.05f + 0.1f * float(i)) <= 1.5f) ++overlappingSteps;
    }
    EXPECT_GT(overlappingSteps, 20);
    for (Recorder* r : {&zoneLog, &ballLog}) {
        EXPECT_EQ(r->enters, 1);
        EXPECT_EQ(r->exits, 1);
        EXPECT_NEAR(r->stays, overlappingSteps - 1, 1);
    }
}

TEST(TriggerEvents, StayComesOncePerFixedStepNotPerFrame) {
    World w;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    Sphere(w, "Ball", {0, 0, 0});
    Recorder& r = Record(zone);
    w.Step(0.1);  // five fixed steps in one frame
    EXPECT_EQ(r.enters, 1);
    EXPECT_EQ(r.stays, 4);
    w.Step(0.01);  // half a step: none
    EXPECT_EQ(r.stays, 4);
}

enum class Ending {
    DisableCollider,
    DeactivateObject,
    DestroyObject,
    DestroyCollider,
    DisableTrigger
};

struct EndingCase {
    const char* name;
    Ending ending;
};

class TriggerEndings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(TriggerEndings, EndingOneSideExitsOnceAndThenSilence) {
    World w;
    std::vector<std::string> log;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& ball = Sphere(w, "Ball", {0.5f, 0, 0});
    Record(zone, &log);
    w.Step(kFixed);
    w.Step(kFixed);
    ASSERT_EQ(log, (std::vector<std::string>{"Enter Zone Ball", "Stay Zone Ball"}));
    log.clear();
    switch (GetParam().ending) {
        case Ending::DisableCollider:
            ball.SetEnabled(false);
            break;
        case Ending::DeactivateObject:
            ball.gameObject().SetActive(false);
            break;
        case Ending::DestroyObject:
            w.Destroy(ball.gameObject());
            break;
        case Ending::DestroyCollider:
            w.Destroy(ball);
            break;
        case Ending::DisableTrigger:
            zone.SetEnabled(false);
            break;
    }
    for (int i = 0; i < 5; ++i) w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Exit Zone Ball"}));
}

INSTANTIATE_TEST_SUITE_P(Sides, TriggerEndings,
                         ::testing::Values(EndingCase{"DisableCollider", Ending::DisableCollider},
                                           EndingCase{"DeactivateObject", Ending::DeactivateObject},
                                           EndingCase{"DestroyObject", Ending::DestroyObject},
                                           EndingCase{"DestroyCollider", Ending::DestroyCollider},
                                           EndingCase{"DisableTrigger", Ending::DisableTrigger}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerEvents, DeactivatedSideHearsNothingTheOtherHearsExit) {
    World w;
    std::vector<std::string> log;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& ball = Sphere(w, "Ball", {0, 0, 0});
    Record(zone, &log);
    Record(ball, &log);
    w.Step(kFixed);
    log.clear();
    zone.gameObject().SetActive(false);
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Exit Ball Zone"}));
    log.clear();
    zone.gameObject().SetActive(true);
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Zone Ball", "Enter Ball Zone"}));
}

TEST(TriggerEvents, SceneLoadEndsThePairsOfWhatItRemoves) {
    World w;
    std::vector<std::string> log;
    w.RegisterScene(0, "Road", [](World& world) { Sphere(world, "Ball", {0, 0, 0}); });
    w.RegisterScene(1, "Empty", [](World&) {});
    w.LoadScene(0);
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    w.DontDestroyOnLoad(zone.gameObject());
    Record(zone, &log);
    w.Step(kFixed);
    w.LoadScene(1);
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Zone Ball", "Exit Zone Ball"}));
}

TEST(TriggerEvents, TriggerTriggerPairsAreReportedAndSolidPairsAreNot) {
    World w;
    auto& a = Sphere(w, "A", {0, 0, 0}, 0.5f, true);
    auto& b = Sphere(w, "B", {0.8f, 0, 0}, 0.5f, true);
    auto& c = Sphere(w, "C", {10, 0, 0});
    auto& d = Sphere(w, "D", {10.5f, 0, 0});
    Recorder& ra = Record(a);
    Recorder& rb = Record(b);
    Recorder& rc = Record(c);
    Record(d);
    w.Step(kFixed);
    EXPECT_EQ(ra.enters, 1);
    EXPECT_EQ(rb.enters, 1);
    EXPECT_EQ(rc.enters, 0);  // two solid colliders are no trigger pair
}

TEST(TriggerEvents, LayersThatMayNotTouchNeverReport) {
    World w;
    w.SetLayerName(8, "Ghost");
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& ghost = Sphere(w, "Ghost", {0, 0, 0});
    ghost.gameObject().layer = 8;
    auto& ball = Sphere(w, "Ball", {0.2f, 0, 0});
    Physics& physics = w.Service<Physics>();
    physics.IgnoreLayerCollision(0, 8);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(8, 0));
    std::vector<std::string> log;
    Record(zone, &log);
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Zone Ball"}));
    (void)ball;
    // Allowed again, the pair starts like any other.
    physics.IgnoreLayerCollision(0, 8, false);
    log.clear();
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Zone Ghost", "Stay Zone Ball"}));
}

TEST(TriggerEvents, CharactersOwnWeaponNeverReportsTheCharacter) {
    World w;
    std::vector<std::string> log;
    GameObject& hero = w.CreateObject("Hero");
    hero.AddComponent<CharacterController>();
    GameObject& bat = w.CreateObject("Bat", &hero.transform());
    bat.transform().SetLocalPosition({0.6f, 1, 0});
    auto& batBox = bat.AddComponent<BoxCollider>();
    batBox.isTrigger = true;
    batBox.size = {1, 1, 1};
    GameObject& sense = w.CreateObject("Sense", &hero.transform());
    auto& senseSphere = sense.AddComponent<SphereCollider>();
    senseSphere.isTrigger = true;
    senseSphere.radius = 2;
    Record(batBox, &log);
    Record(senseSphere, &log);
    // Another character standing in reach of the bat.
    GameObject& rival = w.CreateObject("Rival");
    rival.transform().SetPosition({1.5f, 0, 0});
    rival.AddComponent<CharacterController>();
    w.Step(kFixed);
    EXPECT_EQ(batBox.attachedBody(), hero.GetComponent<CharacterController>());
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Bat Rival", "Enter Sense Rival"}));
}

// Moves or destroys things from inside its callbacks.
struct Wrecker : Behaviour {
    Collider* destroyOther = nullptr;
    GameObject* destroyThis = nullptr;
    Transform* move = nullptr;
    int enters = 0;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        if (destroyOther && other.gameObject().name.rfind("Ball", 0) == 0)
            world().Destroy(other.gameObject());
        if (destroyThis) world().Destroy(*destroyThis);
        if (move) move->SetPosition({100, 0, 0});
    }
};

TEST(TriggerEvents, DestroyingAndMovingInsideCallbacksIsSafe) {
    World w;
    std::vector<std::string> log;
    // A zone that sees three balls, and a removal zone over them that hears of them later.
    auto& watcher = Box(w, "Watcher", {0, 0, 0}, {4, 2, 4}, true);
    auto& killer = Box(w, "Killer", {0, 0, 0}, {4, 2, 4}, true);
    auto& wreck = killer.gameObject().AddComponent<Wrecker>();
    wreck.destroyOther = &killer;
    Record(watcher, &log);
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < 3; ++i)
        balls.push_back(&Sphere(w, "Ball" + std::to_string(i), {float(i) - 1, 0, 0}));
    auto& mover = Box(w, "Mover", {0, 0, 0}, {1, 1, 1}, true);
    auto& mw = mover.gameObject().AddComponent<Wrecker>();
    mw.move = &mover.transform();
    w.Step(kFixed);
    w.Step(kFixed);
    EXPECT_EQ(w.Find("Ball0"), nullptr);
    EXPECT_EQ(w.Find("Ball2"), nullptr);
    // The watcher heard each ball come and leave exactly once, and nothing about them after.
    int enters = 0, exits = 0;
    for (auto& line : log) {
        if (line.rfind("Enter Watcher Ball", 0) == 0) ++enters;
        if (line.rfind("Exit Watcher Ball", 0) == 0) ++exits;
    }
    EXPECT_EQ(enters, 3);
    EXPECT_EQ(exits, 3);
    log.clear();
    w.Step(kFixed);
    for (auto& line : log) EXPECT_EQ(line.find("Ball"), std::string::npos) << line;
    EXPECT_EQ(mover.transform().position(), (Vec3{100, 0, 0}));
}

TEST(TriggerEvents, DeliveredInHandleOrder) {
    World w;
    std::vector<std::string> log;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {10, 2, 10}, true);
    Record(zone, &log);
    // Made in an order unlike their positions, so only handles can order them.
    for (int i : {3, 1, 4, 0, 2}) Sphere(w, "S" + std::to_string(i), {float(i) - 2, 0, 0});
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Zone S3", "Enter Zone S1", "Enter Zone S4",
                                             "Enter Zone S0", "Enter Zone S2"}));
}

TEST(TriggerEvents, KinematicMoverAndResizedShapeAreSyncedEachStep) {
    World w;
    auto& zone = Box(w, "Zone", {0, 0, 0}, {2, 2, 2}, true);
    Recorder& r = Record(zone);
    GameObject& platform = w.CreateObject("Platform");
    GameObject& rider = w.CreateObject("Rider", &platform.transform());
    auto& ball = rider.AddComponent<SphereCollider>();
    platform.transform().SetPosition({5, 0, 0});
    w.Step(kFixed);
    EXPECT_EQ(r.enters, 0);
    platform.transform().SetPosition({1.2f, 0, 0});  // the child rides along
    w.Step(kFixed);
    EXPECT_EQ(r.enters, 1);
    platform.transform().SetPosition({3, 0, 0});
    w.Step(kFixed);
    EXPECT_EQ(r.exits, 1);
    ball.radius = 2.5f;  // grows back into the zone without moving
    w.Step(kFixed);
    EXPECT_EQ(r.enters, 2);
}

}  // namespace

namespace {

// A trigger of each shape against a solid of each shape, placed just touching-into and just
// apart along x, so each exact test (analytic or Bullet's) is made to decide.
enum class Shape { Sphere, Box, TurnedBox, Capsule, Mesh };

Collider& MakeShape(World& w, Shape shape, const char* name, Vec3 at, bool trigger) {
    GameObject& go = w.CreateObject(name);
    go.transform().SetPosition(at);
    Collider* c = nullptr;
    switch (shape) {
        case Shape::Sphere:
            c = &go.AddComponent<SphereCollider>();
            break;  // radius 0.5
        case Shape::Box:
            c = &go.AddComponent<BoxCollider>();
            break;  // half extent 0.5
        case Shape::TurnedBox:
            // Turned 45° about y, its corner reaches 0.5 along x at y = 0.
            go.transform().SetEulerAngles({0, 45, 0});
            c = &go.AddComponent<BoxCollider>();
            static_cast<BoxCollider*>(c)->size = Vec3{1, 1, 1} * std::sqrt(0.5f);
            break;
        case Shape::Capsule: {
            auto& cap = go.AddComponent<CapsuleCollider>();
            cap.direction = 2;  // lying along z: 0.5 across in x
            c = &cap;
            break;
        }
        case Shape::Mesh: {
            // A wall of two triangles in the plane x = at.x, facing -x.
            auto& m = go.AddComponent<MeshCollider>();
            m.vertices = {{0, -2, -2}, {0, 2, -2}, {0, 2, 2}, {0, -2, 2}};
            m.indices = {0, 1, 2, 0, 2, 3};
            c = &m;
            break;
        }
    }
    c->isTrigger = trigger;
    return *c;
}

// How far the shape reaches along +x from its origin (the mesh: not at all).
float Reach(Shape s) {
    return s == Shape::Mesh ? 0.0f : 0.5f;
}

TEST(TriggerEvents, EveryShapePairTouchesWhenItOverlapsAndNotWhenApart) {
    const Shape triggers[] = {Shape::Sphere, Shape::Box, Shape::TurnedBox, Shape::Capsule};
    const Shape solids[] = {Shape::Sphere, Shape::Box, Shape::TurnedBox, Shape::Capsule,
                            Shape::Mesh};
    for (Shape t : triggers)
        for (Shape s : solids)
            for (float gap : {-0.02f, 0.02f}) {
                SCOPED_TRACE(testing::Message()
                             << "trigger " << int(t) << " solid " << int(s) << " gap " << gap);
                World w;
                Collider& trigger = MakeShape(w, t, "T", {0, 0, 0}, true);
                // The solid's near side faces the trigger: mirror it by placing it past the gap.
                float at = Reach(t) + gap + (s == Shape::Mesh ? 0.0f : Reach(s));
                MakeShape(w, s, "S", {at, 0, 0}, false);
                Recorder& r = Record(trigger);
                w.Step(kFixed);
                EXPECT_EQ(r.enters, gap < 0 ? 1 : 0);
            }
}

}  // namespace

namespace {

// On its first Stay with A, switches B off in one of the ways a game can.
struct Switcher : Behaviour {
    void (*how)(World&, SphereCollider&) = nullptr;
    SphereCollider* b = nullptr;
    void OnTriggerStay(Collider& other) override {
        if (how && other.gameObject().name == "A") std::exchange(how, nullptr)(world(), *b);
    }
};

}  // namespace

TEST(TriggerEvents, APairSwitchedOffByAnEarlierStayInTheSameStepExitsInsteadOfStaying) {
    struct Case {
        const char* what;
        void (*how)(World&, SphereCollider&);
    };
    const Case cases[] = {
        {"disabled", [](World&, SphereCollider& b) { b.SetEnabled(false); }},
        {"deactivated", [](World&, SphereCollider& b) { b.gameObject().SetActive(false); }},
        {"destroyed", [](World& w, SphereCollider& b) { w.Destroy(&b.gameObject()); }},
        {"its collider destroyed", [](World& w, SphereCollider& b) { w.Destroy(b); }},
    };
    for (const Case& k : cases) {
        World w;
        std::vector<std::string> log;
        auto& zone = Box(w, "Zone", {0, 0, 0}, {4, 2, 4}, true);
        Record(zone, &log);
        Sphere(w, "A", {-1, 0, 0});
        auto& b = Sphere(w, "B", {1, 0, 0});
        auto& switcher = zone.gameObject().AddComponent<Switcher>();
        switcher.b = &b;
        w.Step(kFixed);
        switcher.how = k.how;
        log.clear();
        w.Step(kFixed);
        EXPECT_EQ(log, (std::vector<std::string>{"Stay Zone A", "Exit Zone B"})) << k.what;
    }
}

namespace {

// On its Stay with the zone, gives `target` a recorder once.
struct Tripwire : Behaviour {
    GameObject* target = nullptr;
    std::vector<std::string>* log = nullptr;
    void OnTriggerStay(Collider&) override {
        if (GameObject* t = std::exchange(target, nullptr))
            t->AddComponent<physics_test::Recorder>().log = log;
    }
};

}  // namespace

// Pairs where no one listens to stays go quiet; a listener added later, between steps or from
// an earlier callback of the same step, hears its pair's next Stay.
TEST(TriggerEvents, AListenerAddedToAQuietPairHearsItsNextStay) {
    struct Case {
        const char* what;
        bool fromCallback;
        bool onZone;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"B between steps", false, false, {"Stay B Zone"}},
        {"the zone between steps", false, true, {"Stay Zone A", "Stay Zone B"}},
        {"B from A's Stay", true, false, {"Stay B Zone"}},
        // The zone's side of its pair with A was told before A's callback ran.
        {"the zone from A's Stay", true, true, {"Stay Zone B"}},
    };
    for (const Case& k : cases) {
        World w;
        std::vector<std::string> log;
        auto& zone = Box(w, "Zone", {0, 0, 0}, {4, 2, 4}, true);
        auto& a = Sphere(w, "A", {-1, 0, 0});
        auto& b = Sphere(w, "B", {1, 0, 0});
        auto& wire = a.gameObject().AddComponent<Tripwire>();
        for (int i = 0; i < 3; ++i) w.Step(kFixed);
        GameObject& target = k.onZone ? zone.gameObject() : b.gameObject();
        if (k.fromCallback) {
            wire.target = &target;
            wire.log = &log;
        } else {
            Record(*target.GetComponent<Collider>(), &log);
        }
        w.Step(kFixed);
        EXPECT_EQ(log, k.heard) << k.what;
    }
}

// A collider switched off, moved while off (by itself or by its parent) and switched on again
// enters where it stands then, and only there.
TEST(TriggerEvents, ASwitchedOffColliderMovedAwayEntersWhereItIsSwitchedOn) {
    struct Case {
        const char* what;
        void (*off)(SphereCollider&, bool);
        bool byParent;
    };
    const Case cases[] = {
        {"disabled", [](SphereCollider& b, bool on) { b.SetEnabled(on); }, false},
        {"deactivated", [](SphereCollider& b, bool on) { b.gameObject().SetActive(on); }, false},
        {"parent deactivated, parent moved",
         [](SphereCollider& b, bool on) { b.transform().parent()->gameObject().SetActive(on); },
         true},
    };
    for (const Case& k : cases) {
        World w;
        std::vector<std::string> log;
        Record(Box(w, "Here", {0, 0, 0}, {2, 2, 2}, true), &log);
        Record(Box(w, "There", {10, 0, 0}, {2, 2, 2}, true), &log);
        GameObject& carrier = w.CreateObject("Carrier");
        auto& ball = Sphere(w, "Ball", {0, 0, 0}, 0.5f);
        ball.transform().SetParent(&carrier.transform());
        w.Step(kFixed);
        k.off(ball, false);
        w.Step(kFixed);
        (k.byParent ? carrier.transform() : ball.transform()).SetPosition({10, 0, 0});
        w.Step(kFixed);
        w.Step(kFixed);
        log.clear();
        k.off(ball, true);
        w.Step(kFixed);
        EXPECT_EQ(log, (std::vector<std::string>{"Enter There Ball"})) << k.what;
    }
}

// Colliders of one object never pair, nor those of one character body; a body that goes or
// comes changes which of them may.
TEST(TriggerEvents, OneObjectsAndOneBodysCollidersPairOnlyOnceTheBodyGoes) {
    World w;
    std::vector<std::string> log;
    GameObject& hero = w.CreateObject("Hero");
    GameObject& bat = w.CreateObject("Bat", &hero.transform());
    auto& batBox = bat.AddComponent<BoxCollider>();
    batBox.isTrigger = true;
    // A second trigger on the bat itself, overlapping the first.
    auto& grip = bat.AddComponent<SphereCollider>();
    grip.isTrigger = true;
    GameObject& sense = w.CreateObject("Sense", &hero.transform());
    auto& senseSphere = sense.AddComponent<SphereCollider>();
    senseSphere.isTrigger = true;
    senseSphere.radius = 2;
    Record(batBox, &log);
    Record(senseSphere, &log);
    auto* body = &hero.AddComponent<CharacterController>();
    w.Step(kFixed);
    EXPECT_TRUE(log.empty());
    w.Destroy(*body);
    w.Step(kFixed);  // the body goes at the frame's end
    w.Step(kFixed);
    // Each of the bat's two colliders pairs with Sense; the bat's own pair never shows.
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Bat Sense", "Enter Sense Bat",
                                             "Enter Bat Sense", "Enter Sense Bat"}));
    log.clear();
    hero.AddComponent<CharacterController>();
    w.Step(kFixed);
    EXPECT_EQ(log, (std::vector<std::string>{"Exit Bat Sense", "Exit Sense Bat", "Exit Bat Sense",
                                             "Exit Sense Bat"}));
}
