// Controller and avatar resources by name.
#include "engine/anim/animator_controllers.hpp"

#include "engine/scene/world.hpp"

namespace engine {

// Keeps controllers and avatars in two maps by name, as shared objects that cannot be changed
// after registration. Loading hands out the registered pointer itself, so an animator holding a
// controller that was since replaced keeps the old one alive and is not switched over.
std::shared_ptr<const AnimatorController> AnimatorControllers::Register(
    AnimatorController controller) {
    auto shared = std::make_shared<const AnimatorController>(std::move(controller));
    // The key comes from the shared object because the argument has already been moved from.
    controllers_[shared->name] = shared;
    return shared;
}

std::shared_ptr<const AnimatorController> AnimatorControllers::Load(const std::string& name) const {
    auto it = controllers_.find(name);
    if (it != controllers_.end()) return it->second;
    world_.log().Error("Animator controller '" + name + "' is not among the resources");
    return nullptr;
}

std::shared_ptr<const Avatar> AnimatorControllers::RegisterAvatar(Avatar avatar) {
    auto shared = std::make_shared<const Avatar>(std::move(avatar));
    avatars_[shared->name] = shared;
    return shared;
}

std::shared_ptr<const Avatar> AnimatorControllers::LoadAvatar(const std::string& name) const {
    auto it = avatars_.find(name);
    if (it != avatars_.end()) return it->second;
    world_.log().Error("Avatar '" + name + "' is not among the resources");
    return nullptr;
}

}  // namespace engine
