// The music object that outlives scenes, and the music and sound switches with their stored
// settings, through the real mixer and preference store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/kit/music_background.hpp"
#include "content/kit/music_sound.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/toggle.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

// Builds small worlds out of code-made clips and checks them through what the mixer, the sources,
// the toggles and the preference store report. The first test loads two scenes that each bring a
// music object and follows one voice across the change. The parameterised tests run each scenario
// for the music switch and again for the sound switch; they call Build first, then act through the
// toggle, the switch operation or the store and compare all three.
constexpr double kFrame = 1.0 / 60.0;

// Makes a clip of constant quiet samples, as many as the length in seconds times the clip
// frequency, so no audio file is needed.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(
        name,
        std::vector<float>(static_cast<size_t>(seconds * engine::AudioClip::kFrequency), 0.1f));
}

// A music object as every scene carries one: the single-instance marker, then its looped music.
engine::AudioSource& AddMusicObject(engine::World& w, const engine::AudioClipPtr& clip) {
    engine::GameObject& object = w.CreateObject("Music");
    object.AddComponent<MusicBackground>();
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.playOnAwake = true;
    return source;
}

// Returns where the source's voice is in its clip, or -1 when the mixer holds no voice for it,
// which lets a caller tell silence from a voice at its start.
double VoicePosition(engine::World& w, const engine::AudioSource& source) {
    for (const auto& v : w.Service<engine::AudioMixer>().voices())
        if (v.source == source.handle()) return v.position;
    return -1;
}

// The 30 second clip is far longer than the time run here, so the looped voice cannot wrap and a
// larger position means it played on without restarting. The pointer to the first source is used
// after the second load, which works only because its object survives.
TEST(MusicBackground, ASecondOneFromTheNextSceneGoesAndTheMusicPlaysOn) {
    TempWorld tw;
    engine::World& world = tw.world;
    auto clip = Clip("theme", 30);
    engine::AudioSource* first = nullptr;
    world.RegisterScene(0, "Menu", [&](engine::World& w) { first = &AddMusicObject(w, clip); });
    world.RegisterScene(1, "Main", [&](engine::World& w) { AddMusicObject(w, clip); });
    world.LoadScene(0);
    world.Run(1.0);
    MusicBackground* kept = MusicBackground::instance(world);
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(first->isPlaying());
    double before = VoicePosition(world, *first);

    world.LoadScene(1);
    // Checked before any step: the duplicate has to be gone as soon as LoadScene returns.
    EXPECT_EQ(world.FindObjectsOfType<MusicBackground>().size(), 1u);
    EXPECT_EQ(MusicBackground::instance(world), kept);
    world.Step(kFrame);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_GT(VoicePosition(world, *first), before);
    // One play in total shows that the second source never started, not merely that it was stopped
    // soon after.
    EXPECT_EQ(world.Service<engine::AudioMixer>().CountPlays("theme"), 1u);
    EXPECT_EQ(world.objectCount(), 1u);
}

// One run of the suite: the preference key the switch writes, and which of the two switches it is.
struct SwitchCase {
    const char* key;
    bool isMusic;
};

// Holds one settings panel with both switches. The pointers are null until Build runs; after it,
// source and toggle belong to the switch under test and other is the source that must stay
// untouched.
class MusicSoundTest : public ::testing::TestWithParam<SwitchCase> {
  protected:
    void Build() {
        // References and listeners are all wired before EndBuild and the first step, so the
        // switches meet a complete panel when they start.
        world.BeginBuild();
        engine::GameObject& panel = world.CreateObject("Settings");
        switches = &panel.AddComponent<MusicSound>();
        engine::GameObject& audio = world.CreateObject("Audio");
        auto& music = audio.AddComponent<engine::AudioSource>();
        auto& sound = audio.AddComponent<engine::AudioSource>();
        auto& toggleMusic = world.CreateObject("MusicToggle").AddComponent<engine::Toggle>();
        auto& toggleSound = world.CreateObject("SoundToggle").AddComponent<engine::Toggle>();
        switches->music = music;
        switches->toggleMusic = toggleMusic;
        switches->sound = sound;
        switches->toggleSound = toggleSound;
        // The scene binds each switch to its operation.
        toggleMusic.onValueChanged.push_back([this](bool on) { switches->SetMusic(on); });
        toggleSound.onValueChanged.push_back([this](bool on) { switches->SetSound(on); });
        source = GetParam().isMusic ? &music : &sound;
        other = GetParam().isMusic ? &sound : &music;
        toggle = GetParam().isMusic ? &toggleMusic : &toggleSound;
        source->clip = Clip("clip", 10);
        source->loop = true;
        world.EndBuild();
        world.Step(kFrame);
    }
    // True means muted: it stores 1, disables the source and turns the toggle on.
    void Set(bool muted) {
        if (GetParam().isMusic)
            switches->SetMusic(muted);
        else
            switches->SetSound(muted);
    }

    TempWorld tw;
    engine::World& world = tw.world;
    engine::PreferenceStore& store = world.Service<engine::PreferenceStore>();
    MusicSound* switches = nullptr;
    engine::AudioSource* source = nullptr;
    engine::AudioSource* other = nullptr;
    engine::Toggle* toggle = nullptr;
};

// Starting up must not write the default either, so the key is still absent afterwards.
TEST_P(MusicSoundTest, MissingKeyMeansOnAndTheSwitchShowsOff) {
    Build();
    EXPECT_TRUE(source->enabled());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(store.HasKey(GetParam().key));
}

TEST_P(MusicSoundTest, SwitchingOnWritesOneAndSilencesTheSourceAtOnce) {
    Build();
    source->Play();
    ASSERT_TRUE(source->isPlaying());

    toggle->OnPointerClick(engine::PointerEventData{});
    EXPECT_TRUE(toggle->isOn());
    // The fallback of -1 is a value the switch does not store, so a missing key cannot pass for a
    // 0 or a 1.
    EXPECT_EQ(store.GetInt(GetParam().key, -1), 1);
    EXPECT_FALSE(source->enabled());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(other->enabled());

    // This goes to the operation directly instead of through a click, so the toggle has to be
    // brought along by the switch.
    Set(false);
    EXPECT_EQ(store.GetInt(GetParam().key, -1), 0);
    EXPECT_TRUE(source->enabled());
    EXPECT_FALSE(toggle->isOn());
}

TEST_P(MusicSoundTest, EnablingAgainAppliesTheStoredSetting) {
    Build();
    // The store is changed behind the switch's back; disabling and enabling it is what makes it
    // read the key again.
    store.SetInt(GetParam().key, 1);
    switches->SetEnabled(false);
    switches->SetEnabled(true);
    EXPECT_FALSE(source->enabled());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(other->enabled());

    store.SetInt(GetParam().key, 0);
    switches->SetEnabled(false);
    switches->SetEnabled(true);
    EXPECT_TRUE(source->enabled());
    EXPECT_FALSE(toggle->isOn());
}

// Clears only the reference under test. The call must then leave both the store and the toggle as
// they were, so no setting is saved for a source that is not there.
TEST_P(MusicSoundTest, WithoutASourceTheSwitchDoesNothing) {
    Build();
    if (GetParam().isMusic)
        switches->music.reset();
    else
        switches->sound.reset();
    Set(true);
    EXPECT_FALSE(store.HasKey(GetParam().key));
    EXPECT_FALSE(toggle->isOn());
}

// The key becomes the suffix of each test name, so a failure shows whether Music or Sound broke.
INSTANTIATE_TEST_SUITE_P(Switches, MusicSoundTest,
                         ::testing::Values(SwitchCase{"Music", true}, SwitchCase{"Sound", false}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace game
