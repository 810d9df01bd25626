// The one call a Ref needs from the World, kept apart so ref.hpp stays light.
#pragma once
#include "engine/scene/object.hpp"

namespace engine {

Object* LookupObject(const World& world, Handle handle);

}  // namespace engine
