// Private to the collision backend: the leaves each large shape's search of the trees found,
// kept from one step to the next. A large shape that stands still finds the same leaves until
// one of them is refitted, inserted or removed, and those few changes are applied to every kept
// search instead of walking the trees again.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/bounds.hpp"

namespace engine {

class LargeSearches {
  public:
    // The leaves whose fat boxes meet `box` in the trigger tree, and in the solid tree too if
    // `solids`, and perhaps some that left or went, some twice: the caller checks each against
    // the shape's tight box and the leaf's presence. Sets `fresh` when the search is new, its box
    // changed or too many found went: the caller fills it.
    std::vector<uint32_t>& For(uint32_t slot, const Bounds& box, bool solids, bool& fresh);
    // A leaf's fat box in the solid tree or the trigger tree changed: null `before` for one
    // just inserted, null `after` for one just removed.
    void Moved(uint32_t slot, bool solidTree, const Bounds* before, const Bounds* after);
    // Forgets the searches of shapes that were not large in this step.
    void EndStep();

  private:
    struct Search {
        uint32_t slot = 0;
        Bounds box;
        bool solids = false;
        bool used = false;
        // Leaves that left a long list (under the ground at scale) are not looked for in it:
        // counted, and the search is made afresh once they are many.
        size_t gone = 0;
        std::vector<uint32_t> found;
    };
    std::vector<Search> searches_;
    std::vector<int32_t> index_;  // by slot, into searches_; -1 for none
};

}  // namespace engine
