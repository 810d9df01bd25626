// A marker component of the course's score menu, with no fields and no behaviour.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class ScoreMenu : public engine::Behaviour {};

}  // namespace game
