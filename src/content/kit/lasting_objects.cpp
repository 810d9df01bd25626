/*
 * Gives a scene its music and its ads manager, making each only when the world has none yet. Both
 * functions first ask the component's class for the current instance, so calling them again from a
 * later scene finds the first one instead of adding a second.
 */
#include "content/kit/lasting_objects.hpp"

#include "content/kit/music_background.hpp"
#include "content/kit/sounds.hpp"
#include "content/kit/ui_kit.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "monetisation/ads_manager.hpp"

namespace content {

using engine::World;

namespace {

// Kept across loads by the music component itself, which also removes any later copy.
engine::AudioSource& MakeMusic(World& world) {
    engine::GameObject& go = world.CreateObject("Music");
    auto& source = go.AddComponent<engine::AudioSource>();
    source.clip = GameSounds(world).music;
    source.loop = true;
    source.volume = 0.5f;
    source.playOnAwake = true;
    // Added last, when the source beside it already has its clip, loop and volume.
    go.AddComponent<game::MusicBackground>();
    return source;
}

// "Ad in 3" in the middle of the screen, above everything else.
engine::Template CountdownOverlay() {
    // Nothing is built here: the template holds a function that makes the overlay in whichever
    // world it is given when it is used. The canvas order of 100 puts it over the HUD, which uses
    // 10, and the empty text is there for the count.
    return engine::Template("AdCountdown", [](World& world) -> engine::GameObject& {
        engine::Canvas& canvas = ScreenCanvas(world, "AdCountdown", 100);
        engine::Image& panel = UiPanel(world, "Panel", canvas.transform(), {.size = {520, 180}},
                                       {0.05f, 0.05f, 0.1f, 0.85f});
        panel.raycastTarget = false;
        UiText(world, panel.transform(), "", 72, engine::TextAnchor::MiddleCenter,
               {1, 0.9f, 0.3f, 1});
        return canvas.gameObject();
    });
}

}  // namespace

engine::AudioSource& EnsureMusic(World& world) {
    if (game::MusicBackground* music = game::MusicBackground::instance(world))
        if (auto* source = music->gameObject().GetComponent<engine::AudioSource>()) return *source;
    return MakeMusic(world);
}

void EnsureAdsManager(World& world) {
    // A manager that already exists keeps the countdown template it was given when it was made.
    if (game::AdsManager::Instance(world)) return;
    auto& ads = world.CreateObject("AdsManager").AddComponent<game::AdsManager>();
    ads.countdownTemplate = CountdownOverlay();
}

}  // namespace content
