// The main level is a function of its seed and its inputs: two runs with the same seed and the
// same scripted play end with the same objects in the same places and the same balance.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "level_fixture.hpp"

namespace {

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(T v) {
        Bytes(&v, sizeof v);
    }
};

// Walks one way, turns and jumps, then stands; every live object's pose and the wallet go into
// the hash.
uint64_t PlayAndHash(uint64_t seed) {
    level::Game g(content::kMainScene, seed);
    auto& input = g.world.Service<engine::Input>();
    g.Frames(2);
    input.SetMoveAction({1, 0});
    g.Seconds(3);
    input.SetMoveAction({0, 1});
    input.SetJumpAction(true);
    g.Frames(10);
    input.SetJumpAction(false);
    g.Seconds(15);
    input.SetMoveAction({});
    g.Seconds(12);

    Fnv f;
    for (const auto& o : g.world.objects()) {
        if (o->destroyed()) continue;
        f.Bytes(o->name.data(), o->name.size());
        engine::Vec3 p = o->transform().position();
        engine::Quat q = o->transform().rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) f.Add(v);
        f.Add(o->activeSelf());
    }
    f.Add(g.Only<game::ManagerUI>().currentMoney);
    f.Add(g.world.objectCount());
    return f.h;
}

}  // namespace

TEST(Determinism, TheSameSeedAndInputsGiveTheSameLevel) {
    uint64_t first = PlayAndHash(11);
    EXPECT_EQ(PlayAndHash(11), first);
    // The hash does see the run: another seed deals other houses and other memes.
    EXPECT_NE(PlayAndHash(12), first);
}
