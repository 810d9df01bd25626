/*
 * Files components in one list per class number, each component remembering its place in that
 * list, and supplies the order that searches sort by.
 */
#include "engine/scene/component_index.hpp"

#include "engine/core/slot_list.hpp"

namespace engine {

void ComponentIndex::Add(Component& c) {
    if (c.typeNumber_ == Component::kUnnumbered) c.typeNumber_ = ComponentTypeNumber(typeid(c));
    if (c.typeNumber_ >= byType_.size()) byType_.resize(size_t(c.typeNumber_) + 1);
    AddTo(byType_[c.typeNumber_], c, &Component::typeSlot_);
}

void ComponentIndex::Remove(Component& c) {
    if (c.typeNumber_ >= byType_.size()) return;
    RemoveFrom(byType_[c.typeNumber_], c, &Component::typeSlot_);
}

// Lower object slot first. On a shared object, whichever component is met first in its list wins;
// comparing an entry with itself gives false, as std::sort requires.
bool ComponentIndex::Before(const Found& a, const Found& b) {
    if (a.objectSlot != b.objectSlot) return a.objectSlot < b.objectSlot;
    // Two on one object: their order on it.
    for (const auto& c : a.component->gameObject().components()) {
        if (c.get() == a.component) return c.get() != b.component;
        if (c.get() == b.component) return false;
    }
    return false;
}

}  // namespace engine
