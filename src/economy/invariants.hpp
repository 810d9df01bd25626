// The rules the economy's state must keep whatever happens, checked by the kill test after each
// save and by tests: every meme in one state, slots and their occupants agreeing, money that is
// a finite, non-negative number.
#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// One line per broken rule; empty when all hold.
std::vector<std::string> CheckEconomyInvariants(engine::World& world);

// Prints "invariants: ok" or "invariants: broken: ..." on standard output after each save that
// reached the disk (with --trace-saves).
void TraceInvariants(engine::World& world);

}  // namespace game
