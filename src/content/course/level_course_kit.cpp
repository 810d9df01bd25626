/*
 * Assembles the common part of a course level and the platforms its builders place. BeginCourse
 * fills a Course step by step, each step using objects that earlier ones stored there, and the
 * level then passes that Course to the slab helpers. Slab makes the solid body, TopTrigger adds a
 * volume above it, and the component hung on that volume decides whether the slab carries the
 * player, marks a return point or ends the level. ArmDeadZone links a trigger to the shared
 * game-over panel, so water and other hazards end a run the same way.
 */
#include "content/course/level_course_kit.hpp"

#include "content/course/level_course.hpp"
#include "content/kit/camera_wh.hpp"
#include "content/kit/change_person.hpp"
#include "content/kit/change_screen.hpp"
#include "content/kit/first_run_hints.hpp"
#include "content/kit/game_camera.hpp"
#include "content/kit/hint_layer.hpp"
#include "content/kit/lasting_objects.hpp"
#include "content/kit/option_manager.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/sounds.hpp"
#include "content/kit/ui_kit.hpp"
#include "course/dead_zone.hpp"
#include "course/player_trigger.hpp"
#include "course/run_restart.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "persistence/preference_keys.hpp"
#include "player/third_person_controller.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

constexpr Color kWater{0.15f, 0.35f, 0.75f, 1};
constexpr Color kFinish{0.3f, 0.85f, 0.35f, 1};
constexpr Color kStartPad{0.9f, 0.85f, 0.6f, 1};

void Camera(Course& c) {
    World& world = c.world;
    // Starts 8 above and 12 behind the start: a start at {0, 5, 0} puts the camera at {0, 13,
    // -12}. The rig has nothing to follow yet; BeginCourse sets that once the player exists.
    GameCamera cam = BuildGameCamera(
        world, {.position = c.start->position() + Vec3{0, 8, -12}, .distance = 10, .pitch = 28,
                .fogStart = 60, .fogEnd = 200});
    c.camera = cam.object;
    c.rig = cam.rig;
}

// The course has no money, countdowns, bat or home: only walking, looking, jumping and pause.
void TrimHud(Hud& hud) {
    for (engine::Text* t : {hud.money, hud.type5Timer})
        if (t && t->transform().parent() && t->transform().parent()->parent())
            t->transform().parent()->parent()->gameObject().SetActive(false);
    if (hud.attack) hud.attack->gameObject().SetActive(false);
    if (hud.home) hud.home->gameObject().SetActive(false);
}

// The figure the stored choice shows is the one the dead zone hides.
GameObject* ShownFigure(World& world, const Player& p) {
    // The value 1 stands for the second figure, as in the onChanged listener in ArmDeadZone; the
    // two must agree.
    bool second = world.Service<engine::PreferenceStore>().GetInt(game::prefs::kPers) == 1;
    return second ? p.figure2 : p.figure1;
}

engine::Button& PanelButton(World& world, engine::Transform& card, const char* name, float y,
                            Color color, const char* label, std::function<void()> onClick) {
    engine::Button& b = UiButton(world, name, card, {.offset = {0, y}, .size = {460, 110}}, color,
                                 label, 44, std::move(onClick));
    // Each button has its own hidden state besides the panel's, so opening the panel alone does
    // not show it.
    b.gameObject().SetActive(false);
    return b;
}

// The goal and the jump, told at the start of every run, under the game-over panel.
void CourseHints(Course& c) {
    World& world = c.world;
    auto& hints = BuildHintLayer(world, c.hud.canvas->transform(), c.hud.panels);
    // Told on every run, not once.
    hints.remember = false;
    // The hints hold Refs, not raw pointers, and a player that is gone counts as done, so a hint
    // cannot wait on a destroyed object.
    engine::Ref<engine::Transform> player(&c.player.object->transform());
    engine::Ref<game::ThirdPersonController> body(c.player.controller);
    Vec3 start = c.start->position();
    GameObject* jump = world.Find(kJumpButtonName);
    hints.hints = {
        {.text = "Reach the flag!",
         .done = [player, start] {
             return !player || Vec3::Distance(player->position(), start) > 8;
         }},
        {.text = "Tap JUMP (or press Space) to jump from platform to platform.",
         .done = [body] { return !body || body->verticalVelocity() > 1; },
         .element = jump ? engine::Ref<engine::RectTransform>(
                               jump->GetComponent<engine::RectTransform>())
                         : engine::Ref<engine::RectTransform>()},
    };
}

// The panel waits hidden; a dead zone opens it and then shows its buttons.
void GameOverPanel(Course& c) {
    World& world = c.world;
    engine::Image& dim =
        UiPanel(world, kGameOverName, c.hud.canvas->transform(), {}, {0, 0, 0, 0.6f});
    dim.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    engine::Image& card =
        UiPanel(world, "Card", dim.transform(), {.size = {600, 620}}, {0.1f, 0.12f, 0.2f, 0.96f});
    auto& title = UiRect(world, "Title", card.transform(),
                         {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -40},
                          .size = {560, 120}});
    UiText(world, title.transform(), "GAME OVER", 72, TextAnchor::MiddleCenter,
           {1, 0.4f, 0.35f, 1});
    // This object stays outside the panel, so hiding the panel does not deactivate the loader and
    // the run restart with it.
    GameObject& options = world.CreateObject("CourseOptions");
    engine::Ref<game::OptionManager> loader(&options.AddComponent<game::OptionManager>());
    auto& again = options.AddComponent<game::RunRestart>();
    again.Player = c.player.controller;
    again.panelGameOver = &dim.gameObject();
    again.btnTab = c.hud.pause ? &c.hud.pause->gameObject() : nullptr;
    // Until a safe slab is reached, a fallen run continues from the start.
    again.lastPoint = c.start->position();
    // Stored before any zone or safe slab is made: ArmDeadZone adds its zone to it and SafeSlab
    // hands it to the checkpoint.
    c.runRestart = &again;
    engine::Ref<game::RunRestart> restart(&again);
    again.btnContinue = &PanelButton(world, card.transform(), kTryAgainButtonName, 70,
                                     {0.95f, 0.6f, 0.2f, 1}, "TRY AGAIN", [restart] {
                                         if (auto* r = restart.get()) r->ContinueFromLast();
                                     })
                             .gameObject();
    // Copied to a local because the click handler outlives the Course reference.
    int scene = c.scene;
    c.restart = &PanelButton(world, card.transform(), kRestartButtonName, -60,
                             {0.25f, 0.75f, 0.35f, 1}, "RESTART", [loader, scene] {
                                 auto* l = loader.get();
                                 if (!l) return;
                                 // The restart call must match the level: scene 2 takes
                                 // RestartLvl1, any other RestartLvl2. LevelChange then loads the
                                 // same scene again.
                                 scene == kCourseScene1 ? l->RestartLvl1() : l->RestartLvl2();
                                 l->LevelChange(scene);
                             })
                     .gameObject();
    c.leave = &PanelButton(world, card.transform(), "MenuButton", -190, {0.3f, 0.5f, 0.95f, 1},
                           "MEME ROAD", [loader] {
                               if (auto* l = loader.get()) l->LevelChange(kCourseExitScene);
                           })
                   .gameObject();
    c.gameOver = &dim.gameObject();
    // Hidden only after its contents are built; the course keeps the pointer for the zones that
    // open it.
    dim.gameObject().SetActive(false);

    // A child of the player one metre up, so the burst appears wherever the run ends.
    GameObject& fx = world.CreateObject("DeadParticle", &c.player.object->transform());
    fx.transform().SetLocalPosition({0, 1, 0});
    auto& burst = fx.AddComponent<engine::ParticleSystem>();
    burst.color = {0.6f, 0.8f, 1, 1};
    burst.count = 40;
    burst.duration = 1.0f;
    burst.startSpeed = 5;
    c.deadParticle = &burst;
}

void DeadZoneUnder(Course& c, Vec3 centre, Vec2 half) {
    // The water shows where the zone is; only the trigger under its surface counts.
    Shape(c.world, "Water", engine::PrimitiveMesh::Box, nullptr, centre + Vec3{0, 1.5f, 0},
          {2 * half.x, 0.2f, 2 * half.y}, kWater);
    GameObject& go = Pivot(c.world, kDeadZoneName, nullptr, centre);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // The height of 3 belongs with the water's offset of 1.5. For a centre at y -6 the trigger
    // spans -7.5 to -4.5, ending at the middle of the water sheet.
    box.size = {2 * half.x, 3, 2 * half.y};
    c.deadZone = &ArmDeadZone(c, go);
}

}  // namespace

// Copies the course's current pointers into the zone, so the player, menus and game-over panel
// must exist first; anything set in the course later does not reach it.
game::DeadZone& ArmDeadZone(Course& c, GameObject& go) {
    auto& zone = go.AddComponent<game::DeadZone>();
    zone.Player = c.player.controller;
    zone.playerSkin = ShownFigure(c.world, c.player);
    zone.btnTab = c.hud.pause ? &c.hud.pause->gameObject() : nullptr;
    zone.sound = c.sound;
    zone.clip = GameSounds(c.world).hit;
    zone.deadParticle = c.deadParticle;
    zone.panelGameOver = c.gameOver;
    zone.btn1 = c.restart;
    zone.btn2 = c.leave;
    // Every zone is listed with the run restart, so that one object knows all the zones that can
    // end the run.
    if (c.runRestart) c.runRestart->zones.emplace_back(&zone);
    // It hides whichever figure is shown when the run ends.
    if (game::ChangePerson* person = c.menus.person) {
        engine::Ref<game::DeadZone> watch(&zone);
        engine::Ref<GameObject> first(c.player.figure1), second(c.player.figure2);
        // Appended, not assigned, so each zone keeps its own listener. The Refs let a listener
        // outlast its zone and then do nothing.
        person->onChanged.push_back([watch, first, second](int figure) {
            if (auto* z = watch.get()) z->playerSkin = figure == 1 ? second : first;
        });
    }
    return zone;
}

Course BeginCourse(World& world, int scene, Vec3 start, Vec3 deadCentre, Vec2 deadHalfSize) {
    Course c{world, scene};
    c.start = &Pivot(world, "StartPoint", nullptr, start).transform();
    // The pad's centre is 0.25 below the start, so its top is exactly at the start's height. A
    // plain slab will do: the run restart does not exist yet and later takes the start as its
    // first point.
    Slab(c, "StartPad", start + Vec3{0, -0.25f, 0}, {6, 0.5f, 6}, kStartPad);
    Camera(c);
    c.music = &EnsureMusic(world);
    c.sound = &world.CreateObject("Sounds").AddComponent<engine::AudioSource>();
    EnsureAdsManager(world);
    // The player is built from the start, camera and sound, so those three come before it.
    c.player = BuildPlayer(world, {.home = c.start, .camera = c.camera, .sound = c.sound});
    c.player.object->transform().SetPosition(start);
    // Closes the loop left open by Camera: the rig was needed to build the player's camera, the
    // player to give the rig a target.
    c.rig->follow = &c.player.object->transform();
    c.hud = BuildHud(world, c.player, *c.rig);
    TrimHud(c.hud);
    c.menus = BuildMenus(world, c.hud, c.player, {.music = c.music, .sound = c.sound});
    auto& screen = c.camera->AddComponent<game::ChangeScreen>();
    screen.CameraWH = c.camera->GetComponent<game::CameraWH>();
    screen.CanvasScaler = c.hud.scaler;
    CourseHints(c);
    // Comes after the HUD, whose canvas and pause button it uses, and before DeadZoneUnder, whose
    // zone copies the panel, buttons and burst.
    GameOverPanel(c);
    DeadZoneUnder(c, deadCentre, deadHalfSize);
    return c;
}

GameObject& Slab(Course& c, const char* name, Vec3 position, Vec3 size, Color color) {
    // The moving parts stay unscaled, so a rider parented to them keeps its own shape.
    GameObject& root = Pivot(c.world, name, nullptr, position);
    // Centred on the root, so a slab's position is its middle and its top lies size.y / 2 higher.
    SolidBox(c.world, kSlabBodyName, &root.transform(), {0, 0, 0}, size, color);
    return root;
}

GameObject& TopTrigger(Course& c, GameObject& slab, Vec3 size, float height) {
    GameObject& go = Pivot(c.world, "Top", &slab.transform(), {0, 0, 0});
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {size.x, height, size.z};
    // Rests the volume's floor on the slab's top. For a slab 0.5 thick and a height of 1 the
    // centre is 0.25 + 0.5 = 0.75, covering 0.25 to 1.25 above the slab's middle.
    box.center = {0, size.y / 2 + height / 2, 0};
    return go;
}

GameObject& CarrierSlab(Course& c, const char* name, Vec3 position, Vec3 size, Color color) {
    GameObject& slab = Slab(c, name, position, size, color);
    // The trigger is the slab's child, so it travels with a moving slab and stays over its top.
    TopTrigger(c, slab, size).AddComponent<game::PlayerTrigger>();
    return slab;
}

GameObject& SafeSlab(Course& c, const char* name, Vec3 position, Vec3 size, Color color) {
    GameObject& slab = Slab(c, name, position, size, color);
    auto& mark = TopTrigger(c, slab, size, 2.0f).AddComponent<game::CourseCheckpoint>();
    // Null if the slab is made before GameOverPanel has run, so safe slabs belong after
    // BeginCourse.
    mark.keeper = c.runRestart;
    // A fixed world position on the slab's surface, 4.75 + 0.25 = 5.0 for a low island. It would
    // not follow a slab that moved.
    mark.point = position + Vec3{0, size.y / 2, 0};
    return slab;
}

GameObject& FinishPad(Course& c, Vec3 position, int next) {
    GameObject& pad = Slab(c, kFinishName, position, {6, 0.5f, 6}, kFinish);
    // The flag the run is for.
    Shape(c.world, "FlagPole", engine::PrimitiveMesh::Box, &pad.transform(), {1.8f, 1.85f, 1.8f},
          {0.15f, 3.2f, 0.15f}, Color::White());
    Shape(c.world, kFlagName, engine::PrimitiveMesh::Box, &pad.transform(), {2.55f, 3.0f, 1.8f},
          {1.4f, 0.9f, 0.06f}, {0.95f, 0.2f, 0.2f, 1});
    TopTrigger(c, pad, {6, 0.5f, 6}, 2.0f).AddComponent<CourseFinish>().next = next;
    Pivot(c.world, "FinishTitle", nullptr, position + Vec3{0, 3, 0})
        .AddComponent<engine::TextMesh>("FINISH", Color::White(), 0.9f);
    return pad;
}

void CourseFinish::OnTriggerEnter(engine::Collider& other) {
    // Other colliders are ignored, and the flag is set before loading so that a second entry
    // cannot ask for the scene again.
    if (reached || other.tag() != "Player") return;
    reached = true;
    world().LoadScene(next);
}

}  // namespace content
