// Dresses the character shown in the menu at random: shoes, body and foot colours, and a
// chance each for wings, a mask or a head skin with glasses, beard, duck and moustache.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class menuPlayer : public engine::Behaviour {
  public:
    // The last random number drawn.
    int8_t numRan = 0;
    engine::Ref<engine::GameObject> wings;
    std::vector<engine::Color> colRan;
    // The two shoes.
    std::vector<engine::Ref<engine::GameObject>> crocs;
    std::vector<engine::MaterialRef> matCrocs;
    std::vector<engine::Ref<engine::GameObject>> mask;
    std::vector<engine::Ref<engine::GameObject>> headSkin;
    std::vector<engine::Ref<engine::GameObject>> glass;
    engine::Ref<engine::GameObject> beard;
    // Moustaches.
    std::vector<engine::Ref<engine::GameObject>> us;
    engine::Ref<engine::GameObject> duck;
    engine::MaterialRef meshBody;
    engine::MaterialRef meshFoot;

    void Start() override;

  private:
    // Uniform over [0, n), kept in numRan.
    int Draw(int n);
    // Five times in nine.
    bool Chance();
    const engine::Color* DrawColor();
    void ActivateRandom(const std::vector<engine::Ref<engine::GameObject>>& objects);
    void PaintRandom(engine::GameObject* object);
};

}  // namespace game
