// Destroying an object from every place game code runs, while the object is still tied into
// the engine: a routine waiting, a finger held on it and a trigger overlapping it. Nothing may
// call into it or free its pieces after its memory is gone (run under the address sanitizer
// too), and what its OnDestroy does must stay safe.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controllers.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/assert.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

using namespace engine;

namespace {

// The places from which Killer can destroy the victim. PhaseName indexes its table by these
// values, so both must keep the same order.
enum class Phase { FixedUpdate, Update, LateUpdate, AnimatorEvent, TriggerCallback, UiEvent };

// What the victim's pieces saw, kept outside the victim so it can be read after it is freed.
struct Witness {
    bool victimFreed = false;
    // Written when the routine's frame goes, from the state of victimFreed at that moment.
    bool frameFreedBeforeVictim = false;
    bool frameFreed = false;
    int eventsAfterDestroy = 0;
    bool destroyed = false;
};

// Lives in a routine's frame: its destructor runs when the frame is freed.
struct FrameGuard {
    // Its own copy of the pointer, so the destructor never has to read the victim.
    Witness* witness;
    ~FrameGuard() {
        witness->frameFreed = true;
        witness->frameFreedBeforeVictim = !witness->victimFreed;
    }
};

// Handles pointer and trigger events so that a held finger and an overlap both have a reason to
// call it after its end.
class Victim : public Behaviour,
               public PointerDownHandler,
               public DragHandler,
               public PointerUpHandler {
public:
    Witness* witness = nullptr;
    // This body runs before the base class destructor. A frame freed only by the base would
    // therefore find victimFreed already true and fail the order check.
    ~Victim() override { witness->victimFreed = true; }
    void Start() override { StartRoutine(Wait()); }
    // Waits 60 seconds while the tests run for less than one, so the frame can only end by being
    // destroyed, not by finishing. The guard is a local of the coroutine and thus lives in that
    // frame.
    Routine Wait() {
        FrameGuard guard{witness};
        co_await WaitSeconds{60};
    }
    // Making an object during destruction adds to the world's objects while one is being taken
    // out.
    void OnDestroy() override {
        witness->destroyed = true;
        world().CreateObject("MadeInOnDestroy");
    }
    void OnPointerDown(const PointerEventData&) override { Note(); }
    void OnDrag(const PointerEventData&) override { Note(); }
    void OnPointerUp(const PointerEventData&) override { Note(); }
    void OnTriggerStay(Collider&) override { Note(); }
    void OnTriggerExit(Collider&) override { Note(); }

private:
    void Note() {
        if (witness->destroyed) ++witness->eventsAfterDestroy;
    }
};

// Calls Kill from each possible place, but only the one that matches phase acts. This way one
// class serves all test parameters.
class Killer : public Behaviour, public PointerDownHandler {
public:
    Phase phase = Phase::Update;
    Ref<GameObject> victim;
    // Stays false until the routine, the finger and the overlap are set up; many callbacks run
    // before that.
    bool armed = false;
    void FixedUpdate() override { Kill(Phase::FixedUpdate); }
    void Update() override { Kill(Phase::Update); }
    void LateUpdate() override { Kill(Phase::LateUpdate); }
    // Receives animator events by name; the controller in Stage sends "Kill". False means the name
    // is not known here.
    bool Invoke(std::string_view op) override {
        if (op != "Kill") return false;
        Kill(Phase::AnimatorEvent);
        return true;
    }
    void OnTriggerStay(Collider&) override { Kill(Phase::TriggerCallback); }
    void OnPointerDown(const PointerEventData&) override { Kill(Phase::UiEvent); }

private:
    void Kill(Phase now) {
        // The Ref is tested because Kill goes on being called in later frames, when the victim is
        // gone.
        if (armed && now == phase && victim) world().Destroy(victim.get());
    }
};

constexpr double kFrame = 1.0 / 50;  // one fixed step per frame

// With anchors and pivot at zero, min is the corner nearest the origin. The victim covers 0 to 100
// and the killer 500 to 600 on both axes, so touches at 50 and 550 hit their centres.
RectTransform& Element(World& w, Transform& canvas, const char* name, Vec2 min) {
    GameObject& go = w.CreateObject(name, &canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = min;
    rt.sizeDelta = {100, 100};
    go.AddComponent<Image>();
    return rt;
}

// Builds the whole scene for one phase: two UI elements with colliders inside one trigger, a
// routine on the victim and an animator on the killer.
struct Stage {
    World world;
    Witness witness;
    Killer* killer = nullptr;
    Input& input() { return world.Service<Input>(); }

    explicit Stage(Phase phase) {
        world.log().Capture();
        world.Service<Screen>().Set(1000, 1000);
        GameObject& canvasGo = world.CreateObject("Canvas");
        canvasGo.AddComponent<RectTransform>();
        canvasGo.AddComponent<Canvas>().renderMode = RenderMode::ScreenSpaceOverlay;
        // One big trigger that both the victim and the killer stand in.
        GameObject& zone = world.CreateObject("Zone");
        auto& box = zone.AddComponent<BoxCollider>();
        box.size = {1000, 1000, 1000};
        box.isTrigger = true;

        GameObject& victimGo = Element(world, canvasGo.transform(), "Victim", {0, 0}).gameObject();
        victimGo.AddComponent<SphereCollider>();
        // Set before the first Step, because the routine copies this pointer into its guard when
        // it starts.
        victimGo.AddComponent<Victim>().witness = &witness;

        GameObject& killerGo = Element(world, canvasGo.transform(), "Killer", {500, 500}).gameObject();
        killerGo.AddComponent<SphereCollider>();
        killer = &killerGo.AddComponent<Killer>();
        killer->phase = phase;
        killer->victim = Ref<GameObject>(victimGo);
        auto& animator = killerGo.AddComponent<Animator>();
        // The event sits at 0.1 s. The three steps before arming take 0.06 s, so it is still ahead
        // when the killer is armed.
        AnimatorController controller{
            .name = "Killer",
            .states = {{.name = "Idle", .length = 0.2f, .events = {{0.1f, "Kill"}}}}};
        animator.SetRuntimeAnimatorController(
            world.Service<AnimatorControllers>().Register(std::move(controller)));
    }
};

class DestroyFrom : public ::testing::TestWithParam<Phase> {};

TEST_P(DestroyFrom, EveryPhaseWhileARoutineWaitsAFingerIsHeldAndATriggerOverlaps) {
    Stage s(GetParam());
    // Steps before the touch let Start run and the overlap begin; the assertion below confirms
    // that the routine is still waiting.
    s.world.Step(kFrame);
    s.world.Step(kFrame);
    s.input().SetTouch(0, {50, 50});  // held on the victim
    s.world.Step(kFrame);
    ASSERT_FALSE(s.witness.frameFreed);
    size_t before = s.world.objectCount();

    s.killer->armed = true;
    // Only the UI case needs a press on the killer, made with a second finger so that the first
    // stays held on the victim.
    if (GetParam() == Phase::UiEvent) s.input().SetTouch(1, {550, 550});
    // Stops after the Step in which OnDestroy ran, so the assertions below also demand that the
    // memory was freed within that same Step.
    for (int i = 0; i < 20 && !s.witness.destroyed; ++i) s.world.Step(kFrame);
    ASSERT_TRUE(s.witness.destroyed);
    ASSERT_TRUE(s.witness.victimFreed);
    EXPECT_TRUE(s.witness.frameFreedBeforeVictim) << "the routine's frame outlived its behaviour";

    // The held finger moves and lifts; the trigger loses one side.
    s.input().SetTouch(0, {80, 80});
    s.world.Step(kFrame);
    s.input().EndTouch(0);
    // Called in every case, though finger 1 is down only for UiEvent; ending an unknown finger
    // must do no harm.
    s.input().EndTouch(1);
    for (int i = 0; i < 5; ++i) s.world.Step(kFrame);
    EXPECT_EQ(s.witness.eventsAfterDestroy, 0);
    // The victim went and the object its OnDestroy made stays.
    EXPECT_EQ(s.world.objectCount(), before);
    EXPECT_NE(s.world.Find("MadeInOnDestroy"), nullptr);
}

// Gives each case a readable name. GoogleTest wants these to be unique and made of letters, digits
// and underscores.
std::string PhaseName(const ::testing::TestParamInfo<Phase>& info) {
    static const char* const names[] = {"FixedUpdate",   "Update",          "LateUpdate",
                                        "AnimatorEvent", "TriggerCallback", "UiEvent"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Lifetime, DestroyFrom,
                         ::testing::Values(Phase::FixedUpdate, Phase::Update, Phase::LateUpdate,
                                           Phase::AnimatorEvent, Phase::TriggerCallback,
                                           Phase::UiEvent),
                         PhaseName);

// A global, since the component that would count may never exist; the test resets it before use.
int lateUpdates = 0;

struct Late : Behaviour {
    void Update() override { ++lateUpdates; }
};

struct AddsOnDestroy : Behaviour {
    Late* added = nullptr;
    void OnDestroy() override { added = &gameObject().AddComponent<Late>(); }
};

// The Step before Destroy makes the object a running one, and the three after it would give a
// wrongly kept component time to update.
void DestroyOneThatAddsAComponent(World& world) {
    GameObject& go = world.CreateObject("Dying");
    go.AddComponent<AddsOnDestroy>();
    world.Step(kFrame);
    world.Destroy(go);
    for (int i = 0; i < 3; ++i) world.Step(kFrame);
}

TEST(Lifetime, AComponentAddedInOnDestroyIsRefusedAndNeverRuns) {
    // With asserts on, the attempt must end the process, so the world is built inside the death
    // test's child. Otherwise the component is refused with a logged error and play goes on.
    if constexpr (kAssertsOn) {
        EXPECT_DEATH(
            {
                World world;
                world.log().Capture();
                DestroyOneThatAddsAComponent(world);
            },
            "component added to a destroyed object");
    } else {
        World world;
        world.log().Capture();
        lateUpdates = 0;
        DestroyOneThatAddsAComponent(world);
        EXPECT_EQ(lateUpdates, 0);
        EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Component not added: 'Dying' is being destroyed"));
        EXPECT_EQ(world.objectCount(), 0u);
    }
}

TEST(Lifetime, ObjectsMadeInOnDestroyAtShutdownAreDestroyedWithTheWorld) {
    // Declared outside the block because the victim writes to it while the world is being torn
    // down.
    Witness witness;
    {
        World world;
        world.log().Capture();
        GameObject& go = world.CreateObject("Victim");
        go.AddComponent<Victim>().witness = &witness;
        // Starts the routine, so that shutdown meets a waiting frame. Nothing calls Destroy here;
        // the end of the block does the work.
        world.Step(kFrame);
    }
    EXPECT_TRUE(witness.destroyed);
    EXPECT_TRUE(witness.frameFreedBeforeVictim);
}

TEST(Lifetime, DereferencingAnEmptyRefIsCaughtInDebugBuilds) {
    if constexpr (!kAssertsOn) GTEST_SKIP() << "checks are off in this build";
    World world;
    Ref<GameObject> ref(world.CreateObject("Gone"));
    world.Destroy(ref.get());
    // Lets the destruction finish, so the Ref points at an object that is gone.
    world.Step(kFrame);
    EXPECT_DEATH((void)ref->name, "empty or dead Ref dereferenced");
}

}  // namespace
