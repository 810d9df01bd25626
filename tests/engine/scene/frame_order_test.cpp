#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

struct Named : Behaviour {
    Calls* log = nullptr;
    std::string id;
    void Note(const char* what) { log->push_back(id + what); }
};
struct UpdateOnly : Named {
    void Update() override { Note(".u"); }
};
struct LateOnly : Named {
    void LateUpdate() override { Note(".l"); }
};
struct AllThree : Named {
    void FixedUpdate() override { Note(".f"); }
    void Update() override { Note(".u"); }
    void LateUpdate() override { Note(".l"); }
};
// Overrides none of the frame's callbacks; it must still wake and start.
struct Quiet : Named {
    void Start() override { Note(".start"); }
};
// A subclass that adds a callback to one its base already overrides.
struct LateToo : UpdateOnly {
    void LateUpdate() override { Note(".l"); }
};

template <class T>
T& Make(World& world, Calls& log, std::string id) {
    auto& b = world.CreateObject(id).AddComponent<T>();
    b.log = &log;
    b.id = std::move(id);
    return b;
}

// One frame of exactly one fixed step.
Calls Frame(World& world, Calls& log) {
    log.clear();
    world.Step(0.02);
    return log;
}

}  // namespace

TEST(FrameOrder, EachCallbackReachesItsOverridersInJoiningOrderThroughSwitches) {
    Calls log;
    World world;
    Make<UpdateOnly>(world, log, "a");
    Make<Quiet>(world, log, "b");
    AllThree& c = Make<AllThree>(world, log, "c");
    Make<LateOnly>(world, log, "d");
    Make<LateToo>(world, log, "e");
    EXPECT_EQ(Frame(world, log), (Calls{"b.start", "c.f", "a.u", "c.u", "e.u", "c.l", "d.l", "e.l"}));
    EXPECT_EQ(Frame(world, log), (Calls{"c.f", "a.u", "c.u", "e.u", "c.l", "d.l", "e.l"}));

    // Switched off and on again, a behaviour comes back in its old place, not at the end.
    c.SetEnabled(false);
    EXPECT_EQ(Frame(world, log), (Calls{"a.u", "e.u", "d.l", "e.l"}));
    c.SetEnabled(true);
    c.gameObject().SetActive(false);
    c.gameObject().SetActive(true);
    EXPECT_EQ(Frame(world, log), (Calls{"c.f", "a.u", "c.u", "e.u", "c.l", "d.l", "e.l"}));
}

// Destroyed during the frame: no later callback of that frame reaches it. Made during the
// frame: it starts next frame and then comes last.
TEST(FrameOrder, MadeAndDestroyedDuringTheFrameKeepsTheOrderOfTheRest) {
    Calls log;
    World world;
    struct Spawner : Named {
        int made = 0;
        Behaviour* victim = nullptr;
        void Update() override {
            Note(".u");
            if (victim) world().Destroy(&victim->gameObject());
            victim = nullptr;
            if (made++ == 0) {
                auto& fresh = world().CreateObject("n").AddComponent<UpdateOnly>();
                fresh.log = log;
                fresh.id = "n";
            }
        }
    };
    Spawner& s = Make<Spawner>(world, log, "s");
    UpdateOnly& t = Make<UpdateOnly>(world, log, "t");
    Make<LateOnly>(world, log, "u");
    s.victim = &t;
    EXPECT_EQ(Frame(world, log), (Calls{"s.u", "u.l"})) << "t went before its turn; n waits";
    EXPECT_EQ(Frame(world, log), (Calls{"s.u", "n.u", "u.l"}));
}

TEST(FrameOrder, ManyGapsClosedKeepTheSurvivorsInOrder) {
    Calls log;
    World world;
    std::vector<AllThree*> all;
    for (int i = 0; i < 40; ++i) all.push_back(&Make<AllThree>(world, log, std::to_string(i)));
    Frame(world, log);
    for (int i = 0; i < 40; ++i)
        if (i % 4 != 1) world.Destroy(&all[size_t(i)]->gameObject());
    Frame(world, log);
    for (int i = 40; i < 44; ++i) Make<AllThree>(world, log, std::to_string(i));
    Frame(world, log);  // the new ones start
    Calls expected;
    for (const char* k : {".f", ".u", ".l"}) {
        for (int i = 1; i < 40; i += 4) expected.push_back(std::to_string(i) + k);
        for (int i = 40; i < 44; ++i) expected.push_back(std::to_string(i) + k);
    }
    EXPECT_EQ(Frame(world, log), expected);
}

TEST(FrameOrder, InstancesMadeOrSwitchedOnAfterTheirClassWasLearntRunInJoiningOrder) {
    Calls log;
    World world;
    Make<LateOnly>(world, log, "x");
    Make<AllThree>(world, log, "a");
    Frame(world, log);  // LateOnly is now known to leave Update alone
    LateOnly& y = Make<LateOnly>(world, log, "y");
    UpdateOnly& z = Make<UpdateOnly>(world, log, "z");
    y.gameObject().SetActive(false);
    z.SetEnabled(false);
    Make<LateOnly>(world, log, "w");
    EXPECT_EQ(Frame(world, log), (Calls{"a.f", "a.u", "x.l", "a.l", "w.l"}));
    y.gameObject().SetActive(true);
    z.SetEnabled(true);
    EXPECT_EQ(Frame(world, log), (Calls{"a.f", "a.u", "z.u", "x.l", "a.l", "y.l", "w.l"}));
}
