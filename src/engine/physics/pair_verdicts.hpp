// The exact test's answers from the last fixed step, by pair, for pairs whose test is dear:
// an answer holds while neither collider has moved since it was given.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class PairVerdicts {
  public:
    // Last step's answers become the ones looked up; this step's start empty.
    void BeginStep() {
        old_.swap(now_);
        oldCount_ = count_;
        size_t want = 16;
        while (want < 4 * oldCount_) want *= 2;
        now_.assign(want, {});
        count_ = 0;
    }
    // 1 or 0 if known and given at or after `since`, -1 otherwise.
    int Find(uint64_t key, uint64_t since) const {
        if (old_.empty()) return -1;
        for (size_t i = Hash(key) & (old_.size() - 1);; i = (i + 1) & (old_.size() - 1)) {
            const Item& it = old_[i];
            if (it.key == 0) return -1;
            if (it.key == key) return it.stamp >= since ? it.touching : -1;
        }
    }
    void Store(uint64_t key, bool touching, uint64_t stamp) {
        if (2 * (count_ + 1) > now_.size()) Grow();
        for (size_t i = Hash(key) & (now_.size() - 1);; i = (i + 1) & (now_.size() - 1)) {
            Item& it = now_[i];
            if (it.key == key || it.key == 0) {
                if (it.key == 0) ++count_;
                it = {key, stamp, touching};
                return;
            }
        }
    }

  private:
    // Keys are (lower slot << 32 | higher slot), never 0.
    struct Item {
        uint64_t key = 0;
        uint64_t stamp = 0;
        bool touching = false;
    };
    static size_t Hash(uint64_t k) { return size_t((k * 0x9e3779b97f4a7c15ull) >> 20); }
    void Grow() {
        std::vector<Item> items;
        items.swap(now_);
        now_.assign(items.size() * 2, {});
        count_ = 0;
        for (const Item& it : items)
            if (it.key) Store(it.key, it.touching, it.stamp);
    }
    std::vector<Item> old_, now_;
    size_t count_ = 0, oldCount_ = 0;
};

}  // namespace engine
