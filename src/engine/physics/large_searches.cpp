/*
 * Keeps a list of found slots per searching slot, so that an unchanged box need not search again.
 * For empties the list and sets fresh when the caller must fill it; Moved then edits kept lists as
 * leaves change, and EndStep drops those not requested since its last call.
 */
#include "engine/physics/large_searches.hpp"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A leaf that leaves a list this short is looked up and taken out; from a longer one it is only
// counted, and below this many gone a search is kept whatever its length.
constexpr size_t kLookedUpTo = 256;
constexpr size_t kGoneFloor = 64;

}  // namespace

std::vector<uint32_t>& LargeSearches::For(uint32_t slot, const Bounds& box, bool solids,
                                          bool& fresh) {
    if (slot >= index_.size()) index_.resize(slot + 1, -1);
    int32_t& at = index_[slot];
    if (at < 0) {
        at = int32_t(searches_.size());
        searches_.emplace_back();
        searches_.back().slot = slot;
        fresh = true;
    } else {
        const Search& s = searches_[size_t(at)];
        // Boxes must match bit for bit. With 1000 found, the list is redone once more than 564
        // have gone.
        fresh = s.solids != solids || std::memcmp(&s.box, &box, sizeof(Bounds)) != 0 ||
                s.gone > kGoneFloor + s.found.size() / 2;
    }
    Search& s = searches_[size_t(at)];
    s.used = true;
    if (fresh) {
        s.box = box;
        s.solids = solids;
        s.gone = 0;
        s.found.clear();
    }
    return s.found;
}

void LargeSearches::Moved(uint32_t slot, bool solidTree, const Bounds* before,
                          const Bounds* after) {
    for (Search& s : searches_) {
        if (solidTree && !s.solids) continue;
        // A null box counts as no overlap, which covers leaves added or removed.
        bool was = before && before->Intersects(s.box);
        bool is = after && after->Intersects(s.box);
        if (was == is) continue;
        // Past 256 entries a leaver stays listed, so one that returns appears twice.
        if (is)
            s.found.push_back(slot);
        else if (s.found.size() <= kLookedUpTo)
            std::erase(s.found, slot);
        else
            ++s.gone;
    }
}

void LargeSearches::EndStep() {
    for (size_t i = 0; i < searches_.size();) {
        Search& s = searches_[i];
        if (s.used) {
            s.used = false;
            ++i;
            continue;
        }
        // Must precede the move, which overwrites s.slot; i stays put so the moved-in search is
        // checked next.
        index_[s.slot] = -1;
        if (i + 1 != searches_.size()) {
            s = std::move(searches_.back());
            index_[s.slot] = int32_t(i);
        }
        searches_.pop_back();
    }
}

}  // namespace engine
