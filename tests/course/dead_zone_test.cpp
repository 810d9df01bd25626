// The dead zone: the player's character falls in under its own gravity, and the game-over
// sequence runs on scaled time, stepped frame by frame in a real World.
#include "course/dead_zone.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/cursor.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "player/third_person_controller.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using engine::Vec3;

constexpr double kFrame = 1.0 / 64.0;

struct CourseRun {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::GameObject& player = world.CreateObject("Player");
    engine::CharacterController& capsule = player.AddComponent<engine::CharacterController>();
    ThirdPersonController& controller = player.AddComponent<ThirdPersonController>();
    engine::GameObject& skin = world.CreateObject("Skin", &player.transform());
    engine::GameObject& zone = world.CreateObject("DeadZone");
    engine::AudioSource& sound = zone.AddComponent<engine::AudioSource>();
    engine::ParticleSystem& particle = zone.AddComponent<engine::ParticleSystem>();
    engine::GameObject& panel = world.CreateObject("PanelGameOver");
    engine::GameObject& btn1 = world.CreateObject("Restart");
    engine::GameObject& btn2 = world.CreateObject("Continue");
    engine::GameObject& btnTab = world.CreateObject("Menu");
    engine::Cursor& cursor = world.Service<engine::Cursor>();
    DeadZone& dead = Make();

    DeadZone& Make() {
        player.tag = "Player";
        player.transform().SetPosition({0, 6, 0});
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {20, 2, 20};
        auto& d = zone.AddComponent<DeadZone>();
        d.Player = &controller;
        d.playerSkin = &skin;
        d.panelGameOver = &panel;
        d.btn1 = &btn1;
        d.btn2 = &btn2;
        d.btnTab = &btnTab;
        d.sound = &sound;
        d.clip = std::make_shared<engine::AudioClip>("Death", std::vector<float>(441, 0.0f));
        d.deadParticle = &particle;
        for (engine::GameObject* o : {&panel, &btn1, &btn2}) o->SetActive(false);
        cursor.lockState = engine::CursorLockMode::Locked;
        cursor.visible = false;
        return d;
    }
    // Steps until the player has fallen in; false if it never does.
    bool FallIn() {
        for (int i = 0; i < 200 && !dead.isDead; ++i) world.Step(kFrame);
        return dead.isDead;
    }
    void Seconds(double s) {
        for (long i = 0; i < static_cast<long>(s / kFrame + 0.5); ++i) world.Step(kFrame);
    }
    size_t deaths() { return world.Service<engine::AudioMixer>().CountPlays("Death"); }
    bool buttonsShown() const { return btn1.activeSelf() && btn2.activeSelf(); }
};

// At once: retagged, controller off, model and menu button hidden, sound and effect. Then the
// panel after 1 s, the cursor 0.6 s later and the buttons 0.5 s after that.
TEST(DeadZone, EndsTheRunInItsOrderAndTimings) {
    CourseRun r;
    ASSERT_TRUE(r.FallIn());
    EXPECT_EQ(r.player.tag, "Untagged");
    EXPECT_FALSE(r.controller.enabled());
    EXPECT_FALSE(r.skin.activeSelf());
    EXPECT_FALSE(r.btnTab.activeSelf());
    EXPECT_EQ(r.deaths(), 1u);
    EXPECT_TRUE(r.particle.isPlaying());
    // Without its frame step the character no longer falls.
    const Vec3 at = r.player.transform().position();

    r.Seconds(0.9);
    EXPECT_FALSE(r.panel.activeSelf());
    r.Seconds(0.15);
    EXPECT_TRUE(r.panel.activeSelf());
    EXPECT_EQ(r.cursor.lockState, engine::CursorLockMode::Locked);
    r.Seconds(0.5);
    EXPECT_FALSE(r.cursor.visible);
    r.Seconds(0.1);
    EXPECT_EQ(r.cursor.lockState, engine::CursorLockMode::None);
    EXPECT_TRUE(r.cursor.visible);
    EXPECT_FALSE(r.btn1.activeSelf() || r.btn2.activeSelf());
    r.Seconds(0.4);
    EXPECT_FALSE(r.btn1.activeSelf() || r.btn2.activeSelf());
    r.Seconds(0.1);
    EXPECT_TRUE(r.buttonsShown());
    EXPECT_EQ(r.player.transform().position(), at);
    EXPECT_TRUE(r.dead.isDead);

    // An advertisement over the panel hides the buttons and gives them back when it closes.
    EXPECT_TRUE(r.dead.Invoke("OpenAds"));
    EXPECT_FALSE(r.btn1.activeSelf() || r.btn2.activeSelf());
    EXPECT_TRUE(r.dead.Invoke("CloseAds"));
    EXPECT_TRUE(r.buttonsShown());
}

// Once retagged the player is no longer recognised: leaving and entering again does nothing.
TEST(DeadZone, IgnoresWhatIsNotTaggedPlayerIncludingTheRetaggedPlayer) {
    CourseRun r;
    engine::GameObject& crate = r.world.CreateObject("Crate");
    crate.tag = "Bot";
    crate.AddComponent<engine::SphereCollider>();
    r.Seconds(0.25);
    EXPECT_FALSE(r.dead.isDead);
    EXPECT_TRUE(r.btnTab.activeSelf());
    EXPECT_EQ(r.deaths(), 0u);

    ASSERT_TRUE(r.FallIn());
    r.Seconds(3);
    r.dead.OpenAds();
    r.btnTab.SetActive(true);
    r.panel.SetActive(false);
    r.player.transform().SetPosition({0, 20, 0});
    r.Seconds(0.25);
    r.player.transform().SetPosition({0, 0, 0});
    r.Seconds(3);
    EXPECT_EQ(r.deaths(), 1u);
    EXPECT_TRUE(r.btnTab.activeSelf());
    EXPECT_FALSE(r.panel.activeSelf());
    EXPECT_FALSE(r.btn1.activeSelf() || r.btn2.activeSelf());
}

TEST(DeadZone, PlaysTheDeathSoundOnlyThroughAnEnabledSource) {
    CourseRun r;
    r.sound.SetEnabled(false);
    ASSERT_TRUE(r.FallIn());
    EXPECT_EQ(r.deaths(), 0u);
    EXPECT_TRUE(r.particle.isPlaying());
}

// Paused, the sequence holds wherever it is; it goes on once play resumes.
TEST(DeadZone, HoldsTheSequenceWhilePaused) {
    CourseRun r;
    ASSERT_TRUE(r.FallIn());
    r.world.time().timeScale = 0.0f;
    r.Seconds(5);
    EXPECT_FALSE(r.panel.activeSelf());
    r.world.time().timeScale = 1.0f;
    r.Seconds(1.05);
    EXPECT_TRUE(r.panel.activeSelf());
    EXPECT_FALSE(r.cursor.visible);
}

}  // namespace
}  // namespace game
