// The connectivity watch. Only a change of state acts, so staying offline does not reopen the
// pause menu at every check.
#include "monetisation/ping_internet.hpp"

#include <algorithm>

#include "engine/platform/reachability.hpp"
#include "engine/scene/world.hpp"

namespace game {

// The retry button's listener, recognisable among the button's others so it alone is removed.
struct PingInternet::RetryListener {
    engine::Ref<PingInternet> watch;
    void operator()() const {
        if (PingInternet* w = watch.get()) w->CheckInternetInstantly();
    }
};

void PingInternet::Start() {
    if (!panelStopInternet)
        world().log().Error("PingInternet: panelStopInternet is not assigned on '" +
                            gameObject().name + "'");
    if (engine::Button* button = retryButton.get()) button->onClick.push_back(RetryListener{this});
    _checkRoutine = StartRoutine(CheckInternetPeriodically());
}

void PingInternet::OnDisable() {
    StopRoutine(_checkRoutine);
    _checkRoutine = {};
    if (engine::Button* button = retryButton.get())
        // By handle: while this is being destroyed its own Ref already reads empty.
        std::erase_if(button->onClick, [self = handle()](const auto& listener) {
            const auto* retry = listener.template target<RetryListener>();
            return retry && retry->watch.handle() == self;
        });
}

engine::Routine PingInternet::CheckInternetPeriodically() {
    for (;;) {
        CheckInternetInstantly();
        co_await engine::WaitRealSeconds{kCheckInterval};
    }
}

void PingInternet::CheckInternetInstantly() {
    bool connected = world().Service<engine::Reachability>().reachable();
    if (connected == _internetConnected) return;
    _internetConnected = connected;
    UpdatePanel();
}

bool PingInternet::Invoke(std::string_view operation) {
    if (operation != "CheckInternetInstantly") return false;
    CheckInternetInstantly();
    return true;
}

void PingInternet::UpdatePanel() {
    if (engine::GameObject* panel = panelStopInternet.get()) panel->SetActive(!_internetConnected);
    if (_internetConnected) return;
    if (game::TimerAndPause* pause = TimerAndPause.get()) pause->OpenPanel();
}

}  // namespace game
