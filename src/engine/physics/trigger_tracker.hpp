// Overlapping trigger pairs from one fixed step to the next: each step's overlaps are sorted by
// handle and diffed against the last step's to make Enter, Stay and Exit in a fixed order.
#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

// Two colliders, the one with the lower handle first, and their slots in the Physics system.
// Live objects never share a handle index, so the indices alone order the pairs.
struct TriggerPair {
    Handle a, b;
    uint32_t slotA = 0, slotB = 0;
    uint64_t key() const { return uint64_t(a.index) << 32 | b.index; }
    bool operator<(const TriggerPair& o) const { return key() < o.key(); }
    bool operator==(const TriggerPair& o) const { return key() == o.key(); }
};

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPair pair;
    TriggerPhase phase = TriggerPhase::Enter;
    // Index among the tracked pairs for Enter and Stay; kNone for Exit.
    uint32_t tracked = 0;
};

class TriggerTracker {
  public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // `current` holds this step's overlaps, each once; it becomes the tracked set. Events come
    // out in pair order: Enter for new pairs, Stay for kept ones, Exit for those that ended.
    void Update(std::vector<TriggerPair>& current, std::vector<TriggerEvent>& events);
    // The pair reports nothing more, not even Exit; if it still overlaps next step, it enters anew.
    void Drop(uint32_t index) { dropped_[index] = 1; }
    bool dropped(uint32_t index) const { return dropped_[index] != 0; }
    const TriggerPair& pair(uint32_t index) const { return pairs_[index]; }
    // Indices of tracked pairs that have this slot on either side. The index behind it is
    // built on the first ask after a step: most steps remove nothing.
    std::span<const uint32_t> PairsOf(uint32_t slot);
    size_t size() const { return pairs_.size(); }

  private:
    void Index();
    void Sort(const std::vector<TriggerPair>& current);

    std::vector<TriggerPair> pairs_;
    std::vector<uint8_t> dropped_;
    std::vector<uint32_t> offsets_;  // per slot, into bySlot_
    std::vector<uint32_t> bySlot_;
    std::vector<uint32_t> fill_;
    bool indexed_ = false;
    // The last unsorted keys and the order that sorted them.
    std::vector<uint64_t> lastKeys_;
    std::vector<std::pair<uint64_t, uint32_t>> order_, scratch_;
    std::vector<TriggerPair> sorted_;
};

}  // namespace engine
