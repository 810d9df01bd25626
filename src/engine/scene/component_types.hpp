// Dense numbers for the classes of components, so a search by type reads a table instead of
// casting every component it passes: a failed dynamic_cast compares type names.
// The scene is touched from one thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

// The number of the component's own (most derived) class; the same for every instance.
uint32_t ComponentTypeNumber(const std::type_info& type);
// The same, remembered per class, for callers that know the class at compile time.
template <class T>
uint32_t ComponentTypeNumberOf() {
    static const uint32_t number = ComponentTypeNumber(typeid(T));
    return number;
}
// Classes numbered so far.
uint32_t ComponentTypeCount();

// dynamic_cast<T*>(c), answered from a table after the first component of each class: where
// T sits inside an object is fixed by the object's own class.
template <class T>
T* ComponentCast(Component* c) {
    constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX, kNotA = PTRDIFF_MIN;
    static std::vector<std::ptrdiff_t> offsets;
    uint32_t type = c->typeNumber();
    if (type == Component::kUnnumbered) return dynamic_cast<T*>(c);
    if (type >= offsets.size()) offsets.resize(size_t(type) + 1, kUnknown);
    std::ptrdiff_t& at = offsets[type];
    if (at == kUnknown) {
        T* t = dynamic_cast<T*>(c);
        at = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
    }
    return at == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + at);
}

}  // namespace engine
