// What a pointer handler learns about one pointer event.
#pragma once
#include "engine/core/vec.hpp"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
    // The finger id (touch) or -1 for the mouse.
    int pointerId = 0;
    // Pixels from the bottom-left corner of the screen.
    Vec2 position;
    // Movement since this pointer's previous event.
    Vec2 delta;
    Vec2 pressPosition;
    // The camera of the canvas (or world object) that took the press; null on an overlay.
    Camera* pressEventCamera = nullptr;
    // The camera of the canvas under the pointer now; null on an overlay or over nothing.
    Camera* enterEventCamera = nullptr;
    // The object that received the down, and the one under the pointer now (may be null).
    GameObject* pointerPress = nullptr;
    GameObject* pointerCurrent = nullptr;
    // Where a world-space hit landed (physics taps).
    Vec3 worldPosition;
    bool dragging = false;
};

}  // namespace engine
