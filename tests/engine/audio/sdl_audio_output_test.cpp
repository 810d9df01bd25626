// The SDL output backend: it always comes up (a real device, else SDL's silent dummy driver,
// saying so in one log line), and sounds last their real length while it pulls the mixer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sdl_audio_output.hpp"
#include "support/temp_world.hpp"

using namespace engine;

TEST(SdlAudioOutputTest, OpensAndPlaysAClipForItsLength) {
    TempWorld t;
    auto& output = t.world.Service<SdlAudioOutput>();
    ASSERT_TRUE(output.Open());
    int audioLines = 0;
    for (const auto& e : t.world.log().Entries())
        if (e.text.rfind("audio:", 0) == 0) ++audioLines;
    EXPECT_EQ(audioLines, output.silent() ? 1 : 0);

    auto clip = std::make_shared<AudioClip>("beep", std::vector<float>(AudioClip::kFrequency / 2, 0.25f));
    auto& source = t.world.CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = clip;
    source.Play();
    t.world.Run(0.3);
    EXPECT_TRUE(source.isPlaying());
    t.world.Run(0.4);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(t.world.Service<AudioMixer>().CountPlays("beep"), 1u);
}
