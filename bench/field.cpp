// The trigger field: N trigger spheres wandering a 200 × 200 field by random steps of up to
// ±0.05 each fixed step, watched by 8 box triggers in a row that count Enter and Exit. The
// spheres' layer ignores itself, so only sphere-box pairs count, as in the limit rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "field_limit.hpp"

namespace {

using namespace engine;
using field::XorShift;

constexpr int kMoverLayer = 9;

struct Monitor : Behaviour {
    long enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

struct Field {
    World world;
    std::vector<Transform*> spheres;
    std::vector<Monitor*> monitors;
    XorShift rng;

    explicit Field(int n) {
        world.Service<Physics>().IgnoreLayerCollision(kMoverLayer, kMoverLayer);
        for (int i = 0; i < field::kBoxes; ++i) {
            GameObject& go = world.CreateObject("Monitor");
            go.transform().SetPosition({field::BoxX(i), 0, 0});
            auto& box = go.AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {2 * field::kBoxHalfX, 2 * field::kBoxHalfY, 2 * field::kBoxHalfZ};
            monitors.push_back(&go.AddComponent<Monitor>());
        }
        for (int i = 0; i < n; ++i) {
            GameObject& go = world.CreateObject("Sphere");
            go.layer = kMoverLayer;
            float x = field::kHalfField * rng.Unit();
            go.transform().SetPosition({x, 0, field::kHalfField * rng.Unit()});
            auto& s = go.AddComponent<SphereCollider>();
            s.isTrigger = true;
            s.radius = field::kRadius;
            spheres.push_back(&go.transform());
        }
        // Past the first burst of Enter events.
        for (int i = 0; i < 10; ++i) Frame();
    }
    void Move() {
        for (Transform* t : spheres) {
            Vec3 p = t->localPosition();
            p.x =
                std::clamp(p.x + field::kStep * rng.Unit(), -field::kHalfField, field::kHalfField);
            p.z =
                std::clamp(p.z + field::kStep * rng.Unit(), -field::kHalfField, field::kHalfField);
            t->SetLocalPosition(p);
        }
    }
    void Step() { world.Step(world.time().fixedDeltaTime); }
    void Frame() {
        Move();
        Step();
    }
    long Events() const {
        long n = 0;
        for (auto* m : monitors) n += m->enters + m->exits;
        return n;
    }
};

// The engine's step alone. Timed by hand around the step: pausing the benchmark's own timer
// each iteration costs more than a small step does.
void BM_FieldStep(benchmark::State& state) {
    Field field(int(state.range(0)));
    long before = field.Events();
    for (auto _ : state) {
        field.Move();
        auto start = std::chrono::steady_clock::now();
        field.Step();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["events/step"] =
        benchmark::Counter(double(field.Events() - before), benchmark::Counter::kAvgIterations);
    field::PerSphere(state);
}

// Moves and step: the same work as the limit rows.
void BM_FieldFrame(benchmark::State& state) {
    Field field(int(state.range(0)));
    long before = field.Events();
    for (auto _ : state) field.Frame();
    state.counters["events/step"] =
        benchmark::Counter(double(field.Events() - before), benchmark::Counter::kAvgIterations);
    field::PerSphere(state);
}

BENCHMARK(BM_FieldStep)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(field::BM_FieldLimit)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
