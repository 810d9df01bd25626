/*
 * Makes the game's sounds from note lists and a little arithmetic instead of audio files. Building
 * the per-World set records a name, a sample count and a function for each clip; the samples are
 * computed when that function is called. The count is worked out separately from the samples, so
 * the length helpers and the synthesis must round in the same way. Melodies, the hit noise and the
 * two-voice loops each have their own generator, and the loops mix two melodies.
 */
#include "content/kit/sounds.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/world.hpp"

namespace content {

namespace {

// Samples per second as a float, to turn seconds into sample counts and hertz into phase steps.
constexpr float kRate = static_cast<float>(engine::AudioClip::kFrequency);
constexpr float kTau = 6.2831853f;

// Filled by position, so {520, 520, 0.07f} is a steady 520 Hz note of 0.07 s at the default
// volume.
struct Note {
    // Hertz at the start and the end (a slide when they differ); 0 is a rest.
    float from;
    float to;
    float seconds;
    float volume = 0.5f;
};

enum class Wave { Sine, Square, Triangle };

// Takes the phase in whole turns from 0 up to 1, not in radians. The square wave swings between
// 0.6 and -0.6 rather than full scale. The triangle starts at 1, reaches -1 at phase 0.5 and
// climbs back.
float Oscillator(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTau * phase);
        case Wave::Square:
            return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    }
    return 0;
}

// Notes one after the other, each with a short attack and a decay so they never click.
std::vector<float> Melody(const std::vector<Note>& notes, Wave wave, float decay) {
    std::vector<float> out;
    for (const Note& n : notes) {
        // Rounds down to whole samples. Length repeats this expression per note and has to stay in
        // step with it.
        auto count = static_cast<size_t>(n.seconds * kRate);
        float phase = 0;
        for (size_t i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / kRate;
            // The pitch moves in a straight line over the note: the jump sound, 300 to 700 Hz in
            // 0.16 s, is at 500 Hz after 0.08 s.
            float f = n.from + (n.to - n.from) * (t / n.seconds);
            // Adding up small steps keeps the wave continuous while the pitch slides. The wrap on
            // the next line holds the phase in the range Oscillator expects.
            phase += f / kRate;
            phase -= std::floor(phase);
            // Rises from 0 over the first 5 ms; the release below falls over the last 10 ms. Their
            // product with the decay brings neighbouring notes together near zero.
            float attack = std::fmin(1.0f, t / 0.005f);
            float release = std::fmin(1.0f, (n.seconds - t) / 0.01f);
            float envelope = attack * release * std::exp(-decay * t);
            // A rest still adds its zero samples, so later notes keep their place and the length
            // agrees with Length. The test looks at the starting pitch alone.
            out.push_back(n.from > 0 ? n.volume * envelope * Oscillator(wave, phase) : 0.0f);
        }
    }
    return out;
}

// Noise from a fixed generator, so every World hears the same hit.
std::vector<float> Thud(float seconds) {
    auto count = static_cast<size_t>(seconds * kRate);
    std::vector<float> out(count);
    uint32_t state = 12345u;
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly. Dividing by 2 to the power 23
        // gives 0 up to just under 2, so the noise lies from -1 up to just under 1.
        float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        float t = static_cast<float>(i) / kRate;
        // The pitch of the body falls from 90 Hz to 40 Hz across the sound, passing 65 Hz halfway.
        phase += (90.0f - 50.0f * t / seconds) / kRate;
        float envelope = std::exp(-18.0f * t);
        out[i] = envelope * (0.35f * noise + 0.5f * std::sin(kTau * phase));
    }
    return out;
}

// Two voices mixed: a bass line and a tune, both looping seamlessly over the same length.
std::vector<float> Loop(const std::vector<Note>& tune, const std::vector<Note>& bass,
                        Wave tuneWave) {
    std::vector<float> a = Melody(tune, tuneWave, 3.0f);
    std::vector<float> b = Melody(bass, Wave::Triangle, 1.5f);
    // The longer voice sets the length and the shorter one is padded with silence. For a loop
    // without a gap, tune and bass must last equally long.
    std::vector<float> out(std::max(a.size(), b.size()), 0.0f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = 0.6f * (i < a.size() ? a[i] : 0.0f) + 0.5f * (i < b.size() ? b[i] : 0.0f);
    return out;
}

// Gives each pitch the same start and end, so nothing slides, and the same length and volume.
std::vector<Note> Notes(std::initializer_list<float> hertz, float seconds, float volume) {
    std::vector<Note> out;
    for (float h : hertz) out.push_back({h, h, seconds, volume});
    return out;
}

// Lengths without the samples, so that a headless run never synthesises a sound.
size_t Length(const std::vector<Note>& notes) {
    // Rounds each note down before adding, as Melody does. Rounding the total instead could differ
    // by a few samples from what is later produced.
    size_t n = 0;
    for (const Note& note : notes) n += static_cast<size_t>(note.seconds * kRate);
    return n;
}

// Synthesised when first heard: loading the level makes none of them.
engine::AudioClipPtr MelodyClip(const char* name, std::vector<Note> notes, Wave wave, float decay) {
    // Counted before the notes are moved into the function below, which leaves the parameter
    // without them.
    size_t count = Length(notes);
    return std::make_shared<engine::AudioClip>(
        name, count,
        [notes = std::move(notes), wave, decay] { return Melody(notes, wave, decay); });
}
engine::AudioClipPtr ThudClip(const char* name, float seconds) {
    return std::make_shared<engine::AudioClip>(name, static_cast<size_t>(seconds * kRate),
                                               [seconds] { return Thud(seconds); });
}
engine::AudioClipPtr LoopClip(const char* name, std::vector<Note> tune, std::vector<Note> bass,
                              Wave wave) {
    // Same rule as in Loop, the longer of the two voices, and again taken before both lists are
    // moved away.
    size_t count = std::max(Length(tune), Length(bass));
    return std::make_shared<engine::AudioClip>(
        name, count,
        [tune = std::move(tune), bass = std::move(bass), wave] { return Loop(tune, bass, wave); });
}

}  // namespace

// The voices of each loop match in length: 16 notes of 1 s over 4 of 4 s make 16 s for the music,
// and 16 of 0.5 s over 8 of 1 s make 8 s for the festival. Keep the products equal when changing a
// tune.
Sounds::Sounds(engine::World&)
    : buy(MelodyClip("Buy", {{520, 520, 0.07f}, {780, 1040, 0.12f}}, Wave::Square, 8)),
      coin(
          MelodyClip("Coin", {{988, 988, 0.07f, 0.4f}, {1319, 1319, 0.2f, 0.4f}}, Wave::Square, 9)),
      jump(MelodyClip("Jump", {{300, 700, 0.16f, 0.4f}}, Wave::Triangle, 6)),
      hit(ThudClip("Hit", 0.25f)),
      slap(MelodyClip("Slap", {{900, 250, 0.14f, 0.35f}}, Wave::Triangle, 12)),
      click(MelodyClip("Click", {{1500, 1200, 0.03f, 0.3f}}, Wave::Sine, 30)),
      win(MelodyClip("Win", Notes({523, 659, 784, 1047}, 0.12f, 0.45f), Wave::Square, 2)),
      // Eight bars of four beats at 120 beats a minute: 16 s, C-Am-F-G.
      music(LoopClip(
          "Music",
          Notes({523, 659, 784, 659, 440, 523, 659, 523, 349, 440, 523, 440, 392, 494, 587, 494},
                1.0f, 0.25f),
          Notes({131, 110, 87, 98}, 4.0f, 0.35f), Wave::Triangle)),
      festival(LoopClip(
          "Festival",
          Notes({784, 988, 1175, 988, 784, 988, 1319, 1175, 659, 784, 988, 784, 587, 740, 880, 740},
                0.5f, 0.22f),
          Notes({196, 196, 165, 165, 131, 131, 147, 147}, 1.0f, 0.35f), Wave::Square)) {}

const Sounds& GameSounds(engine::World& world) {
    return world.Service<Sounds>();
}

}  // namespace content
