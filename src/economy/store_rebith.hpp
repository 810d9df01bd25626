// An empty component of the rebirth: scene objects may carry it; it holds and does nothing.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class StoreRebith : public engine::Behaviour {};

}  // namespace game
