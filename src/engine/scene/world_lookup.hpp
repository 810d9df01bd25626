// What a Ref needs from the World, kept apart so ref.hpp stays light: the generation of every
// handle slot. A Ref keeps its target's address and asks only whether the generation still
// matches, from a table a quarter the size of the World's slots.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

struct HandleGenerations {
    std::vector<uint32_t> of;  // by slot index; moves on whenever the slot's object leaves
    bool Live(Handle h) const { return h.index < of.size() && of[h.index] == h.generation; }
};

const HandleGenerations& GenerationsOf(const World& world);

}  // namespace engine
