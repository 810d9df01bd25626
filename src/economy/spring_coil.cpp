// The coil component's one operation, which has nothing to do.
#include "economy/spring_coil.hpp"

namespace game {

void SpringCoil::GetString() {}

}  // namespace game
