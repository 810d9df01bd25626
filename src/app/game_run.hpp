// Runs the game as the options say: in a window when a display exists, else headless at a
// fixed 60 Hz, and prints a one-line summary at the end. Returns the process exit code.
#pragma once
#include "app/command_line.hpp"

namespace app {

// The scene the game starts in. The demo until the game's levels are registered.
inline constexpr int kDefaultScene = 100;

int RunGame(const Options& options);

}  // namespace app
