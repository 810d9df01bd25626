/*
 * Drives a World through its frames with Step and Run and checks what behaviours, references,
 * tags, routines and template clones look like afterwards. Counter writes its callbacks to a list
 * owned by the test, Waiter counts how often its routines get past a wait, and Link carries an
 * object reference through cloning. References and tag lookups drop a destroyed object at once,
 * while the tests run a Step before they expect its callbacks and the object count to have caught
 * up. The last test covers the pose kept on re-parenting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// A test sets events only after AddComponent has returned, and Note skips a null list, so
// callbacks that run before that leave no trace. Tests that expect Awake in the list therefore add
// the component inside a build.
struct Counter : Behaviour {
    std::vector<std::string>* events = nullptr;
    int updates = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Notes the first call only, which keeps the expected lists the same however many frames
        // are run; updates still counts them all.
        if (updates++ == 0) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* e) {
        if (events) events->push_back(e);
    }
};

// The counters go up after the co_await, so they tell how many waits have ended, not how many have
// begun.
struct Waiter : Behaviour {
    int scaled = 0, real = 0, frames = 0;
    Routine Scaled() {
        co_await WaitSeconds{1};
        ++scaled;
    }
    Routine Real() {
        co_await WaitRealSeconds{1};
        ++real;
    }
    Routine Frames() {
        // Has no end of its own; it runs until it is stopped or its object is deactivated.
        for (;;) {
            co_await NextFrame{};
            ++frames;
        }
    }
};

struct Link : Behaviour {
    Ref<GameObject> child;
};

}  // namespace

TEST(World, LifecycleOrderAndStartBeforeFirstUpdate) {
    std::vector<std::string> events;
    World world;
    // Awake and OnEnable are held back until EndBuild, which leaves time to set events first.
    world.BeginBuild();
    auto& go = world.CreateObject("a");
    go.AddComponent<Counter>().events = &events;
    world.EndBuild();
    EXPECT_EQ(events, (std::vector<std::string>{"Awake", "OnEnable"}));
    world.Step(0.1);
    // A second frame, to show that Start is not called again.
    world.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
    world.Destroy(go);
    world.Step(0.1);
    EXPECT_EQ(events.back(), "OnDestroy");
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(World, AComponentAddedDuringABuildToAnOlderObjectWakesAndStarts) {
    std::vector<std::string> events;  // outlives the World, which disables the object on exit
    World world;
    auto& go = world.CreateObject("old");
    world.BeginBuild();
    go.AddComponent<Counter>().events = &events;
    EXPECT_TRUE(events.empty());
    world.EndBuild();
    world.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
}

TEST(World, BehavioursDestroyedWhileWaitingForStartNeverStartAndTheRestStartOnce) {
    std::vector<std::string> kept, gone, fresh;  // outlive the World
    World world;
    // Waiting on inactive objects: they stay queued across frames.
    std::vector<GameObject*> waiting;
    for (int i = 0; i < 4; ++i) {
        auto& go = world.CreateObject("w");
        // Objects 0 and 2 write to kept, 1 and 3 to gone.
        go.AddComponent<Counter>().events = i % 2 ? &gone : &kept;
        go.SetActive(false);
        waiting.push_back(&go);
    }
    world.Step(0.1);
    // An object and a lone component go; one made in the same frame must still start.
    world.Destroy(*waiting[1]);
    // Only the component goes here. Its object stays, so it can be switched on again below without
    // anything starting.
    world.Destroy(waiting[3]->GetComponent<Counter>());
    world.CreateObject("new").AddComponent<Counter>().events = &fresh;
    world.Step(0.1);
    for (GameObject* go : {waiting[0], waiting[2]}) go->SetActive(true);
    waiting[3]->SetActive(true);
    world.Step(0.1);
    // One more frame would expose a second Start; the two expected in kept are one from each
    // object.
    world.Step(0.1);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "Start"), 2);
    EXPECT_EQ(std::count(gone.begin(), gone.end(), "Start"), 0);
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), "Start"), 1);
}

TEST(World, FindByTagSeesRetagsSwitchesAndDestroysInObjectOrder) {
    World world;
    std::vector<GameObject*> all;
    for (int i = 0; i < 6; ++i) {
        all.push_back(&world.CreateObject("o" + std::to_string(i)));
        all.back()->tag = "Meme";
    }
    auto names = [&](const char* tag) {
        std::string out;
        for (GameObject* o : world.FindGameObjectsWithTag(tag)) out += o->name + " ";
        return out;
    };
    EXPECT_EQ(names("Meme"), "o0 o1 o2 o3 o4 o5 ");
    all[0]->tag = "MemeSteal";
    all[2]->SetActive(false);
    world.Destroy(*all[4]);
    // Copies the tag from another object rather than from a literal; the lookup must see this as a
    // retag too.
    all[5]->tag = all[0]->tag;
    // No Step has run yet: o0 and o5 are retagged, o2 is inactive and o4 is destroyed, which
    // leaves o1 and o3.
    EXPECT_EQ(names("Meme"), "o1 o3 ");
    EXPECT_EQ(names("MemeSteal"), "o0 o5 ");
    EXPECT_EQ(world.FindWithTag("Meme"), all[1]);
    all[1]->tag = "Untagged";
    EXPECT_EQ(world.FindWithTag("Meme"), all[3]);
    EXPECT_EQ(names("Untagged"), "o1 ");
    world.Step(0.1);
    all[2]->SetActive(true);
    // Switched on again, o2 takes its old place before o3 instead of joining at the end.
    EXPECT_EQ(names("Meme"), "o2 o3 ");
    EXPECT_EQ(world.FindWithTag("Nothing"), nullptr);
    EXPECT_EQ(all[0]->tag + "!", "MemeSteal!");
}

TEST(World, RefReadsEmptyFromTheFrameOfTheDestroy) {
    World world;
    auto& go = world.CreateObject("a");
    auto& c = go.AddComponent<Counter>();
    Ref<GameObject> ref(go);
    Ref<Counter> cref(c);
    world.Step(0.1);
    world.Destroy(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    world.Step(0.1);
    EXPECT_FALSE(ref);
    // A new object may take over the place of the destroyed one; the old reference must not come
    // back to life with it.
    EXPECT_EQ(world.CreateObject("b").handle().index != 0, true);
    EXPECT_FALSE(ref);
}

TEST(Routines, ScaledWaitStandsStillAtTimeScaleZeroWhileRealWaitRuns) {
    World world;
    auto& w = world.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.Scaled());
    w.StartRoutine(w.Real());
    world.time().timeScale = 0;
    // Two real seconds pass but no scaled time, so only the real wait of one second ends.
    world.Run(2.0);
    EXPECT_EQ(w.scaled, 0);
    EXPECT_EQ(w.real, 1);
    world.time().timeScale = 1;
    // The scaled wait still has its whole second to go, and 1.1 leaves a little room beyond it.
    world.Run(1.1);
    EXPECT_EQ(w.scaled, 1);
}

TEST(Routines, StoppedOrDeactivatedRoutinesNeverResume) {
    World world;
    auto& go = world.CreateObject("w");
    auto& w = go.AddComponent<Waiter>();
    RoutineHandle h = w.StartRoutine(w.Frames());
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(w.frames, 2);
    w.StopRoutine(h);
    world.Step(0.1);
    EXPECT_EQ(w.frames, 2);

    w.StartRoutine(w.Frames());
    world.Step(0.1);
    EXPECT_EQ(w.frames, 3);
    // Off and on again with no frame between is enough to end the routine: the count stays at 3.
    go.SetActive(false);
    go.SetActive(true);
    world.Step(0.1);
    EXPECT_EQ(w.frames, 3);
}

TEST(Routines, WholeSecondWaitsDoNotDriftOverLongRuns) {
    World world;
    struct Ticker : Behaviour {
        int ticks = 0;
        Routine Loop() {
            for (;;) {
                co_await WaitSeconds{1};
                ++ticks;
            }
        }
    };
    auto& t = world.CreateObject("t").AddComponent<Ticker>();
    t.StartRoutine(t.Loop());
    world.Run(3600.0 + 0.5);
    // Each wait resumes on the first frame past its second, so a few frames per hour are lost.
    EXPECT_GE(t.ticks, 3540);
    // With one tick per second at best, 3600 is the ceiling. The floor allows 60 lost ticks, which
    // is a mean wait of about 1.017 seconds.
    EXPECT_LE(t.ticks, 3600);
}

TEST(Template, InstantiatedReferencesPointIntoTheClone) {
    World world;
    Template tmpl("pair", [](World& w) -> GameObject& {
        auto& root = w.CreateObject("root");
        auto& child = w.CreateObject("child", &root.transform());
        // This points at the prototype's own child. Copied unchanged, it would leave every clone
        // referring to the prototype, so cloning has to redirect it.
        root.AddComponent<Link>().child = Ref<GameObject>(child);
        return root;
    });
    GameObject& proto = tmpl.Prototype(world);
    EXPECT_FALSE(proto.activeSelf());
    GameObject& a = world.Instantiate(tmpl, {1, 2, 3}, Quat::Identity());
    GameObject& b = world.Instantiate(tmpl, {4, 5, 6}, Quat::Identity());
    auto* la = a.GetComponent<Link>();
    auto* lb = b.GetComponent<Link>();
    EXPECT_EQ(la->child.get(), &a.transform().GetChild(0)->gameObject());
    EXPECT_TRUE(la->child->transform().IsChildOf(a.transform()));
    EXPECT_TRUE(lb->child->transform().IsChildOf(b.transform()));
    EXPECT_NE(la->child.get(), lb->child.get());
    // The child was never moved away from its root, so it stands where the clone was placed.
    EXPECT_EQ(b.transform().GetChild(0)->position(), (Vec3{4, 5, 6}));
}

TEST(Transform, HierarchyKeepsWorldPoseOnReparent) {
    World world;
    auto& parent = world.CreateObject("p");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quat::Euler(0, 90, 0));
    auto& child = world.CreateObject("c");
    child.transform().SetPosition({10, 0, 5});
    child.transform().SetParent(&parent.transform());
    EXPECT_EQ(child.transform().position(), (Vec3{10, 0, 5}));
    // The child is 5 along world +z from the parent. The parent's 90 degree turn takes its own +x
    // to world -z, so that offset reads as -5 on its x axis.
    EXPECT_EQ(child.transform().localPosition(), (Vec3{-5, 0, 0}));
    parent.transform().Translate({0, 0, 1});  // own frame: +z turned 90 degrees is +x
    EXPECT_EQ(parent.transform().position(), (Vec3{11, 0, 0}));
    EXPECT_EQ(child.transform().position(), (Vec3{11, 0, 5}));
}
