// A marker component placed on festival decorations; it has no behaviour of its own.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class Fest : public engine::Behaviour {};

}  // namespace game
