/*
 * Gives the page's scripts three C functions that act on the World last handed to ExposeToPage.
 * One builds a JSON snapshot by looking up objects and services anew on each call; the other two
 * change the balance or a preference and then flush the file writer. Before a World is set, the
 * snapshot is an empty object and the two actions do nothing.
 */
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/page_probe.hpp"
#include "economy/manager_ui.hpp"
#include "engine/camera/screen.hpp"
#include "engine/platform/browser_storage.hpp"
#include "engine/platform/file_writer.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "persistence/preference_keys.hpp"

namespace app {
namespace {

// Borrowed: RunGame's session owns the World.
engine::World* pageWorld = nullptr;

// Dereferences pageWorld without a test, so callers check it first. Null when the search finds no
// ManagerUI.
game::ManagerUI* Wallet() {
    auto wallets = pageWorld->FindObjectsOfType<game::ManagerUI>();
    return wallets.empty() ? nullptr : wallets.front();
}

}  // namespace

void ExposeToPage(engine::World& world) { pageWorld = &world; }

}  // namespace app

extern "C" {

// JSON text, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* memeroad_probe() {
    static std::string text;
    nlohmann::json out = nlohmann::json::object();
    if (engine::World* w = app::pageWorld) {
        // A key whose object is not found is left out rather than set to null, so readers must
        // expect "player", "shopButton" and "money" to be absent.
        if (engine::GameObject* player = w->FindWithTag("Player")) {
            engine::Vec3 p = player->transform().position();
            out["player"] = {p.x, p.y, p.z};
        }
        out["shopOpen"] = w->Find("ShopPanel") != nullptr;
        if (engine::GameObject* button = w->Find("SHOP"))
            if (auto* rt = button->GetComponent<engine::RectTransform>()) {
                engine::Rect r = rt->screenRect();  // pixels from the bottom left
                out["shopButton"] = {r.x, r.y, r.width, r.height};
            }
        auto& screen = w->Service<engine::Screen>();
        out["screen"] = {screen.width, screen.height};
        if (game::ManagerUI* wallet = app::Wallet()) out["money"] = wallet->currentMoney;
        out["music"] = w->Service<engine::PreferenceStore>().GetInt(game::prefs::kMusic);
        out["savesBusy"] = engine::BrowserStorageBusy();
    }
    text = out.dump();
    return text.c_str();
}

// Money in through the wallet's own operation, as a collection would bring it.
EMSCRIPTEN_KEEPALIVE void memeroad_probe_earn(double amount) {
    if (!app::pageWorld) return;
    if (game::ManagerUI* wallet = app::Wallet()) wallet->BuyMoneyPlus(amount);
    // In the browser RunGame defers writes to the frame's end; the flush keeps this one from
    // waiting for it.
    app::pageWorld->Service<engine::FileWriter>().Flush();
}

EMSCRIPTEN_KEEPALIVE void memeroad_probe_music_off(int off) {
    if (!app::pageWorld) return;
    // Stored as given, and the same integer the snapshot returns as "music".
    app::pageWorld->Service<engine::PreferenceStore>().SetInt(game::prefs::kMusic, off);
    app::pageWorld->Service<engine::FileWriter>().Flush();
}

}  // extern "C"
