// The rotating gap: a row of platforms of which one at a time is missing. Every 2 seconds of
// game time the hidden one returns and the next in order goes, cycling through eight.
#pragma once
#include <string_view>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class InvisiblePlatform : public engine::Behaviour {
  public:
    // The index wraps here, so only the first eight entries take turns.
    static constexpr int kCycle = 8;
    static constexpr float kGapSeconds = 2.0f;

    std::vector<engine::Ref<engine::GameObject>> platform;
    // The next entry to hide.
    int number = 0;

    void Start() override;
    // Starts a gap routine; each one hides the next entry and then starts the next routine.
    void TimerInvisible();
    // One more chain beside any already running; both advance the same `number`.
    void RestartTimer();
    // Every entry visible.
    void Platforms();
    // "TimerInvisible", "RestartTimer", "Platforms".
    bool Invoke(std::string_view operation) override;

  private:
    engine::Routine Gap();
    void HideNext();
};

}  // namespace game
