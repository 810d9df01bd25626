// A part of a game object. Engine components (colliders, renderers) hook attach and activation.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/object.hpp"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    // Kept on the component: behaviours ask for it every frame, and the object is one more
    // cache miss away.
    Transform& transform() const { return *transform_; }
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }
    // True for a Behaviour: cheaper than a cast on paths that run for every component.
    bool isBehaviour() const { return isBehaviour_; }
    // Its class's number in the search tables (component_types.hpp), given when it joins.
    static constexpr uint32_t kUnnumbered = UINT32_MAX;
    uint32_t typeNumber() const { return typeNumber_; }

protected:
    // Engine hooks: once after the component joins its object, once before it leaves.
    virtual void OnAttach() {}
    virtual void OnDetach() {}
    // Called whenever the effective active state (object active in hierarchy and, for a
    // behaviour, enabled) changes.
    virtual void OnActiveChanged(bool /*active*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend class BehaviourLists;
    friend class ComponentIndex;
    // The small fields first: they fill the room left at the end of an Object, and every
    // component is a little smaller for it, so a crowd's frame reads fewer cache lines.
    bool attached_ = false;
    bool effectiveActive_ = false;
    bool isBehaviour_ = false;
    uint32_t typeNumber_ = kUnnumbered;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    uint32_t typeSlot_ = UINT32_MAX;  // place in the World's list of its class
};

}  // namespace engine
