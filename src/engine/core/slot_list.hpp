// Lists of live items that each keep their place in a member of their own, so joining and
// leaving cost the same however long the list grows. Both are idempotent; a slot holds S(-1)
// while its item is in no list.
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// True when the item joined; false when it was in already.
template <class T, class S>
bool AddTo(std::vector<T*>& list, T& r, S T::*slot) {
    if (r.*slot != S(-1)) return false;
    r.*slot = S(list.size());
    list.push_back(&r);
    return true;
}

// Swap-remove: the moved entry learns its new slot.
template <class T, class S>
void RemoveFrom(std::vector<T*>& list, T& r, S T::*slot) {
    const size_t at = size_t(r.*slot);
    if (r.*slot == S(-1) || at >= list.size() || list[at] != &r) return;
    list[at] = list.back();
    list[at]->*slot = S(at);
    list.pop_back();
    r.*slot = S(-1);
}

// For the render lists, whose items keep their place in `registrySlot`.
template <class T>
bool AddTo(std::vector<T*>& list, T& r) {
    return AddTo<T, int>(list, r, &T::registrySlot);
}
template <class T>
void RemoveFrom(std::vector<T*>& list, T& r) {
    RemoveFrom<T, int>(list, r, &T::registrySlot);
}

}  // namespace engine
