// The gap's chain of routines. A row shorter than eight cycles through what it has, and an
// index outside the cycle (a scene value) starts again from the first entry.
#include "course/invisible_platform.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace game {

void InvisiblePlatform::Start() {
    TimerInvisible();
}

void InvisiblePlatform::TimerInvisible() {
    StartRoutine(Gap());
}

void InvisiblePlatform::RestartTimer() {
    StartRoutine(Gap());
}

void InvisiblePlatform::Platforms() {
    for (const auto& p : platform)
        if (engine::GameObject* o = p.get()) o->SetActive(true);
}

bool InvisiblePlatform::Invoke(std::string_view operation) {
    if (operation == "TimerInvisible") {
        TimerInvisible();
    } else if (operation == "RestartTimer") {
        RestartTimer();
    } else if (operation == "Platforms") {
        Platforms();
    } else {
        return false;
    }
    return true;
}

engine::Routine InvisiblePlatform::Gap() {
    co_await engine::WaitSeconds{kGapSeconds};
    Platforms();
    HideNext();
    TimerInvisible();
}

void InvisiblePlatform::HideNext() {
    const int cycle = std::min(kCycle, static_cast<int>(platform.size()));
    if (cycle == 0) return;
    if (number < 0 || number >= cycle) number = 0;
    if (engine::GameObject* o = platform[static_cast<size_t>(number)].get()) o->SetActive(false);
    ++number;
    if (number == cycle) number = 0;
}

}  // namespace game
