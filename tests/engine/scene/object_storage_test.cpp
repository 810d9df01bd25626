// Objects and components live in pooled storage: a freed one's memory goes to the next of its
// size, so nothing may tell the new object by its address alone.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/scene/ref.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

struct Walker : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

template <size_t N>
struct Blob : Component {
    std::array<unsigned char, N> bytes{};
    void Fill(unsigned char v) { bytes.fill(v); }
    bool Holds(unsigned char v) const {
        for (unsigned char b : bytes)
            if (b != v) return false;
        return true;
    }
};

TEST(ObjectStorage, ANewObjectInAFreedOnesMemoryIsNotReachedThroughTheOldRefs) {
    World world;
    auto& old = world.CreateObject("old");
    auto& oldWalker = old.AddComponent<Walker>();
    Ref<GameObject> oldRef(old);
    Ref<Walker> oldWalkerRef(oldWalker);
    const void* oldAddress = &oldWalker;
    world.Step(0.1);
    world.Destroy(old);
    world.Step(0.1);  // freed at the end of this frame

    auto& fresh = world.CreateObject("fresh");
    auto& walker = fresh.AddComponent<Walker>();
    Ref<Walker> freshRef(walker);
    // Pooled, the new walker sits where the old one was.
    EXPECT_TRUE(&walker == oldAddress || !oldWalkerRef);
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldWalkerRef);
    EXPECT_FALSE(oldWalkerRef == freshRef);
    world.Step(0.1);
    EXPECT_EQ(freshRef->updates, 1);
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST(ObjectStorage, ComponentsOfEverySizeKeepTheirOwnBytesThroughChurn) {
    World world;
    std::vector<Ref<GameObject>> live;
    // Sizes on both sides of what the pooled storage takes, made and destroyed in turns.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) {
            auto& go = world.CreateObject("o");
            unsigned char v = static_cast<unsigned char>(round * 40 + i);
            go.AddComponent<Blob<8>>().Fill(v);
            go.AddComponent<Blob<100>>().Fill(v);
            go.AddComponent<Blob<1000>>().Fill(v);
            go.AddComponent<Blob<5000>>().Fill(v);
            live.push_back(&go);
        }
        for (size_t i = 0; i < live.size(); i += 2) world.Destroy(live[i].get());
        world.Step(0.1);
        std::erase_if(live, [](const Ref<GameObject>& r) { return !r; });
    }
    ASSERT_EQ(live.size(), 35u);
    for (const auto& r : live) {
        auto* small = r->GetComponent<Blob<8>>();
        unsigned char v = small->bytes[0];
        EXPECT_TRUE(small->Holds(v));
        EXPECT_TRUE(r->GetComponent<Blob<100>>()->Holds(v));
        EXPECT_TRUE(r->GetComponent<Blob<1000>>()->Holds(v));
        EXPECT_TRUE(r->GetComponent<Blob<5000>>()->Holds(v));
    }
}

}  // namespace
