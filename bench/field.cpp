// The trigger field: N trigger spheres wandering a 200 × 200 field by random steps of up to
// ±0.05 each fixed step, watched by 8 box triggers in a row that count Enter and Exit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace {

using namespace engine;

struct Monitor : Behaviour {
    long enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

// A tiny generator: the field's own moves should not cost more than the physics they feed.
struct XorShift {
    uint64_t s = 0x9e3779b97f4a7c15ull;
    float Unit() {  // in [-1, 1)
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return float(s >> 40) / float(1 << 23) - 1.0f;
    }
};

struct Field {
    World world;
    std::vector<Transform*> spheres;
    std::vector<Monitor*> monitors;
    XorShift rng;

    explicit Field(int n) {
        for (int i = 0; i < 8; ++i) {
            GameObject& go = world.CreateObject("Monitor");
            go.transform().SetPosition({-70.0f + 20.0f * float(i), 0, 0});
            auto& box = go.AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {10, 4, 10};
            monitors.push_back(&go.AddComponent<Monitor>());
        }
        for (int i = 0; i < n; ++i) {
            GameObject& go = world.CreateObject("Sphere");
            go.transform().SetPosition({100 * rng.Unit(), 0, 100 * rng.Unit()});
            auto& s = go.AddComponent<SphereCollider>();
            s.isTrigger = true;
            s.radius = 0.5f;
            spheres.push_back(&go.transform());
        }
        // Past the first burst of Enter events.
        for (int i = 0; i < 10; ++i) Step();
    }
    void Move() {
        for (Transform* t : spheres) {
            Vec3 p = t->localPosition();
            p.x = std::clamp(p.x + 0.05f * rng.Unit(), -100.0f, 100.0f);
            p.z = std::clamp(p.z + 0.05f * rng.Unit(), -100.0f, 100.0f);
            t->SetLocalPosition(p);
        }
    }
    void Step() {
        Move();
        world.Step(world.time().fixedDeltaTime);
    }
    long Events() const {
        long n = 0;
        for (auto* m : monitors) n += m->enters + m->exits;
        return n;
    }
};

// The physics of one fixed step; the moves that feed it are left out of the timing.
void BM_FieldStep(benchmark::State& state) {
    Field field(int(state.range(0)));
    long before = field.Events();
    for (auto _ : state) {
        state.PauseTiming();
        field.Move();
        state.ResumeTiming();
        field.world.Step(field.world.time().fixedDeltaTime);
    }
    state.counters["events/step"] =
        benchmark::Counter(double(field.Events() - before), benchmark::Counter::kAvgIterations);
    state.counters["ns/sphere"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// The whole frame, moves included.
void BM_FieldFrame(benchmark::State& state) {
    Field field(int(state.range(0)));
    for (auto _ : state) field.Step();
    state.counters["ns/sphere"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

BENCHMARK(BM_FieldStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
