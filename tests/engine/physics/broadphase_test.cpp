#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "engine/physics/pair_grid.hpp"
#include "physics_test_util.hpp"

using namespace engine;
using namespace physics_test;

namespace {

// Collects which pairs touched on the last fixed step, as Enter or Stay.
struct Touches : Behaviour {
    std::set<std::pair<std::string, std::string>>* now = nullptr;
    void OnTriggerEnter(Collider& other) override { Note(other); }
    void OnTriggerStay(Collider& other) override { Note(other); }
    void Note(Collider& other) {
        const std::string& a = gameObject().name;
        const std::string& b = other.gameObject().name;
        now->insert(a < b ? std::pair{a, b} : std::pair{b, a});
    }
};

// Checks one step's reported pairs against brute force over the spheres: every touching pair
// that `wanted` accepts is reported, and nothing else is, except pairs too close to call.
// Returns how many pairs touch.
template <class Wanted>
size_t ExpectTouchingPairs(const std::vector<SphereCollider*>& spheres,
                           const std::set<std::pair<std::string, std::string>>& now, int round,
                           Wanted wanted, const char* strayWord) {
    std::set<std::pair<std::string, std::string>> expected, borderline;
    for (size_t i = 0; i < spheres.size(); ++i)
        for (size_t j = i + 1; j < spheres.size(); ++j) {
            auto *a = spheres[i], *b = spheres[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!wanted(*a, *b)) continue;
            float d = Vec3::Distance(a->transform().position(), b->transform().position());
            float gap = d - (a->radius + b->radius);
            const std::string &na = a->gameObject().name, &nb = b->gameObject().name;
            auto key = na < nb ? std::pair{na, nb} : std::pair{nb, na};
            // Too close to touching to call either way.
            if (std::fabs(gap) < 1e-4f)
                borderline.insert(key);
            else if (gap < 0)
                expected.insert(key);
        }
    for (auto& p : expected)
        EXPECT_TRUE(now.count(p)) << "round " << round << ": " << p.first << "-" << p.second
                                  << " missed";
    for (auto& p : now)
        EXPECT_TRUE(expected.count(p) || borderline.count(p))
            << "round " << round << ": " << p.first << "-" << p.second << " " << strayWord;
    return expected.size();
}

// Sphere triggers of mixed sizes (some wider than any grid cell) over negative and positive
// coordinates, moved about for many steps: the pairs reported are exactly the touching ones.
TEST(Broadphase, ReportsExactlyTheTouchingSpherePairs) {
    World w;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-15, 15), size(0.1f, 1.2f), step(-0.6f, 0.6f);
    std::set<std::pair<std::string, std::string>> now;
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 300; ++i) {
        float r = i % 25 == 0 ? 4.0f : size(rng);
        auto& s = Sphere(w, "S" + std::to_string(i), {pos(rng), pos(rng) * 0.2f, pos(rng)}, r,
                         i % 3 != 0);
        s.gameObject().AddComponent<Touches>().now = &now;
        spheres.push_back(&s);
    }
    for (int round = 0; round < 30; ++round) {
        // Halfway, every shape shrinks, so the grid's cell size changes too.
        if (round == 15)
            for (auto* s : spheres) s->radius *= 0.3f;
        for (auto* s : spheres) s->transform().Translate({step(rng), 0, step(rng)}, Space::World);
        now.clear();
        w.Step(kFixed);
        ExpectTouchingPairs(
            spheres, now, round, [](SphereCollider&, SphereCollider&) { return true; },
            "reported apart");
    }
}

// Spheres on four layers, triggers and solids, a few of each group far more numerous than the
// others, under a layer matrix that ignores some pairs of layers: the pairs reported are exactly
// the touching ones whose layers may meet.
TEST(Broadphase, ReportsOnlyThePairsWhoseLayersMeet) {
    World w;
    const std::pair<int, int> ignored[] = {{1, 1}, {0, 2}, {3, 0}, {3, 1}, {2, 2}};
    for (auto [a, b] : ignored) w.Service<Physics>().IgnoreLayerCollision(a, b);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-10, 10), size(0.2f, 1.0f), step(-0.5f, 0.5f);
    std::set<std::pair<std::string, std::string>> now;
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 400; ++i) {
        // Layer 1 holds most of the crowd; one in five is a trigger, one in thirty large.
        int layer = i % 8 < 5 ? 1 : i % 4;
        float r = i % 30 == 0 ? 3.0f : size(rng);
        auto& s = Sphere(w, "S" + std::to_string(i), {pos(rng), 0, pos(rng)}, r, i % 5 == 0);
        s.gameObject().layer = layer;
        s.gameObject().AddComponent<Touches>().now = &now;
        spheres.push_back(&s);
    }
    Physics& physics = w.Service<Physics>();
    for (int round = 0; round < 20; ++round) {
        for (auto* s : spheres) s->transform().Translate({step(rng), 0, step(rng)}, Space::World);
        now.clear();
        w.Step(kFixed);
        size_t touching = ExpectTouchingPairs(
            spheres, now, round,
            [&](SphereCollider& a, SphereCollider& b) {
                return !physics.GetIgnoreLayerCollision(a.gameObject().layer, b.gameObject().layer);
            },
            "not wanted");
        EXPECT_NE(touching, 0u) << "round " << round;
    }
}

// Which pairs are in, kept from Enter and Exit alone.
struct Inside : Behaviour {
    std::set<std::pair<std::string, std::string>>* in = nullptr;
    int* doubled = nullptr;
    void OnTriggerEnter(Collider& other) override {
        if (!in->insert(Key(other)).second) ++*doubled;
    }
    void OnTriggerExit(Collider& other) override {
        if (!in->erase(Key(other))) ++*doubled;
    }
    std::pair<std::string, std::string> Key(Collider& other) const {
        return {gameObject().name, other.gameObject().name};
    }
};

float SqrDistanceToBox(Vec3 p, Vec3 center, Vec3 half) {
    float d = 0;
    for (int i = 0; i < 3; ++i) {
        float e = std::max(std::fabs(p[i] - center[i]) - half[i], 0.0f);
        d += e * e;
    }
    return d;
}

// Trigger spheres on a layer that ignores itself wander among trigger boxes wide and narrow
// (the wide ones are searched apart from the grid), some riding a moving parent, some scaled:
// after every step the pairs that entered and have not exited are exactly the touching ones,
// and no pair enters twice or exits without entering.
TEST(Broadphase, MovingSpheresEnterAndExitBoxesAsTheyTouch) {
    World w;
    constexpr int kMovers = 9;
    w.Service<Physics>().IgnoreLayerCollision(kMovers, kMovers);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-12, 12), step(-0.3f, 0.3f);
    std::set<std::pair<std::string, std::string>> in;
    int doubled = 0;
    struct Zone {
        std::string name;
        Vec3 center, half;
    };
    std::vector<Zone> zones;
    const Vec3 sizes[] = {{10, 3, 10}, {0.6f, 3, 0.6f}, {6, 3, 1}, {1.5f, 3, 1.5f}};
    for (int i = 0; i < 8; ++i) {
        Vec3 at{-10.5f + 3.0f * float(i), 0, pos(rng) * 0.5f};
        Vec3 size = sizes[i % 4];
        std::string name = "Z" + std::to_string(i);
        Box(w, name, at, size, true).gameObject().AddComponent<Inside>().in = &in;
        zones.push_back({name, at, size * 0.5f});
    }
    for (auto& c : w.FindObjectsOfType<Inside>()) c->doubled = &doubled;
    GameObject& carrier = w.CreateObject("Carrier");
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 120; ++i) {
        auto& s = Sphere(w, "S" + std::to_string(i), {pos(rng), 0, pos(rng)}, 0.4f, true);
        s.gameObject().layer = kMovers;
        if (i % 10 == 0) s.transform().SetParent(&carrier.transform());
        if (i % 7 == 0) s.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        spheres.push_back(&s);
    }
    for (int round = 0; round < 200; ++round) {
        carrier.transform().Translate({step(rng), 0, step(rng)}, Space::World);
        for (auto* s : spheres)
            if (!s->transform().parent()) s->transform().Translate({step(rng), 0, step(rng)});
        w.Step(kFixed);
        for (auto* s : spheres) {
            Vec3 p = s->transform().position();
            float r = s->radius * s->transform().lossyScale().x;
            for (const Zone& z : zones) {
                float gap = std::sqrt(SqrDistanceToBox(p, z.center, z.half)) - r;
                if (std::fabs(gap) < 1e-4f) continue;  // too close to call
                bool reported = in.count({z.name, s->gameObject().name}) > 0;
                EXPECT_EQ(reported, gap < 0) << "round " << round << ": " << z.name << "-"
                                             << s->gameObject().name << " gap " << gap;
            }
        }
    }
    EXPECT_EQ(doubled, 0);
}

// Movers come and go under a wide zone, are switched off and on, in numbers that make its kept
// search go stale and be made again, slots taken anew by others: what the zone heard matches
// what touches it.
TEST(Broadphase, AWideZoneHearsMoversComeAndGoAcrossManySteps) {
    World w;
    constexpr int kMovers = 9;
    w.Service<Physics>().IgnoreLayerCollision(kMovers, kMovers);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-14, 14);
    std::set<std::pair<std::string, std::string>> in;
    int doubled = 0;
    auto& inside = Box(w, "Zone", {0, 0, 0}, {20, 3, 20}, true).gameObject().AddComponent<Inside>();
    inside.in = &in;
    inside.doubled = &doubled;
    std::vector<SphereCollider*> spheres;
    int made = 0;
    auto make = [&] {
        auto& s = Sphere(w, "S" + std::to_string(made++), {pos(rng), 0, pos(rng)}, 0.4f, true);
        s.gameObject().layer = kMovers;
        spheres.push_back(&s);
    };
    // Enough under the zone that leavers are counted rather than looked up.
    for (int i = 0; i < 600; ++i) make();
    for (int round = 0; round < 40; ++round) {
        for (int k = 0; k < 24; ++k) {
            size_t victim = std::uniform_int_distribution<size_t>(0, spheres.size() - 1)(rng);
            w.Destroy(&spheres[victim]->gameObject());
            spheres.erase(spheres.begin() + long(victim));
            make();
        }
        for (auto* s : spheres) s->transform().SetPosition({pos(rng), 0, pos(rng)});
        // Some switched off where they stand, and others back on.
        for (int k = 0; k < 6; ++k)
            spheres[std::uniform_int_distribution<size_t>(0, spheres.size() - 1)(rng)]->SetEnabled(
                k % 2 == 0);
        w.Step(kFixed);
        std::set<std::pair<std::string, std::string>> touching;
        for (auto* s : spheres) {
            Vec3 p = s->transform().position();
            float gap = std::sqrt(SqrDistanceToBox(p, {}, {10, 1.5f, 10})) - 0.4f;
            if (std::fabs(gap) < 1e-4f) continue;  // too close to call
            const bool touches = gap < 0 && s->enabled();
            if (touches) touching.insert({"Zone", s->gameObject().name});
            EXPECT_EQ(in.count({"Zone", s->gameObject().name}) > 0, touches)
                << "round " << round << ": " << s->gameObject().name;
        }
        EXPECT_EQ(in.size(), touching.size()) << "round " << round;
    }
    EXPECT_EQ(doubled, 0);
}

// Trigger spheres walk straight lines at steady speeds, the way a crowd does, and turn back now
// and then, across wide and narrow zones: the zones hear exactly what touches them, and a
// trigger overlap finds each walker where it stands and not beside it.
TEST(Broadphase, SteadyWalkersAreHeardAndFoundAllAlongTheirWay) {
    World w;
    constexpr int kMovers = 9;
    Physics& physics = w.Service<Physics>();
    physics.IgnoreLayerCollision(kMovers, kMovers);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-12, 12), speed(0.03f, 0.3f);
    std::set<std::pair<std::string, std::string>> in;
    int doubled = 0;
    struct Zone {
        std::string name;
        Vec3 center, half;
    };
    const Zone zones[] = {{"Wide", {0, 0, 0}, {9, 1.5f, 9}},
                          {"Strip", {4, 0, -2}, {0.5f, 1.5f, 6}},
                          {"Post", {-3, 0, 3}, {0.4f, 1.5f, 0.4f}}};
    for (const Zone& z : zones) {
        auto& inside =
            Box(w, z.name, z.center, z.half * 2, true).gameObject().AddComponent<Inside>();
        inside.in = &in;
        inside.doubled = &doubled;
    }
    struct Walker {
        SphereCollider* sphere;
        Vec3 velocity;
    };
    std::vector<Walker> walkers;
    const Vec3 ways[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0.6f, 0, 0.8f}, {0, 1, 0}};
    for (int i = 0; i < 60; ++i) {
        auto& s = Sphere(w, "W" + std::to_string(i), {pos(rng), 0, pos(rng)}, 0.5f, true);
        s.gameObject().layer = kMovers;
        walkers.push_back({&s, ways[i % 6] * speed(rng)});
    }
    for (int round = 0; round < 300; ++round) {
        for (Walker& k : walkers) {
            if (round % 97 == 96) k.velocity = -k.velocity;
            k.sphere->transform().Translate(k.velocity, Space::World);
        }
        w.Step(kFixed);
        for (const Walker& k : walkers) {
            const Vec3 p = k.sphere->transform().position();
            const std::string& name = k.sphere->gameObject().name;
            for (const Zone& z : zones) {
                float gap = std::sqrt(SqrDistanceToBox(p, z.center, z.half)) - 0.5f;
                if (std::fabs(gap) < 1e-4f) continue;  // too close to call
                EXPECT_EQ(in.count({z.name, name}) > 0, gap < 0)
                    << "round " << round << ": " << z.name << "-" << name;
            }
            auto found = [&](Vec3 at) {
                for (Collider* c : physics.OverlapSphere(at, 0.1f, 1u << kMovers, true))
                    if (c == k.sphere) return true;
                return false;
            };
            EXPECT_TRUE(found(p)) << "round " << round << ": " << name;
            EXPECT_FALSE(found(p + Vec3{0.8f, 0, 0})) << "round " << round << ": " << name;
        }
    }
    EXPECT_EQ(doubled, 0);
}

// A crowd with some hundreds of shapes a little wider than the rest: the grid widens its cell
// for them rather than leave them large (each of which asks the trees whenever it moves), keeps
// a few of the widest and the truly large ones apart, and goes back once they are gone.
TEST(Broadphase, ManyShapesALittleWiderThanTheCrowdStayInTheGrid) {
    constexpr int kNarrow = 900, kWider = 100, kHuge = 3, kWidest = 10;
    std::vector<Bounds> boxes;
    auto add = [&](float x, float z, float width) {
        boxes.push_back({{x, 0, z}, {x + width, 1, z + width}});
    };
    for (int i = 0; i < kNarrow; ++i) add(float(i % 30) * 1.1f, float(i / 30) * 1.1f, 1.0f);
    for (int i = 0; i < kWider; ++i) add(float(i) * 0.4f, 0.5f, 2.0f);
    for (int i = 0; i < kWidest; ++i) add(float(i) * 3, 10, 2.4f);
    for (int i = 0; i < kHuge; ++i) add(float(i) * 50, 0, 40);
    std::vector<uint8_t> flags(boxes.size(), PairGrid::kPresent | PairGrid::kTrigger);
    std::vector<uint8_t> layers(boxes.size(), 0);
    const uint32_t matrix[32] = {1u};
    PairGrid grid;
    std::vector<uint64_t> pairs;
    std::vector<uint32_t> large;
    // The cell takes effect a step after the widths are seen.
    for (int step = 0; step < 3; ++step) {
        pairs.clear();
        grid.Find(boxes, flags, layers, matrix, pairs, large);
    }
    EXPECT_EQ(large.size(), size_t(kWidest + kHuge)) << "cell " << grid.cell();
    // Every pair among the grid's shapes is found once, whatever the cell.
    std::set<uint64_t> found;
    for (uint64_t p : pairs) EXPECT_TRUE(found.insert(p & ~PairGrid::kTouching).second);
    size_t expected = 0;
    const std::set<uint32_t> apart(large.begin(), large.end());
    for (uint32_t a = 0; a < boxes.size(); ++a)
        for (uint32_t b = a + 1; b < boxes.size(); ++b)
            if (!apart.count(a) && !apart.count(b) && boxes[a].Intersects(boxes[b])) {
                ++expected;
                EXPECT_TRUE(found.count(uint64_t(a) << 32 | b)) << a << "-" << b;
            }
    EXPECT_EQ(found.size(), expected);

    // The wider ones leave: the cell follows the crowd's mean again.
    const float widened = grid.cell();
    for (int i = kNarrow; i < kNarrow + kWider; ++i) flags[size_t(i)] = 0;
    for (int step = 0; step < 3; ++step) grid.Find(boxes, flags, layers, matrix, pairs, large);
    EXPECT_LT(grid.cell(), widened);
    EXPECT_EQ(large.size(), size_t(kWidest + kHuge));
}

}  // namespace
