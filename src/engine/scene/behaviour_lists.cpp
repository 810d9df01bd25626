#include "engine/scene/behaviour_lists.hpp"

#include <algorithm>

namespace engine {

void BehaviourLists::Add(Behaviour& b) {
    for (int k = 0; k < kFrameCallbacks; ++k) {
        b.listSlot_[k] = uint32_t(lists_[k].size());
        lists_[k].push_back(&b);
    }
}

void BehaviourLists::Remove(Behaviour& b) {
    for (int k = 0; k < kFrameCallbacks; ++k)
        if (b.listSlot_[k] != Behaviour::kNoSlot) Drop(FrameCallback(k), b.listSlot_[k]);
}

void BehaviourLists::Drop(FrameCallback k, size_t i) {
    lists_[k][i]->listSlot_[k] = Behaviour::kNoSlot;
    lists_[k][i] = nullptr;
    ++holes_[k];
}

void BehaviourLists::CompactIfSparse() {
    for (int k = 0; k < kFrameCallbacks; ++k) CompactIfSparse(FrameCallback(k));
}

void BehaviourLists::CompactIfSparse(FrameCallback k) {
    // Closing the gaps renumbers every later behaviour: wait until they are a fair share.
    auto& list = lists_[k];
    if (holes_[k] == 0 || holes_[k] * 4 < list.size()) return;
    auto first = std::find(list.begin(), list.end(), nullptr);
    list.erase(std::remove(first, list.end(), nullptr), list.end());
    for (size_t i = size_t(first - list.begin()); i < list.size(); ++i) list[i]->listSlot_[k] = uint32_t(i);
    holes_[k] = 0;
}

}  // namespace engine
