// A scene object: name, tag, layer, active flags, one Transform and its components.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/tag.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class GameObject : public Object {
public:
    using ComponentList =
        std::vector<std::unique_ptr<Component>, ObjectStorageAllocator<std::unique_ptr<Component>>>;
    std::string name;
    Tag tag{*this};
    int layer = 0;

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // True once the object belongs to a World.
    bool registered() const { return handle().index != 0; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->typeNumber_ = ComponentTypeNumberOf<T>();  // exactly a T: no lookup by its type
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // This object first, then its descendants depth-first; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* c = GetComponent<T>()) return c;
        for (Transform* child : transform_->children())
            if (auto* c = child->gameObject().template GetComponentInChildren<T>(includeInactive))
                return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    const ComponentList& components() const { return components_; }
    // Moves whenever a component joins or leaves the list: caches of the list key on it.
    uint32_t componentsVersion() const { return componentsVersion_; }
    // Asks ahead for the line that holds the version, for callers walking many objects.
    void PrefetchComponentsVersion() const { __builtin_prefetch(&componentsVersion_); }

private:
    friend class World;
    friend class Transform;
    friend class TagIndex;
    friend class ComponentIndex;
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject().template CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    ComponentList components_;
    uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keepOnLoad_ = false;
    size_t slot_ = 0;  // index in the World's object list
    size_t tagSlot_ = size_t(-1);  // index in its tag's list
};

}  // namespace engine
