// Watches the device's network reachability: once at start, then every 50 seconds of real
// time (so it runs on while paused). Going offline shows the no-internet panel and pauses;
// coming back hides the panel and leaves the pause to the player.
#pragma once
#include <string_view>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/button.hpp"
#include "monetisation/timer_and_pause.hpp"

namespace game {

class PingInternet : public engine::Behaviour {
  public:
    static constexpr float kCheckInterval = 50.0f;

    // Optional: without it, going offline only shows the panel.
    engine::Ref<game::TimerAndPause> TimerAndPause;
    // Required.
    engine::Ref<engine::GameObject> panelStopInternet;
    // Optional: without it there is no retry.
    engine::Ref<engine::Button> retryButton;

    // One check now; also the retry button's action.
    void CheckInternetInstantly();
    // "CheckInternetInstantly" for scene bindings.
    bool Invoke(std::string_view operation) override;

    bool internetConnected() const { return _internetConnected; }

    void Start() override;
    void OnDisable() override;

  private:
    struct RetryListener;
    engine::Routine CheckInternetPeriodically();
    void UpdatePanel();

    bool _internetConnected = true;
    engine::RoutineHandle _checkRoutine;
};

}  // namespace game
