#include "engine/scene/game_object.hpp"

#include "engine/scene/world.hpp"

namespace engine {

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world().RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    world().Register(c);
    components_.push_back(std::move(component));
    c.attached_ = true;
    c.OnAttach();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->updateSlot_ = static_cast<uint32_t>(world().behaviours_.size());
        world().behaviours_.push_back(b);
    }
    // Inside a build the object may predate it, so it must be woken with the built roots.
    if (world().building_ == 0)
        world().SyncTree(*this);
    else
        world().builtRoots_.push_back(this);
}

}  // namespace engine
