// The game's animator controller resources, registered by name per World and loaded by name.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.hpp"

namespace engine {

class World;

class AnimatorControllers {
  public:
    explicit AnimatorControllers(World& world) : world_(world) {}

    // Replaces an earlier one of the same name.
    std::shared_ptr<const AnimatorController> Register(AnimatorController controller);
    // Null, with an error logged, for an unknown name.
    std::shared_ptr<const AnimatorController> Load(const std::string& name) const;
    bool Has(const std::string& name) const { return controllers_.count(name) != 0; }

    std::shared_ptr<const Avatar> RegisterAvatar(Avatar avatar);
    std::shared_ptr<const Avatar> LoadAvatar(const std::string& name) const;

  private:
    World& world_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
    std::map<std::string, std::shared_ptr<const Avatar>> avatars_;
};

}  // namespace engine
