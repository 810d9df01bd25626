/*
 * Plays generated clips through an AudioSource and checks what the world's AudioMixer holds:
 * plays() is the record of sounds started, voices() the sounds still running. Voices advance with
 * the world's frames until Mix is called, and from then on only as samples are pulled. Tests that
 * time a sound by frames therefore must not call Mix first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// A clip of one constant level keeps expected mixes simple. The sample count is cut down to a
// whole number: 0.001 s gives 44 samples.
AudioClipPtr Tone(const std::string& name, float seconds, float level = 0.5f) {
    return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 44100), level));
}

// GoogleTest builds a new fixture for each test, so the play record starts empty. The world is
// declared before the source because the source lives inside it.
struct AudioWorld : ::testing::Test {
    World world;
    AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    AudioMixer& mixer() { return world.Service<AudioMixer>(); }
};

TEST_F(AudioWorld, EveryPlayIsRecordedWithItsKindAndTime) {
    source.clip = Tone("music", 2);
    world.Run(1.0);
    source.Play();
    source.PlayOneShot(Tone("buy", 0.2f));
    source.PlayOneShot(Tone("buy", 0.2f));  // two at once are two plays
    // The checks below index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(mixer().plays().size(), 3u);
    EXPECT_EQ(mixer().plays()[0].clip, "music");
    EXPECT_FALSE(mixer().plays()[0].oneShot);
    EXPECT_TRUE(mixer().plays()[1].oneShot);
    EXPECT_EQ(mixer().plays()[1].sourceObject, "Speaker");
    EXPECT_EQ(mixer().plays()[1].source, source.handle());
    EXPECT_NEAR(mixer().plays()[2].time, 1.0, 1e-9);
    EXPECT_EQ(mixer().CountPlays("buy"), 2u);
    EXPECT_TRUE(source.isPlaying());  // one-shots do not count, the clip does
}

TEST_F(AudioWorld, ADisabledOrInactiveSourcePlaysNothing) {
    source.clip = Tone("music", 1);
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(Tone("buy", 1));
    EXPECT_FALSE(source.isPlaying());
    source.SetEnabled(true);
    // The source is enabled again first, so only the inactive object keeps it quiet now.
    source.gameObject().SetActive(false);
    source.Play();
    source.PlayOneShot(Tone("buy", 1));
    EXPECT_TRUE(mixer().plays().empty());
    EXPECT_TRUE(mixer().voices().empty());
    source.gameObject().SetActive(true);
    source.clip = nullptr;
    source.Play();  // no clip, nothing to play
    EXPECT_TRUE(mixer().plays().empty());
}

TEST_F(AudioWorld, APlayLastsItsClipInUnscaledTime) {
    source.clip = Tone("jump", 0.5f);
    world.time().timeScale = 0;  // a paused game still hears its sounds end
    source.Play();
    // Nine frames reach 0.45 s of a 0.5 s clip; the next 0.05 s ends it exactly.
    world.Run(0.45, 0.05);
    EXPECT_TRUE(source.isPlaying());
    world.Run(0.05, 0.05);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(mixer().voices().empty());
}

TEST_F(AudioWorld, ALoopPlaysUntilStoppedAndPlayRestartsIt) {
    source.clip = Tone("music", 0.1f);
    source.loop = true;
    source.Play();
    // Ten times the clip's length, so only looping can keep it playing.
    world.Run(1.0);
    EXPECT_TRUE(source.isPlaying());
    source.Play();
    ASSERT_EQ(mixer().voices().size(), 1u);  // a restart, not a second layer
    EXPECT_EQ(mixer().voices()[0].position, 0.0);
    // Five seconds long, so it cannot have ended by itself when Stop is checked.
    source.PlayOneShot(Tone("hit", 5));
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(mixer().voices().empty());  // Stop silences one-shots too
}

TEST_F(AudioWorld, DisablingOrDestroyingASourceSilencesIt) {
    source.clip = Tone("music", 1);
    source.loop = true;
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());

    auto& other = world.CreateObject("Other").AddComponent<AudioSource>();
    other.PlayOneShot(Tone("hit", 1));
    world.Destroy(other.gameObject());
    // This short frame could not finish the 1 s one-shot, so empty voices mean that destroying the
    // object silenced it.
    world.Step(1.0 / 60);
    EXPECT_TRUE(mixer().voices().empty());
}

TEST_F(AudioWorld, PlayOnAwakeStartsWhenTheSourceComesOn) {
    auto& go = world.CreateObject("Music");
    // While the object is inactive, the fields can be set before the source comes on;
    // SetActive(true) then starts the clip without a call to Play.
    go.SetActive(false);
    auto& music = go.AddComponent<AudioSource>();
    music.clip = Tone("theme", 1);
    music.loop = true;
    music.playOnAwake = true;
    EXPECT_TRUE(mixer().plays().empty());
    go.SetActive(true);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioWorld, MixSumsVoicesAtTheirVolumeAndMovesThemOn) {
    source.volume = 0.5f;
    source.PlayOneShot(Tone("a", 0.001f, 0.4f));  // 44 samples
    source.PlayOneShot(std::make_shared<AudioClip>("b", std::vector<int16_t>{16384, -32768}), 2.0f);
    std::vector<float> out(50, 0.0f);
    mixer().Mix(out.data(), 50);
    // The first voice gives 0.5 * 0.4 = 0.2. The second plays at 0.5 * 2.0 = 1.0, and its sample
    // 16384 reads as 0.5, so the sum is 0.7. The next sample is 0.2 - 1.0 = -0.8, and from the
    // third on only the first voice is left, until its 44 samples run out.
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.4f + 1.0f * 0.5f);
    EXPECT_FLOAT_EQ(out[1], std::max(-1.0f, 0.5f * 0.4f - 1.0f));
    EXPECT_FLOAT_EQ(out[2], 0.2f);
    EXPECT_FLOAT_EQ(out[49], 0.0f);
    EXPECT_TRUE(mixer().voices().empty());

    // Once a backend pulls samples, frames no longer move voices.
    source.loop = true;
    source.clip = Tone("loop", 1);
    source.Play();
    world.Run(2.0);
    EXPECT_EQ(mixer().voices()[0].position, 0.0);
    mixer().Mix(out.data(), 50);
    // Positions count samples, so pulling 50 moves the voice by 50.
    EXPECT_EQ(mixer().voices()[0].position, 50.0);
}

TEST(AudioClip, LengthAndSamples) {
    AudioClip f("f", std::vector<float>(22050, 0.25f));
    EXPECT_FLOAT_EQ(f.length(), 0.5f);
    EXPECT_EQ(f.frequency(), 44100);
    AudioClip i("i", std::vector<int16_t>{-32768, 0, 16384});
    EXPECT_EQ(i.sampleCount(), 3u);
    // 16-bit samples are scaled by 1/32768, so the lowest value maps to exactly -1.
    EXPECT_FLOAT_EQ(i.Sample(0), -1.0f);
    EXPECT_FLOAT_EQ(i.Sample(2), 0.5f);
}

TEST(AudioMixerModes, AWindowedWorldKeepsNoRecord) {
    WorldSettings s;
    // Only the record goes away; the voice still exists and can be heard.
    s.headless = false;
    World world(s);
    auto& source = world.CreateObject().AddComponent<AudioSource>();
    source.PlayOneShot(Tone("buy", 1));
    EXPECT_TRUE(world.Service<AudioMixer>().plays().empty());
    EXPECT_EQ(world.Service<AudioMixer>().voices().size(), 1u);
}

}  // namespace
