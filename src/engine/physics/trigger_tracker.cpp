#include "engine/physics/trigger_tracker.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kRadixFrom = 512;

}  // namespace

void TriggerTracker::Update(std::vector<TriggerPair>& current, std::vector<TriggerEvent>& events) {
    // The pairs often come in the order they came last step: then last step's order sorts them.
    bool same = current.size() == lastKeys_.size();
    for (size_t k = 0; same && k < current.size(); ++k) same = current[k].key() == lastKeys_[k];
    if (!same) Sort(current);
    sorted_.resize(current.size());
    for (uint32_t k = 0; k < current.size(); ++k) sorted_[k] = current[order_[k].second];
    current.swap(sorted_);
    current.erase(std::unique(current.begin(), current.end()), current.end());
    events.clear();
    size_t i = 0, j = 0;
    auto exit = [&](size_t k) {
        if (!dropped_[k]) events.push_back({pairs_[k], TriggerPhase::Exit, kNone});
    };
    while (i < pairs_.size() || j < current.size()) {
        if (j == current.size() || (i < pairs_.size() && pairs_[i] < current[j])) {
            exit(i++);
        } else if (i == pairs_.size() || current[j] < pairs_[i]) {
            events.push_back({current[j], TriggerPhase::Enter, uint32_t(j)});
            ++j;
        } else {
            auto phase = dropped_[i] ? TriggerPhase::Enter : TriggerPhase::Stay;
            events.push_back({current[j], phase, uint32_t(j)});
            ++i;
            ++j;
        }
    }
    pairs_.swap(current);
    dropped_.assign(pairs_.size(), 0);
    indexed_ = false;
}

void TriggerTracker::Sort(const std::vector<TriggerPair>& current) {
    // By key: radix passes over the key bytes that vary sort thousands of pairs in a few linear
    // passes.
    order_.resize(current.size());
    lastKeys_.resize(current.size());
    uint64_t varying = 0;
    for (uint32_t k = 0; k < current.size(); ++k) {
        order_[k] = {current[k].key(), k};
        lastKeys_[k] = order_[k].first;
        varying |= order_[k].first ^ order_[0].first;
    }
    scratch_.resize(order_.size());
    // A few hundred pairs sort faster by comparison than by the passes' counting tables.
    if (order_.size() < kRadixFrom)
        std::sort(order_.begin(), order_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        for (int shift = 0; shift < 64; shift += 8) {
            if (((varying >> shift) & 0xff) == 0) continue;
            uint32_t count[257] = {};
            for (auto& o : order_) ++count[((o.first >> shift) & 0xff) + 1];
            for (int d = 1; d <= 256; ++d) count[d] += count[d - 1];
            for (auto& o : order_) scratch_[count[(o.first >> shift) & 0xff]++] = o;
            order_.swap(scratch_);
        }
}

void TriggerTracker::Index() {
    // Counting sort by slot, so a collider that leaves finds its pairs at once.
    uint32_t slots = 0;
    for (const auto& p : pairs_) slots = std::max({slots, p.slotA + 1, p.slotB + 1});
    offsets_.assign(slots + 1, 0);
    for (const auto& p : pairs_) {
        ++offsets_[p.slotA + 1];
        ++offsets_[p.slotB + 1];
    }
    for (size_t s = 1; s < offsets_.size(); ++s) offsets_[s] += offsets_[s - 1];
    bySlot_.resize(pairs_.size() * 2);
    fill_.assign(offsets_.begin(), offsets_.end() - 1);
    for (uint32_t k = 0; k < pairs_.size(); ++k) {
        bySlot_[fill_[pairs_[k].slotA]++] = k;
        bySlot_[fill_[pairs_[k].slotB]++] = k;
    }
    indexed_ = true;
}

std::span<const uint32_t> TriggerTracker::PairsOf(uint32_t slot) {
    if (!indexed_) Index();
    if (slot + 1 >= offsets_.size()) return {};
    return {bySlot_.data() + offsets_[slot], bySlot_.data() + offsets_[slot + 1]};
}

}  // namespace engine
