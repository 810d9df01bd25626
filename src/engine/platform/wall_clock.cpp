/*
 * Returns the fixed time if one is set, otherwise the system clock's seconds.
 */
#include "engine/platform/wall_clock.hpp"

#include <chrono>

namespace engine {

double WallClock::Now() const {
    if (fixed_) return *fixed_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
