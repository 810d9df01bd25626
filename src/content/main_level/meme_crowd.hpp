// A stress load for the main level: every free slot of every base seated, and the road kept
// at a given number of walking memes (each with its label), topped up where they were lost.
#pragma once
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class World;
}

namespace content {

class MemeCrowd : public engine::Behaviour {
  public:
    // Memes in all: the seated ones count, the rest walk the road.
    int count = 0;

    void Update() override;
    int onRoad() const { return static_cast<int>(road_.size()); }
    int seated() const { return seated_; }

  private:
    void SeatBases();
    void TopUpRoad();
    bool filled_ = false;
    int seated_ = 0;
    std::vector<engine::Ref<engine::GameObject>> road_;
    engine::Random random_{0x6d656d65};
};

// Adds the crowd to the loaded main level; it fills on the first frame, once the bases are up.
MemeCrowd& AddMemeCrowd(engine::World& world, int count);

}  // namespace content
