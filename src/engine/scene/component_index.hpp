// The World's components by class, so finding every component of a type reads the lists of
// the classes that are one instead of walking all objects. Lists are unordered; a search sorts
// what it found into the order a walk over the objects and their components would give.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/scene/component_types.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

class ComponentIndex {
public:
    // Numbers the component's class too.
    void Add(Component& c);
    void Remove(Component& c);

    // Live components that are a T on objects active in the hierarchy.
    template <class T>
    std::vector<T*> All() const {
        std::vector<Found> found;
        Collect<T>(found);
        std::sort(found.begin(), found.end(), Before);
        std::vector<T*> out;
        out.reserve(found.size());
        for (const Found& f : found) out.push_back(ComponentCast<T>(f.component));
        return out;
    }
    template <class T>
    T* First() const {
        std::vector<Found> found;
        Collect<T>(found);
        if (found.empty()) return nullptr;
        return ComponentCast<T>(std::min_element(found.begin(), found.end(), Before)->component);
    }

private:
    struct Found {
        Component* component;
        size_t objectSlot;
    };
    static bool Before(const Found& a, const Found& b);
    template <class T>
    void Collect(std::vector<Found>& found) const {
        for (const auto& list : byType_) {
            if (list.empty() || !ComponentCast<T>(list.front())) continue;
            for (Component* c : list) {
                const GameObject& go = c->gameObject();
                if (!c->destroyed() && !go.destroyed() && go.activeInHierarchy())
                    found.push_back({c, go.slot_});
            }
        }
    }

    std::vector<std::vector<Component*>> byType_;
};

}  // namespace engine
