// The behaviours each per-frame callback reaches, in the order they joined. Whether a class
// overrides a callback is learnt from the first instance called: the base version marks it,
// and from then on no instance of that class is in that callback's list. Each entry mirrors
// whether its behaviour may run, so a walk passes switched-off ones without touching them.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.hpp"

namespace engine {

class BehaviourLists {
public:
    // After its class is numbered.
    void Add(Behaviour& b);
    // Before the behaviour's memory goes.
    void Remove(Behaviour& b);
    // After the behaviour started, was switched on or off, or was destroyed.
    void Refresh(Behaviour& b);

    // Started, active and enabled behaviours, in joining order. Behaviours added during the
    // walk wait for their Start, so it stops at the size it began with.
    template <class F>
    void ForEach(FrameCallback k, F&& f) {
        auto& list = lists_[k];
        const size_t n = list.size();
        const uint8_t bit = uint8_t(1u << k);
        // In a big crowd each behaviour and its transform are a cache miss: ask for a few ahead,
        // for both lines of the transform (a move reads its pose and tells its watcher) and the
        // first fields of the behaviour's own class after its base.
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < n; ++i) {
            if (i + kAhead < n && list[i + kAhead].runs) {
                const char* b = reinterpret_cast<const char*>(list[i + kAhead].behaviour);
                const char* t = static_cast<const char*>(list[i + kAhead].transform);
                __builtin_prefetch(b);
                __builtin_prefetch(b + sizeof(Behaviour));
                __builtin_prefetch(t);
                __builtin_prefetch(t + 64);
            }
            Entry e = list[i];
            if (!e.behaviour) continue;
            if (classUnheard_[e.type] & bit) {
                Drop(k, i);
                continue;
            }
            if (!e.runs) continue;
            f(*e.behaviour);
            if (e.behaviour->unheard_ & bit) {
                classUnheard_[e.type] |= bit;
                Drop(k, i);
            }
        }
        CompactIfSparse(k);
    }
    void CompactIfSparse();

private:
    struct Entry {
        Behaviour* behaviour;   // null where one left
        const void* transform;  // the behaviour's, which nearly every callback reads
        uint32_t type;          // its class's number
        bool runs;              // started, active, enabled and not destroyed
    };
    static bool Runs(const Behaviour& b);
    void Drop(FrameCallback k, size_t i);
    void CompactIfSparse(FrameCallback k);

    std::vector<Entry> lists_[kFrameCallbacks];
    size_t holes_[kFrameCallbacks] = {};
    std::vector<uint8_t> classUnheard_;  // by class number: the callbacks it leaves alone
};

}  // namespace engine
