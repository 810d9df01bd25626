// The main level's shop on the wallet: the pool the rivals' names are drawn from at start and
// the labels over the bots that show them.
#include "content/level_main_parts.hpp"
#include "economy/manager_ui.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/ui/text.hpp"
#include "player/third_person_controller.hpp"

namespace content {

namespace {

const std::vector<std::string>& RivalNames() {
    static const std::vector<std::string> names = {
        "Bobby", "Kiki",  "Max",  "Lulu", "Ziggy", "Momo", "Pip",   "Nova",
        "Rocco", "Tilly", "Gus",  "Bea",  "Dex",   "Fifi", "Hank",  "Ivy",
        "Jojo",  "Milo",  "Nina", "Otto", "Pogo",  "Rosa", "Sunny", "Toto"};
    return names;
}

}  // namespace

void AddShop(MainLevel& level) {
    game::ManagerUI& wallet = *level.wallet;
    wallet.Player = level.player.controller;
    wallet.camV = level.rig;
    wallet.strNamesBot = RivalNames();
    for (engine::Text* name : level.botNames) wallet.txtNamesBot.emplace_back(name);
}

}  // namespace content
