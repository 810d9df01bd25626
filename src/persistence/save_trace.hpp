// A trace of the saves on standard output, for the kill test and for anyone chasing a lost
// save: the digest of the files found at start, of each state handed to the writer, and each
// state known to be on disk. A digest covers "save.json", "memeObjects.json" and "prefs.json".
#pragma once
#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace game {

// Prints "save: disk D" now, then "save: queued N D" and "save: committed N" as saves happen.
void TraceSaves(engine::World& world);

// FNV-1a of each file's name and text ("-" for an absent file), in the order above.
uint64_t SaveDigest(const std::string& folder);

}  // namespace game
