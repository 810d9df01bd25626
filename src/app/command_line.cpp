/*
 * Turns the program's arguments into an Options value, or into one error message for the user. The
 * argc/argv form only builds a vector and passes it on; a single loop then matches each word
 * against the known options and pulls in a following value where one is needed. Numbers must fill
 * their whole text and, for most options, lie within a range. The usage text is written by hand,
 * so a new option or a changed default has to be entered there as well.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace app {
namespace {

// Accepts the text only if the number uses all of it: "12" passes, while "12x", " 12", "+12" and
// an empty text fail. A number too large for T fails as well, and out keeps its old value when
// from_chars reports an error.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// from_chars for double ignores the locale, which is what a command line wants.
bool ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x, so "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3"
    // is not a number. The width may already be written when the height is refused.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

// Options are good to use only while error is empty, since a refused value may already have been
// stored. When an option is repeated, the later one wins.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Stops at the first error, so its message is the one reported.
    for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop doesn't read it as
        // an option. Whatever follows is taken, even a word that starts with dashes: "--plot
        // --headless" names a file. At the end of the list it sets the error and returns false.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still gives an error.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--compare-shadows") {
            o.compareShadows = true;
        } else if (a == "--shadows") {
            if (value(v)) {
                if (v == "on" || v == "off")
                    o.shadows = v == "on";
                else
                    r.error = "--shadows wants on or off, not '" + v + "'";
            }
        } else if (a == "--autoplayer") {
            o.autoplayer = true;
        } else if (a == "--plot") {
            value(o.plot);
        } else if (a == "--memes") {
            int n = 0;
            // With no value, value(v) is false and the rest is skipped, which keeps its "needs a
            // value" message from being replaced. The other checked options rely on the same
            // order.
            if (value(v) && (!ParseNumber(v, n) || n < 0 || n > kMaxMemes))
                r.error = "--memes wants a whole number from 0 to " + std::to_string(kMaxMemes) + ", not '" + v + "'";
            o.memes = n;
        } else if (a == "--trace-saves") {
            o.traceSaves = true;
        } else if (a == "--online") {
            o.online = true;
        } else if (a == "--offline") {
            o.online = false;
        } else if (a == "--seconds") {
            double s = 0;
            // "inf" and "nan" parse as numbers, but no run can last for them.
            if (value(v) && (!ParseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMaxSeconds))
                r.error = "--seconds wants a number of seconds from 0 to " + std::to_string(static_cast<long>(kMaxSeconds)) +
                          ", not '" + v + "'";
            o.seconds = s;
        } else if (a == "--frames") {
            long n = 0;
            if (value(v) && (!ParseNumber(v, n) || n < 0 || n > kMaxFrames))
                r.error = "--frames wants a whole number from 0 to " + std::to_string(kMaxFrames) + ", not '" + v + "'";
            o.frames = n;
        } else if (a == "--seed") {
            uint64_t s = 0;
            // The target is unsigned, so from_chars refuses a minus sign; the full 64-bit range is
            // allowed.
            if (value(v) && !ParseNumber(v, s)) r.error = "--seed wants a whole number, not '" + v + "'";
            o.seed = s;
        } else if (a == "--scene") {
            int n = 0;
            if (value(v) && !ParseNumber(v, n)) r.error = "--scene wants a scene number, not '" + v + "'";
            o.scene = n;
        } else if (a == "--size") {
            // Writes straight into the width and height, with no temporary as the numeric options
            // have.
            if (value(v) && !ParseSize(v, o.width, o.height)) r.error = "--size wants WIDTHxHEIGHT, not '" + v + "'";
        } else if (a == "--data-dir") {
            value(o.dataDir);
        } else if (a == "--screenshot") {
            value(o.screenshot);
        } else if (a == "--ui-list") {
            value(o.uiList);
        } else if (a == "--locale") {
            value(o.locale);
        } else {
            r.error = "unknown option '" + a + "'";
        }
    }
    return r;
}

ParseResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] holds the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

// A raw string, so its line breaks and column spacing reach the reader exactly as typed here.
std::string UsageText() {
    return R"(Usage: memeroad [options]

Plays Meme Road in a window, or runs it without one.

  --help               show this text
  --headless           no window: step at a fixed 60 Hz and print a summary
                       (also chosen when no display is available)
  --seconds N          stop after N seconds of play (headless default: 10)
  --frames N           stop after N frames
  --seed S             seed of the game's random numbers (default: from the clock)
  --data-dir DIR       folder for saves and settings (else $MEMEROAD_DATA_DIR,
                       $XDG_DATA_HOME/memeroad, ~/.local/share/memeroad)
  --scene N            scene number to start in
  --size WxH           window size in pixels (default 1280x720)
  --screenshot FILE    write a PNG of the last frame and exit
                       (after --frames N, or 10 frames)
  --ui-list FILE       keep FILE listing where the buttons and texts on screen
                       are drawn, for scripts that play the game by its screen
  --online, --offline  force the network check's answer
  --locale NAME        number format of the device, e.g. de_DE (default: $LANG)
  --shadows on|off     sun shadows for this run, whatever the frame rate
                       (default: on until frames are slow, then off for good)
  --compare-shadows    switch sun shadows on and off every few frames and report
                       the frame time of each setting in the window's summary
  --autoplayer         a scripted player plays the main level (--scene 1) and prints
                       the pace of its economy; saves stay in memory unless --data-dir;
                       headless, it steps at 30 Hz and --seconds counts game time
  --plot FILE          where the autoplayer's SVG chart goes
                       (default: autoplayer.svg in the data folder)
  --memes N            fill the main level's bases and road with N memes and keep the
                       road topped up (a stress load; saves stay in memory unless
                       --data-dir)
  --trace-saves        print a digest of every save as it is made and written

In the window: F1 shows the debug overlay, F12 writes a screenshot to the data folder.
)";
}

}  // namespace app
