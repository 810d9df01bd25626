// The executable's options: parsed from argv into plain values, with the help text beside them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    // Window runs alternate shadows and the low setting and report both frame times.
    bool compareShadows = false;
    // Forces sun shadows on or off for the run; unset leaves the stored, automatic choice.
    std::optional<bool> shadows;
    // Unset: a window runs until closed, a headless run for kHeadlessSeconds.
    std::optional<double> seconds;
    std::optional<long> frames;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::optional<int> scene;
    int width = 1280;
    int height = 720;
    std::string screenshot;
    // Where to keep the list of buttons and texts on screen, for scripts that play the game.
    std::string uiList;
    // Unset: ask the platform whether a network is up.
    std::optional<bool> online;
    std::string locale;
    // A scripted player plays the main level and reports the economy's pace.
    bool autoplayer = false;
    // Where its chart goes; empty: the data folder.
    std::string plot;
    // Print every save as it is handed over and as it reaches the disk.
    bool traceSaves = false;
    // A stress load: the main level's bases and road filled with this many memes.
    std::optional<int> memes;
};

struct ParseResult {
    Options options;
    // Empty when the command line was fine.
    std::string error;
};

inline constexpr double kHeadlessSeconds = 10.0;
// The longest run the command line takes: about four months, in seconds or 60 Hz frames.
inline constexpr double kMaxSeconds = 1e7;
inline constexpr long kMaxFrames = 600'000'000;
// Frames drawn before a --screenshot without --frames, so layout and fades have settled.
inline constexpr long kScreenshotFrames = 10;
// Beyond this a stress load only measures the allocator.
inline constexpr int kMaxMemes = 100000;

ParseResult ParseCommandLine(const std::vector<std::string>& args);
ParseResult ParseCommandLine(int argc, char** argv);
std::string UsageText();

}  // namespace app
