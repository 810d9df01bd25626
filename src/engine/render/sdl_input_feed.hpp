// Turns SDL events into the input service's feed: the mouse as finger 0 (so touch controls
// work on a desktop), real touches as fingers 1 and up, keys, and game controllers as the
// move, jump, sprint and attack actions.
#pragma once
#include <cstdint>
#include <map>

#include "engine/core/vec.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

class SdlInputFeed {
public:
    ~SdlInputFeed();

    // `screen` is the drawable size in pixels; `windowSize` the size SDL reports mouse
    // positions in (they differ on high-density screens). `pointerFree` is false while the
    // debug overlay holds the mouse.
    void Handle(const SDL_Event& event, Input& input, Vec2 screen, Vec2 windowSize, bool pointerFree);
    // Lifts every finger, e.g. when the window loses focus.
    void ReleaseAll(Input& input);
    // Before SDL's game controller subsystem goes away.
    void CloseControllers();

    // The finger id the mouse uses.
    static constexpr int kMouseFinger = 0;

private:
    Vec2 ToScreen(float x, float y, Vec2 screen, Vec2 windowSize) const;
    void UpdateStick(Input& input);

    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger id -> our finger id
    int nextFinger_ = 1;
    std::map<int32_t, _SDL_GameController*> controllers_;
    Vec2 stick_;
};

}  // namespace engine
