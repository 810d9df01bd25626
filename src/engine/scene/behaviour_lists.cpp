/*
 * Keeps one list per frame callback, in which each behaviour remembers its slot. Add appends,
 * Refresh updates the cached runs flag, and Remove leaves holes that CompactIfSparse closes later.
 */
#include "engine/scene/behaviour_lists.hpp"

#include <algorithm>

namespace engine {

bool BehaviourLists::Runs(const Behaviour& b) { return b.started_ && b.effectiveActive_ && !b.destroyed(); }

void BehaviourLists::Add(Behaviour& b) {
    uint32_t type = b.typeNumber();
    if (type >= classUnheard_.size()) classUnheard_.resize(size_t(type) + 1, 0);
    for (int k = 0; k < kFrameCallbacks; ++k) {
        // A set bit means the class does not listen to this callback, so the behaviour gets no
        // slot there and listSlot_ stays kNoSlot.
        if (classUnheard_[type] & (1u << k)) continue;
        b.listSlot_[k] = uint32_t(lists_[k].size());
        lists_[k].push_back({&b, b.transform_, type, Runs(b)});
    }
}

void BehaviourLists::Remove(Behaviour& b) {
    for (int k = 0; k < kFrameCallbacks; ++k)
        if (b.listSlot_[k] != Behaviour::kNoSlot) Drop(FrameCallback(k), b.listSlot_[k]);
}

void BehaviourLists::Refresh(Behaviour& b) {
    bool runs = Runs(b);
    for (int k = 0; k < kFrameCallbacks; ++k)
        if (b.listSlot_[k] != Behaviour::kNoSlot) lists_[k][b.listSlot_[k]].runs = runs;
}

// Empties the entry without erasing it, so the slots held by other behaviours stay right.
void BehaviourLists::Drop(FrameCallback k, size_t i) {
    Entry& e = lists_[k][i];
    e.behaviour->listSlot_[k] = Behaviour::kNoSlot;
    e.behaviour = nullptr;
    e.runs = false;
    ++holes_[k];
}

void BehaviourLists::CompactIfSparse() {
    for (int k = 0; k < kFrameCallbacks; ++k) CompactIfSparse(FrameCallback(k));
}

void BehaviourLists::CompactIfSparse(FrameCallback k) {
    // Closing the gaps renumbers every later behaviour: wait until they are a fair share.
    auto& list = lists_[k];
    // Waits until a quarter are holes: 2 of 12 stay, 3 of 12 are closed.
    if (holes_[k] == 0 || holes_[k] * 4 < list.size()) return;
    auto gone = [](const Entry& e) { return !e.behaviour; };
    auto first = std::find_if(list.begin(), list.end(), gone);
    list.erase(std::remove_if(first, list.end(), gone), list.end());
    // Entries before the first gap did not move; the later ones need their new index, or Refresh
    // and Drop would touch another behaviour's entry.
    for (size_t i = size_t(first - list.begin()); i < list.size(); ++i)
        list[i].behaviour->listSlot_[k] = uint32_t(i);
    holes_[k] = 0;
}

}  // namespace engine
