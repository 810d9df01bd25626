// The road: a character capsule walking among 1,000 trigger spheres that stream along a road,
// with removal zones at its end, house triggers beside it, the character's own sensing
// trigger, its ground probe and a line test each frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace {

using namespace engine;

constexpr int kMemes = 1000;
constexpr float kRoadEnd = 98;

// Walks along +x at its own speed, moved by Road::Frame, and destroys its own object on touching a
// removal zone. Road holds it through a Ref, which is how Frame notices that it has gone.
struct Meme : Behaviour {
    float speed = 2;
    void OnTriggerEnter(Collider& other) override {
        if (other.CompareTag("MemeDestroy")) world().Destroy(gameObject());
    }
};

struct Sense : Behaviour {
    long seen = 0;
    void OnTriggerStay(Collider&) override { ++seen; }
};

// The fixed seed gives each run the same sequence of positions and speeds. The state must never be
// zero, because xorshift would then return zero forever.
struct XorShift {
    uint64_t s = 0x2545f4914f6cdd1dull;
    float Unit() {  // in [0, 1)
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        // The top 24 bits fit a float's mantissa exactly, so the largest result is (2^24 - 1) /
        // 2^24 and rounding can't produce 1.
        return float(s >> 40) / float(1 << 24);
    }
};

struct Road {
    World world;
    XorShift rng;
    std::vector<Ref<Meme>> memes;
    CharacterController* hero = nullptr;
    // Bound from world in the constructor's initializer list, so world has to stay declared above
    // it.
    Physics& physics;
    uint32_t ground;
    float t = 0;

    Road() : physics(world.Service<Physics>()) {
        world.SetLayerName(8, "Memes");
        ground = world.LayerMask({"Default"});
        Box("Road", {0, -0.5f, 0}, {200, 1, 14}, false, "Untagged");
        // The zones are 4 long and centred at x = 98 and x = -102, so they cover 96 to 100 and
        // -104 to -100. Memes walking towards +x meet the first one.
        for (float x : {kRoadEnd, -kRoadEnd - 4})
            Box("Removal", {x, 1, 0}, {4, 4, 16}, true, "MemeDestroy");
        for (int i = 0; i < 10; ++i)
            Box("House", {-90.0f + 20.0f * float(i), 2, i % 2 ? 9.0f : -9.0f}, {8, 4, 6}, true,
                "TargetHouse");
        // Starting positions run from -98 up to 98, so a few memes begin inside the far removal
        // zone. The warm-up frames below give them time to be removed and replaced before timing
        // starts.
        for (int i = 0; i < kMemes; ++i) Spawn(-kRoadEnd + 2 * kRoadEnd * rng.Unit());

        GameObject& go = world.CreateObject("Player");
        go.tag = "Player";
        hero = &go.AddComponent<CharacterController>();
        hero->center = {0, 1, 0};
        // A child of the player, so the sensing sphere follows the hero without being moved by
        // Frame.
        GameObject& sense = world.CreateObject("Sense", &go.transform());
        sense.transform().SetLocalPosition({0, 1, 0});
        auto& sphere = sense.AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 2;
        sense.AddComponent<Sense>();
        for (int i = 0; i < 50; ++i) Frame();
    }
    void Box(const char* name, Vec3 at, Vec3 size, bool trigger, const char* tag) {
        GameObject& go = world.CreateObject(name);
        go.tag = tag;
        go.transform().SetPosition(at);
        auto& b = go.AddComponent<BoxCollider>();
        b.size = size;
        b.isTrigger = trigger;
    }
    void Spawn(float x) {
        GameObject& go = world.CreateObject("Meme");
        go.tag = "Meme";
        go.layer = 8;
        go.transform().SetPosition({x, 0.5f, -5 + 10 * rng.Unit()});
        auto& s = go.AddComponent<SphereCollider>();
        s.isTrigger = true;
        auto& m = go.AddComponent<Meme>();
        m.speed = 1 + 2 * rng.Unit();
        memes.push_back(&m);
    }
    // One frame moves the memes, refills their number, moves the hero, runs the two queries and
    // then steps the world. Triggers fire in the step, so a meme destroyed there is replaced in a
    // later frame.
    void Frame() {
        float dt = world.time().fixedDeltaTime;
        for (size_t i = 0; i < memes.size(); ++i) {
            Meme* m = memes[i].get();
            if (!m) {
                // The last entry fills the gap, and stepping i back makes the loop look at the
                // moved entry too. At i = 0 the unsigned index wraps and ++i brings it back to 0.
                memes[i] = memes.back();
                memes.pop_back();
                --i;
                continue;
            }
            m->transform().Translate({m->speed * dt, 0, 0}, Space::World);
        }
        while (memes.size() < kMemes) Spawn(-kRoadEnd + 1);
        // Back and forth along the road, weaving across it, under gravity.
        t += dt;
        Vec3 v{6 * std::sin(t * 0.1f), 0, 3 * std::cos(t * 0.7f)};
        // The -5 is a constant downward speed that doesn't build up from frame to frame; it keeps
        // pressing the capsule onto the ground.
        hero->Move((v + Vec3{0, -5, 0}) * dt);
        Vec3 feet = hero->transform().position();
        // Centred 0.3 above the feet with radius 0.4, the probe reaches 0.1 below them. The mask
        // leaves out the memes' layer.
        benchmark::DoNotOptimize(physics.CheckSphere(feet + Vec3{0, 0.3f, 0}, 0.4f, ground));
        benchmark::DoNotOptimize(
            physics.Linecast(feet + Vec3{0, 1, 0}, feet + Vec3{0, 1, 3}, ground));
        world.Step(dt);
    }
};

void BM_RoadFrame(benchmark::State& state) {
    Road road;
    for (auto _ : state) road.Frame();
    state.counters["colliders"] = double(road.physics.colliderCount());
}

BENCHMARK(BM_RoadFrame)->Unit(benchmark::kMillisecond);

}  // namespace
