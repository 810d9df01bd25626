// A stress load for the main level: every free slot of every base seated, and the road kept
// at a given number of walking memes (each with its label), topped up where they were lost.
#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/template.hpp"

namespace engine {
class World;
}

namespace game {
class RandomSpawner;
}

namespace content {

class MemeCrowd : public engine::Behaviour {
  public:
    // Memes in all: the seated ones count, the rest walk the road.
    int count = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    int onRoad() const { return static_cast<int>(road_.size()); }
    int seated() const { return seated_; }

  private:
    void SeatBases();
    void TopUpRoad();
    // The road's spawner and its common kinds, looked up once.
    bool FindKinds();

    bool filled_ = false;
    int seated_ = 0;
    // The crowd's memes walking the road, by unit handle; the roster says when one leaves, so
    // keeping count costs what changes, not a look at every meme each frame.
    std::unordered_set<uint64_t> road_;
    engine::Ref<game::RandomSpawner> spawner_;
    std::vector<engine::Template> kinds_;
    engine::Random random_{0x6d656d65};
};

// Adds the crowd to the loaded main level; it fills on the first frame, once the bases are up.
MemeCrowd& AddMemeCrowd(engine::World& world, int count);

}  // namespace content
