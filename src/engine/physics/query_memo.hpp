// Private to the collision backend: the answers of the last rays, sweeps and overlaps. The same query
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
        std::vector<uint32_t> found;  // an overlap's answer
        uint64_t used = 0;
    };

    static uint64_t Seen(uint32_t slot, bool accepted) { return uint64_t(slot) << 1 | accepted; }

    // The answer still good for `key`, or null.
    template <class Accept>
    const Answer* Find(const Key& key, uint64_t solids, uint64_t triggers, const Accept& accept) {
        const uint64_t h = Hash(key);
        for (size_t i = 0; i < kAnswers; ++i) {
            if (hashes_[i] != h) continue;
            Answer& a = answers_[i];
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
        size_t oldest = 0;
        for (size_t i = 1; i < kAnswers; ++i)
            if (answers_[i].used < answers_[oldest].used) oldest = i;
        Answer& a = answers_[oldest];
        hashes_[oldest] = Hash(key);
        a.key = key;
        a.solids = solids;
        a.triggers = triggers;
        a.seen.clear();
        a.found.clear();
        a.hit = false;
        a.used = 0;  // not an answer until kept
        return a;
    }
    void Keep(Answer& a) { a.used = ++clock_; }

  private:
    // A camera's search over pitches asks a few dozen rays at a time.
    static constexpr size_t kAnswers = 64;
    static uint64_t Hash(const Key& k) {
        uint32_t words[sizeof(Key) / 4];
        std::memcpy(words, &k, sizeof(Key));
        uint64_t h = 0x9e3779b97f4a7c15u;
        for (uint32_t w : words) h = (h ^ w) * 0x100000001b3u;
        return h;
    }

    std::array<Answer, kAnswers> answers_;
    std::array<uint64_t, kAnswers> hashes_ = {};
    uint64_t clock_ = 0;
};

}  // namespace engine
