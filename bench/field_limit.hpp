// The trigger field's floor: the same spheres, moves and 8 boxes as bench_field, as a plain
// structure-of-arrays loop that tests every sphere against every box. No engine, no broadphase:
// what the work costs when nothing else is paid for. Registered by each benchmark that is
// measured against it, so that both run in one process.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace field {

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

constexpr int kBoxes = 8;
constexpr float kHalfField = 100, kStep = 0.05f, kRadius = 0.5f;
constexpr float kBoxHalfX = 5, kBoxHalfY = 2, kBoxHalfZ = 5;
inline float BoxX(int i) {
    return -70.0f + 20.0f * float(i);
}

struct Limit {
    std::vector<float> x, z;
    std::vector<uint8_t> inside;  // a bit per box
    XorShift rng;
    long events = 0;

    explicit Limit(int n) {
        for (int i = 0; i < n; ++i) {
            x.push_back(kHalfField * rng.Unit());
            z.push_back(kHalfField * rng.Unit());
        }
        inside.assign(size_t(n), 0);
        for (int i = 0; i < 10; ++i) Step();
    }
    void Step() {
        const size_t n = x.size();
        for (size_t i = 0; i < n; ++i) {
            x[i] = std::clamp(x[i] + kStep * rng.Unit(), -kHalfField, kHalfField);
            z[i] = std::clamp(z[i] + kStep * rng.Unit(), -kHalfField, kHalfField);
        }
        // Spheres sit at y = 0, inside the boxes' height: only x and z decide.
        for (size_t i = 0; i < n; ++i) {
            float dz = std::max(std::abs(z[i]) - kBoxHalfZ, 0.0f);
            unsigned bits = 0;
            for (int b = 0; b < kBoxes; ++b) {
                float dx = std::max(std::abs(x[i] - BoxX(b)) - kBoxHalfX, 0.0f);
                bits |= unsigned(dx * dx + dz * dz <= kRadius * kRadius) << b;
            }
            events += __builtin_popcount(bits ^ inside[i]);
            inside[i] = uint8_t(bits);
        }
    }
};

inline void PerSphere(benchmark::State& state) {
    state.counters["ns/sphere"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// Moves and tests of one step.
inline void BM_FieldLimit(benchmark::State& state) {
    Limit limit(int(state.range(0)));
    long before = limit.events;
    for (auto _ : state) {
        limit.Step();
        benchmark::DoNotOptimize(limit.events);
    }
    state.counters["events/step"] =
        benchmark::Counter(double(limit.events - before), benchmark::Counter::kAvgIterations);
    PerSphere(state);
}

}  // namespace field
