// Shared scene pieces for the physics tests: a recording behaviour and object makers.
#pragma once
#include <string>
#include <vector>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace physics_test {

using namespace engine;

// Writes "<phase> <this object> <other object>" for every trigger callback it gets.
struct Recorder : Behaviour {
    // Borrowed from the test, so the vector must live as long as callbacks can arrive. Recorders
    // given the same vector interleave their lines, which lets a test check order across objects;
    // with null only the counters move.
    std::vector<std::string>* log = nullptr;
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter(Collider& other) override { Note("Enter", other, enters); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other, stays); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other, exits); }
    // Takes the counter by reference so one body serves all three phases, and counts before
    // looking at the log.
    void Note(const char* phase, Collider& other, int& count) {
        ++count;
        if (log)
            log->push_back(std::string(phase) + " " + gameObject().name + " " +
                           other.gameObject().name);
    }
};

inline constexpr double kFixed = 0.02;  // one fixed step per frame

// C must have an isTrigger member, so this suits colliders only. The object is placed before the
// collider is added.
template <class C>
C& Make(World& w, const std::string& name, Vec3 at, bool trigger = false) {
    GameObject& go = w.CreateObject(name);
    go.transform().SetPosition(at);
    C& c = go.AddComponent<C>();
    c.isTrigger = trigger;
    return c;
}

// The size is full edge lengths: {2, 2, 2} at the origin spans -1 to 1 on each axis.
inline BoxCollider& Box(World& w, const std::string& name, Vec3 at, Vec3 size,
                        bool trigger = false) {
    auto& b = Make<BoxCollider>(w, name, at, trigger);
    b.size = size;
    return b;
}

inline SphereCollider& Sphere(World& w, const std::string& name, Vec3 at, float radius = 0.5f,
                              bool trigger = false) {
    auto& s = Make<SphereCollider>(w, name, at, trigger);
    s.radius = radius;
    return s;
}

// Sits on the collider's object, so it also hears that object's other colliders.
inline Recorder& Record(Collider& c, std::vector<std::string>* log = nullptr) {
    auto& r = c.gameObject().AddComponent<Recorder>();
    r.log = log;
    return r;
}

}  // namespace physics_test
