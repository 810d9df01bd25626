// The pointer's lock and visibility as the game last asked for them (world.Service<Cursor>()).
// A window backend applies them; headless runs only keep them, so tests can read them.
#pragma once

namespace engine {

class World;

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
  public:
    explicit Cursor(World& /*world*/) {}

    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
};

}  // namespace engine
