// Applies the chosen player character when its scene is built: the animator gets that
// character's controller and avatar, and the matching model is shown.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class LoadPers : public engine::Behaviour {
  public:
    // Names of the two characters' animator controllers among the game's resources.
    static constexpr const char* kPers1Controller = "Pers1";
    static constexpr const char* kPers2Controller = "Pers2";

    // Read from the store.
    int8_t numPers = 0;
    engine::Ref<engine::Animator> anim;
    std::shared_ptr<const engine::Avatar> pers1;
    std::shared_ptr<const engine::Avatar> pers2;
    engine::Ref<engine::GameObject> p1;
    engine::Ref<engine::GameObject> p2;

    // Before anything starts, so the character starts with its own animator.
    void Awake() override;
    // Puts `choice` (0 or 1) on the live character at once, hiding the other model, so a new
    // choice needs no rebuilt level. Other values change nothing.
    void Apply(int choice);

  private:
    void ApplyAnimator(bool second);
};

}  // namespace game
