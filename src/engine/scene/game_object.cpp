#include "engine/scene/game_object.hpp"

#include "engine/core/assert.hpp"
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
    c.transform_ = transform_;
    world().Register(c);
    if (destroyed()) {
        // Typically from an OnDestroy: the component is kept (the caller holds a reference)
        // but never joins, so nothing calls into it after the object's memory is gone.
        MEMEROAD_ASSERT(false, "component added to a destroyed object");
        world().log().Error("Component not added: '" + name + "' is being destroyed");
        world().Unregister(c);
        components_.push_back(std::move(component));
        ++componentsVersion_;
        return;
    }
    components_.push_back(std::move(component));
    ++componentsVersion_;
    c.attached_ = true;
    world().componentIndex_.Add(c);
    c.OnAttach();
    if (c.isBehaviour()) world().behaviourLists_.Add(static_cast<Behaviour&>(c));
    // Inside a build the object may predate it, so it must be woken with the built roots.
    if (world().building_ == 0)
        world().SyncTree(*this);
    else
        world().WakeWithBuild(*this);
}

}  // namespace engine
