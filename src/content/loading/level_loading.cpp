/*
 * Puts the loading scene together in one pass between BeginBuild and EndBuild: registrations and
 * shared services first, then the camera, the stage and the overlay. The camera object goes from
 * Camera to Screen, because Screen adds a ChangeScreen to it that links its CameraWH with the
 * canvas's CanvasScaler. LoadGame and LoadingBar sit on one object, and the bar reads the load
 * through its reference to LoadGame, so the line and the bar follow the same operation.
 */
#include "content/loading/level_loading.hpp"

#include <cmath>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/meme_figure.hpp"
#include "content/kit/camera_wh.hpp"
#include "content/kit/change_screen.hpp"
#include "content/kit/character_animators.hpp"
#include "content/kit/lasting_objects.hpp"
#include "content/kit/rotate.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/ui_kit.hpp"
#include "content/loading/load_game.hpp"
#include "content/loading/loading_bar.hpp"
#include "content/loading/menu_figure.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controllers.hpp"
#include "engine/camera/camera.hpp"
#include "engine/scene/scene_loading.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "road/leg_swing.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::World;

namespace {

// A few memes of the road walk round the stage while the game loads.
void Parade(World& world) {
    GameObject& ring = world.CreateObject("Parade");
    // Behind the character, so they never block it.
    ring.transform().SetPosition({0, 0, -3.2f});
    // The walkers are children of the ring, so this one spin carries them all round; nothing here
    // moves a walker by itself.
    auto& spin = ring.AddComponent<game::Rotate>();
    spin.speed = 1;
    spin.rotY = -35;
    const char* names[] = {"Tung", "Boneca", "Tralalero", "Frigo"};
    for (int i = 0; i < 4; ++i) {
        const MemeKind* kind = FindGameMeme(names[i]);
        // A name without a kind leaves its quarter of the ring empty; the others keep their
        // places, since the angle comes from i.
        if (!kind) continue;
        float a = static_cast<float>(i) * 1.5708f;
        GameObject& walker = world.CreateObject(kind->name.c_str(), &ring.transform());
        // A quarter turn apart, in radians: i = 1 gives (2.8, 0, 0) with a yaw of 0. The ring
        // comes nearest to the camera at z = -3.2 + 2.8 = -0.4, still behind the origin.
        walker.transform().SetLocalPosition({2.8f * std::sin(a), 0, 2.8f * std::cos(a)});
        // Facing along the circle, the way the ring turns it.
        walker.transform().SetLocalEulerAngles({0, static_cast<float>(i) * 90 - 90, 0});
        walker.transform().SetLocalScale({0.55f, 0.55f, 0.55f});
        MemeFigure figure = BuildMemeFigure(world, *kind, walker.transform());
        auto& swing = walker.AddComponent<game::LegSwing>();
        swing.leftLeg = figure.leftHip;
        swing.rightLeg = figure.rightHip;
    }
}

void Stage(World& world) {
    Shape(world, "Floor", engine::PrimitiveMesh::Cylinder, nullptr, {0, -0.05f, 0}, {4, 0.05f, 4},
          {0.35f, 0.3f, 0.55f, 1});
    GameObject& figure = BuildMenuFigure(world);
    // It stands still but for its spin.
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(
        world.Service<engine::AnimatorControllers>().Load(kBotController));
    Parade(world);
}

GameObject& Camera(World& world) {
    GameObject& go = world.CreateObject("Main Camera");
    go.tag = "MainCamera";
    // The camera looks toward -z, so a negative z lies behind the character. The position comes
    // first because LookAt aims from where the object stands.
    go.transform().SetPosition({0, 1.6f, 5.2f});
    go.transform().LookAt({0, 1.1f, 0});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.12f, 0.1f, 0.22f, 1};
    go.AddComponent<game::CameraWH>();
    return go;
}

void Screen(World& world, GameObject& camera) {
    engine::Canvas& canvas = ScreenCanvas(world, "LoadingCanvas", 0);
    auto& fit = camera.AddComponent<game::ChangeScreen>();
    fit.CameraWH = camera.GetComponent<game::CameraWH>();
    fit.CanvasScaler = canvas.gameObject().GetComponent<engine::CanvasScaler>();
    engine::Transform& root = canvas.transform();

    // Hung from the top edge by its top pivot: it covers 130 to 270 units below the edge, and the
    // tagline starts at 270, right under it.
    auto& title =
        UiRect(world, "Title", root,
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -130}, .size = {700, 140}});
    UiText(world, title.transform(), "MEME ROAD", 110, TextAnchor::MiddleCenter,
           {1, 0.85f, 0.25f, 1});
    auto& tagline =
        UiRect(world, "Tagline", root,
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -270}, .size = {700, 60}});
    UiText(world, tagline.transform(), "Buy them. Seat them. Steal them back.", 32,
           TextAnchor::MiddleCenter, {0.9f, 0.9f, 1, 1});

    engine::Image& track =
        UiPanel(world, "BarTrack", root,
                {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 170}, .size = {560, 36}},
                {1, 1, 1, 0.2f});
    // The default Place is only a centred 100 by 100 rectangle, so Stretch has to follow to fit
    // the fill to its track.
    engine::Image& fill = UiPanel(world, "BarFill", track.transform(), {}, {1, 0.8f, 0.2f, 1});
    fill.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    fill.fillAmount = 0;
    // The bar reaches from 170 to 206 units above the bottom edge, so the line, starting at 220,
    // clears it by 14.
    auto& line =
        UiRect(world, "Progress", root,
               {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 220}, .size = {560, 60}});
    auto& load = line.gameObject().AddComponent<game::LoadGame>();
    load.txtLoad =
        &UiText(world, line.transform(), "", 40, TextAnchor::MiddleCenter, Color::White());
    auto& bar = line.gameObject().AddComponent<LoadingBar>();
    bar.loader = &load;
    bar.fill = &fill;
}

}  // namespace

void BuildLoadingScene(World& world) {
    world.BeginBuild();
    RegisterCharacterAnimators(world);
    RegisterGameSprites(world);
    // Set before Screen adds LoadGame, whose Start begins the load this count applies to.
    world.Service<engine::SceneLoading>().framesToLoad = kLoadingFrames;
    EnsureMusic(world);
    EnsureAdsManager(world);
    GameObject& camera = Camera(world);
    Stage(world);
    Screen(world, camera);
    world.EndBuild();
}

}  // namespace content
