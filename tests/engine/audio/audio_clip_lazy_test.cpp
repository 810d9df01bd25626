#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"

using engine::AudioClip;

// Counting a lazy clip costs nothing; the first sample read makes it once, to the promised length.
TEST(AudioClipLazy, MadeOnceOnTheFirstSampleAndToItsLength) {
    int made = 0;
    AudioClip clip("Tone", 4, [&made] {
        ++made;
        return std::vector<float>{0.5f, -0.5f};  // short of the four promised
    });
    EXPECT_EQ(clip.sampleCount(), 4u);
    EXPECT_FLOAT_EQ(clip.length(), 4.0f / AudioClip::kFrequency);
    EXPECT_EQ(made, 0);
    EXPECT_FLOAT_EQ(clip.Sample(0), 0.5f);
    EXPECT_FLOAT_EQ(clip.Sample(3), 0.0f);
    EXPECT_FLOAT_EQ(clip.Sample(1), -0.5f);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(clip.sampleCount(), 4u);
}
