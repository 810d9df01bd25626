/*
 * Checks that looking up components by type gives the same result, in the same order, as walking
 * the world's objects and then the components of each. Small labelled component types stand for a
 * direct class, a subclass, a second base and a type nobody adds. The tests build objects, label
 * their components and compare lists of labels, so both membership and order are checked.
 * Creating, destroying, stepping and reactivating then change the object list, and the lookups
 * have to follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// A second base beside Component, found by a cross cast.
struct Tagged {
    virtual ~Tagged() = default;
    std::string label;
};
struct Part : Component, Tagged {};
struct Mover : Behaviour, Tagged {};
struct FastMover : Mover {};
struct Absent : Behaviour {};

template <class T>
std::vector<std::string> Labels(const std::vector<T*>& found) {
    std::vector<std::string> out;
    // T may be the component class or Tagged itself; the cast reaches the label in both cases.
    for (T* t : found) out.push_back(dynamic_cast<Tagged&>(*t).label);
    return out;
}

template <class T>
T& Add(GameObject& go, std::string label) {
    T& c = go.AddComponent<T>();
    c.label = std::move(label);
    return c;
}

}  // namespace

TEST(FindByType, FindsBasesAndCrossCastsInObjectThenComponentOrder) {
    World world;
    std::vector<GameObject*> go;
    for (int i = 0; i < 5; ++i) go.push_back(&world.CreateObject("o" + std::to_string(i)));
    Add<Mover>(*go[1], "m1");
    Add<Part>(*go[1], "p1");
    Add<FastMover>(*go[1], "f1");
    Add<FastMover>(*go[3], "f3");
    Add<Part>(*go[4], "p4");
    Add<Mover>(*go[0], "m0");  // made last, on the first object

    // Object order beats creation order, so m0 leads although it was added last. FastMover counts
    // as a Mover; p1 shares only the Tagged base and stays out.
    EXPECT_EQ(Labels(world.FindObjectsOfType<Mover>()), (std::vector<std::string>{"m0", "m1", "f1", "f3"}));
    EXPECT_EQ(Labels(world.FindObjectsOfType<FastMover>()), (std::vector<std::string>{"f1", "f3"}));
    EXPECT_EQ(Labels(world.FindObjectsOfType<Tagged>()),
              (std::vector<std::string>{"m0", "m1", "p1", "f1", "f3", "p4"}));
    // No test code adds a Transform: the five come with the five objects.
    EXPECT_EQ(world.FindObjectsOfType<Transform>().size(), 5u);
    EXPECT_EQ(dynamic_cast<Tagged*>(world.FindObjectOfType<Part>())->label, "p1");
    EXPECT_EQ(go[1]->GetComponent<FastMover>()->label, "f1");
    EXPECT_EQ(Labels(go[1]->GetComponents<Tagged>()), (std::vector<std::string>{"m1", "p1", "f1"}));
    EXPECT_EQ(world.FindObjectOfType<Absent>(), nullptr);
}

TEST(FindByType, SkipsInactiveAndDestroyedAndFollowsTheObjectListAfterRemovals) {
    World world;
    std::vector<GameObject*> go;
    for (int i = 0; i < 5; ++i) {
        go.push_back(&world.CreateObject("o" + std::to_string(i)));
        Add<Mover>(*go.back(), "m" + std::to_string(i));
    }
    // A second Mover on the same object, so that destroying it must leave m2 findable.
    Mover& extra = Add<Mover>(*go[2], "x2");
    go[1]->SetActive(false);
    world.Destroy(&extra);
    EXPECT_EQ(Labels(world.FindObjectsOfType<Mover>()), (std::vector<std::string>{"m0", "m2", "m3", "m4"}))
        << "a destroyed component is gone at once";
    // Lookups skip the object from here on, but it keeps its slot in the list until the next step.
    world.Destroy(go[0]);
    EXPECT_EQ(world.FindObjectOfType<Mover>()->label, "m2");
    world.Step(0.02);  // the destroyed object leaves the list; the last one takes its place
    GameObject& late = world.CreateObject("late");
    Add<Mover>(late, "late");
    // With o0 gone, o4 moves into slot 0 and the list reads o4, o1, o2, o3, late; o1 is still
    // inactive, so m1 is missing.
    EXPECT_EQ(Labels(world.FindObjectsOfType<Mover>()),
              (std::vector<std::string>{"m4", "m2", "m3", "late"}));
    // Deactivating did not take o1 out of the list, so m1 returns in slot 1 and not at the end.
    go[1]->SetActive(true);
    EXPECT_EQ(Labels(world.FindObjectsOfType<Mover>()),
              (std::vector<std::string>{"m4", "m1", "m2", "m3", "late"}));
    std::vector<std::string> walk;
    for (const auto& o : world.objects())
        for (Mover* m : o->GetComponents<Mover>()) walk.push_back(m->label);
    EXPECT_EQ(Labels(world.FindObjectsOfType<Mover>()), walk) << "the same as walking the objects";
}
