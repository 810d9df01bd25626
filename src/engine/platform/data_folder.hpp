// Where the game keeps its files: the persistent data folder of this device.
#pragma once
#include <string>

#include "engine/platform/file_result.hpp"

namespace engine {

// The first that applies: `explicitDir` (the --data-dir option), $MEMEROAD_DATA_DIR,
// $XDG_DATA_HOME/memeroad, ~/.local/share/memeroad. The folder is created when missing;
// `value` is its path.
FileResult ResolveDataFolder(const std::string& explicitDir = "");

}  // namespace engine
