#include <gtest/gtest.h>

#include <random>
#include <set>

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
        std::set<std::pair<std::string, std::string>> expected, borderline;
        for (size_t i = 0; i < spheres.size(); ++i)
            for (size_t j = i + 1; j < spheres.size(); ++j) {
                auto *a = spheres[i], *b = spheres[j];
                if (!a->isTrigger && !b->isTrigger) continue;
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
            EXPECT_TRUE(now.count(p))
                << "round " << round << ": " << p.first << "-" << p.second << " missed";
        for (auto& p : now)
            EXPECT_TRUE(expected.count(p) || borderline.count(p))
                << "round " << round << ": " << p.first << "-" << p.second << " reported apart";
    }
}

}  // namespace
