// The screen (or window) size in pixels, per World. Headless runs keep the default.
#pragma once
#include "engine/core/vec.hpp"

namespace engine {

class World;

class Screen {
public:
    explicit Screen(World&) {}

    int width = 1280;
    int height = 720;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
    void Set(int w, int h) {
        width = w;
        height = h;
    }
};

}  // namespace engine
