// The behaviours each per-frame callback reaches, in the order they joined. A behaviour whose
// class does not override a callback leaves that callback's list the first time it is called,
// so a crowd of bare figures costs the frame nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.hpp"

namespace engine {

class BehaviourLists {
public:
    void Add(Behaviour& b);
    // Before the behaviour's memory goes.
    void Remove(Behaviour& b);

    // Started, active and enabled behaviours, in joining order. Behaviours added during the
    // walk wait for their Start, so it stops at the size it began with.
    template <class F>
    void ForEach(FrameCallback k, F&& f) {
        auto& list = lists_[k];
        const size_t n = list.size();
        const uint8_t bit = uint8_t(1u << k);
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = list[i];
            if (!b || !b->started_ || !b->effectiveActive_ || b->destroyed()) continue;
            f(*b);
            if (b->unheard_ & bit) Drop(k, i);
        }
        CompactIfSparse(k);
    }
    void CompactIfSparse();

private:
    void Drop(FrameCallback k, size_t i);
    void CompactIfSparse(FrameCallback k);

    std::vector<Behaviour*> lists_[kFrameCallbacks];  // null where one left
    size_t holes_[kFrameCallbacks] = {};
};

}  // namespace engine
