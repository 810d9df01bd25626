// Lists of live components that each keep their place in `registrySlot`, so joining and
// leaving cost the same however long the list grows. Both are idempotent.
#pragma once
#include <vector>

namespace engine {

template <class T>
void AddTo(std::vector<T*>& list, T& r) {
    if (r.registrySlot >= 0) return;
    r.registrySlot = static_cast<int>(list.size());
    list.push_back(&r);
}

// Swap-remove: the moved entry learns its new slot.
template <class T>
void RemoveFrom(std::vector<T*>& list, T& r) {
    int slot = r.registrySlot;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &r) return;
    list[slot] = list.back();
    list[slot]->registrySlot = slot;
    list.pop_back();
    r.registrySlot = -1;
}

}  // namespace engine
