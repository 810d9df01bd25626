// Private to the collision backend: the answers of the last few rays and sweeps. The same query
// again, while no leaf of the trees it searched was added, removed, moved or reshaped and its
// filter says the same of every candidate it met, meets the same shapes in the same order: the
// answer it gave holds. An idle character and a still camera ask the same each frame.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/collision_backend.hpp"

namespace engine {

class QueryMemo {
  public:
    // The query's inputs, compared bit for bit.
    struct Key {
        uint32_t kind = 0;
        uint32_t triggers = 0;
        float values[14] = {};
        bool operator==(const Key& o) const { return std::memcmp(this, &o, sizeof(Key)) == 0; }
    };
    struct Answer {
        Key key;
        uint64_t solids = 0, triggers = 0;  // the trees' versions it was given for
        // Every candidate met, in order, with the filter's word on it.
        std::vector<uint64_t> seen;
        bool hit = false;
        BackendHit result;
        uint64_t used = 0;
    };

    static uint64_t Seen(uint32_t slot, bool accepted) { return uint64_t(slot) << 1 | accepted; }

    // The answer still good for `key`, or null.
    template <class Accept>
    const Answer* Find(const Key& key, uint64_t solids, uint64_t triggers, const Accept& accept) {
        for (Answer& a : answers_) {
            if (a.used == 0 || a.solids != solids || a.triggers != triggers || !(a.key == key))
                continue;
            for (uint64_t s : a.seen)
                if (accept(uint32_t(s >> 1)) != bool(s & 1)) return nullptr;
            a.used = ++clock_;
            return &a;
        }
        return nullptr;
    }
    // Where the next answer goes, in place of the one unused longest; fill it, then Keep().
    Answer& Begin(const Key& key, uint64_t solids, uint64_t triggers) {
        Answer* oldest = &answers_[0];
        for (Answer& a : answers_)
            if (a.used < oldest->used) oldest = &a;
        oldest->key = key;
        oldest->solids = solids;
        oldest->triggers = triggers;
        oldest->seen.clear();
        oldest->hit = false;
        oldest->used = 0;  // not an answer until kept
        return *oldest;
    }
    void Keep(Answer& a) { a.used = ++clock_; }

  private:
    std::array<Answer, 32> answers_;
    uint64_t clock_ = 0;
};

}  // namespace engine
