// The device's calendar clock, in seconds since 1970: what lasts while the game is closed. The
// player or the system may set it back, so readers must not trust differences to be positive.
// Tests fix it.
#pragma once
#include <optional>

namespace engine {

class World;

class WallClock {
public:
    explicit WallClock(World&) {}
    double Now() const;
    // A fixed time from now on; none returns to the device's clock.
    void Set(std::optional<double> seconds) { fixed_ = seconds; }

private:
    std::optional<double> fixed_;
};

}  // namespace engine
