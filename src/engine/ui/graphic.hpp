// Something a canvas draws: a colour and whether taps stop on it.
#pragma once
#include "engine/core/color.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    // A tap over an enabled raycast target stops there, even if nothing handles it.
    bool raycastTarget = true;
};

}  // namespace engine
