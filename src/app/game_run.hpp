// Runs the game as the options say: in a window when a display exists, else headless at a
// fixed 60 Hz, and prints a one-line summary at the end. Returns the process exit code.
#pragma once
#include "app/command_line.hpp"

namespace app {

// The scene the game starts in: the loading screen, which opens the main level.
inline constexpr int kDefaultScene = 0;

int RunGame(const Options& options);

}  // namespace app
