/*
 * Builds the whole main level by passing one MainLevel through a fixed sequence of Add steps. Each
 * step creates its objects, stores pointers to them in that struct, and reads the pointers left by
 * earlier steps. The order is therefore a chain of dependencies: houses give the start object and
 * the player's home, then come camera, sound, wallet and player, and the UI joins them. Moving a
 * step ahead of one it reads from would hand it a null pointer or an empty list.
 */
#include "content/main_level/level_main.hpp"

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/spawn_tiers.hpp"
#include "content/course/level_course.hpp"
#include "content/kit/camera_wh.hpp"
#include "content/kit/change_screen.hpp"
#include "content/kit/game_camera.hpp"
#include "content/kit/lasting_objects.hpp"
#include "content/kit/sounds.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "content/main_level/level_start.hpp"
#include "economy/manager_ui.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/camera.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "road/info_display_manager.hpp"
#include "road/label_layout.hpp"

namespace content {

using engine::GameObject;
using engine::World;

// Needs the start object made by AddHouses, and leaves the camera and rig that the player, the UI
// and the effects use.
void AddCamera(MainLevel& level) {
    World& world = level.world;
    GameCamera cam = BuildGameCamera(world, {.position = {0, 12, -20}, .distance = 12, .pitch = 30});
    level.camera = cam.object;
    level.rig = cam.rig;
    level.start->rig = cam.rig;
    // Labels are shown and turned for the camera that exists when the manager wakes.
    auto& labels =
        world.CreateObject("InfoDisplayManager").AddComponent<game::InfoDisplayManager>();
    // The road lies about this far from a camera over a house.
    labels.activationDistance = 45;
    labels.gameObject().AddComponent<game::LabelLayout>().wallMask = world.LayerMask({"Default"});
}

// Runs before the wallet, the player and the bots, since each takes the shared sound source when
// it is built.
void AddAudio(MainLevel& level) {
    World& world = level.world;
    level.music = &EnsureMusic(world);
    level.sound = &world.CreateObject("Sounds").AddComponent<engine::AudioSource>();
    EnsureAdsManager(world);
}

void AddWallet(MainLevel& level) {
    auto& wallet = level.world.CreateObject("ManagerUI").AddComponent<game::ManagerUI>();
    wallet.sound = level.sound;
    wallet.clipBuy = GameSounds(level.world).buy;
    level.wallet = &wallet;
}

// The home is passed on as a transform, not as a position, because the house is still to be moved
// by the deal.
void AddPlayer(MainLevel& level) {
    level.player = BuildPlayer(level.world, {.home = level.playerHouse.home,
                                             .camera = level.camera,
                                             .sound = level.sound,
                                             .wallet = level.wallet,
                                             .sign = level.playerHouse.sign});
    level.rig->follow = &level.player.object->transform();
    level.start->rigFacing = level.playerHouse.home;
}

void AddUi(MainLevel& level) {
    World& world = level.world;
    level.hud = BuildHud(world, level.player, *level.rig);
    // The balance text exists only once the HUD is built, and the HUD needs the player, who needs
    // the wallet. The wallet is therefore made first and gets its text here.
    level.wallet->textMoney = level.hud.money;
    ConnectSpawnerTexts(level);
    level.menus = BuildMenus(world, level.hud, level.player,
                             {.music = level.music,
                              .sound = level.sound,
                              .playerBase = level.playerHouse.base,
                              .courseScene = kCourseScene1,
                              .hints = true});
    auto& screen = level.camera->AddComponent<game::ChangeScreen>();
    screen.CameraWH = level.camera->GetComponent<game::CameraWH>();
    screen.CanvasScaler = level.hud.scaler;
}

// The MainLevel is a local and is gone when this returns, so callbacks that run during play must
// not capture it; they hold references to the objects themselves.
void BuildMainLevel(World& world) {
    world.BeginBuild();
    MainLevel level{world};
    // Filled before AddHouses, which stocks the houses from this list.
    level.memeTemplates = MemeTemplates(GameMemes());
    // The houses come first: their deal to spots starts before anything that stands in them.
    AddHouses(level);
    AddCamera(level);
    AddAudio(level);
    AddScenery(level);
    AddRoad(level);
    AddWallet(level);
    AddPlayer(level);
    AddUi(level);
    AddPlayerActions(level);
    // Makes the bots that AddDoorButtons then links to their doors, so the two keep this order.
    AddRivals(level);
    AddDoorButtons(level);
    AddRebirth(level);
    AddShop(level);
    AnswerLockedPlaces(level);
    AddCop(level);
    AddHints(level);
    AddSaveDialogs(level);
    AddJuice(level);
    world.EndBuild();
}

}  // namespace content
