#include "app/game_run.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/autoplayer_run.hpp"
#include "content/autoplayer.hpp"
#include "content/demo_scene.hpp"
#include "content/level_main.hpp"
#include "content/scenes.hpp"
#include "engine/audio/sdl_audio_output.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/render/display.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Fixed 60 Hz steps until the time or frame limit.
void RunHeadless(engine::World& world, const Options& o, double& busySeconds) {
    const double dt = 1.0 / 60.0;
    double seconds = o.seconds.value_or(o.frames ? 0.0 : kHeadlessSeconds);
    long frames = o.frames ? *o.frames : static_cast<long>(seconds * 60.0 + 0.5);
    auto start = Clock::now();
    for (long i = 0; i < frames; ++i) world.Step(dt);
    busySeconds = Seconds(Clock::now() - start);
}

// Real-time frames until the window closes or a limit is reached.
int RunWindow(engine::World& world, engine::Display& display, const Options& o, double& busySeconds) {
    long frameLimit = o.frames ? *o.frames : (!o.screenshot.empty() && !o.seconds ? kScreenshotFrames : -1);
    auto start = Clock::now();
    auto last = start;
    long frames = 0;
    while (!display.quitRequested()) {
        if (frameLimit >= 0 && frames >= frameLimit) break;
        if (o.seconds && world.time().unscaledTime >= *o.seconds) break;
        bool lastFrame = frameLimit >= 0 && frames + 1 == frameLimit;
        if (!o.screenshot.empty() && lastFrame) display.RequestScreenshot(o.screenshot);
        auto now = Clock::now();
        // A stall (a debugger, a dragged window) must not turn into one huge step.
        double dt = std::clamp(Seconds(now - last), 1e-4, 0.1);
        last = now;
        world.Step(frames == 0 ? 1.0 / 60.0 : dt);
        ++frames;
    }
    busySeconds = Seconds(Clock::now() - start);
    if (!o.screenshot.empty() && display.lastScreenshot() != o.screenshot) {
        std::fprintf(stderr, "memeroad: no screenshot was written to %s\n", o.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int RunGame(const Options& o) {
    // The scripted player plays the main level; the loading screen would only lead there.
    int scene = o.scene.value_or(o.autoplayer ? content::kMainScene : kDefaultScene);
    engine::WorldSettings settings;
    if ((content::IsSimulationScene(scene) || o.autoplayer) && o.dataDir.empty()) {
        std::printf("memeroad: scene %d keeps its saves in memory (give --data-dir to keep them)\n", scene);
    } else {
        engine::FileResult folder = engine::ResolveDataFolder(o.dataDir);
        if (!folder.ok) {
            std::fprintf(stderr, "memeroad: %s\n", folder.message.c_str());
            return 1;
        }
        settings.dataDir = folder.value;
    }
    settings.seed = o.seed ? *o.seed : static_cast<uint64_t>(Clock::now().time_since_epoch().count());
    settings.locale = o.locale.empty() ? engine::Locale::FromEnvironment() : engine::Locale::FromName(o.locale);
    settings.headless = o.headless;

    // The window is tried first, so that a failure can still fall back to a headless World.
    bool headless = o.headless;
    engine::World world(settings);
    engine::Display* display = nullptr;
    if (!headless) {
        display = &world.Service<engine::Display>();
        engine::DisplaySettings ds;
        ds.width = o.width;
        ds.height = o.height;
        ds.vsync = !o.frames && o.screenshot.empty();
        world.log().SetEcho(false);
        bool opened = display->Open(ds);
        world.log().SetEcho(true);
        if (!opened) {
            display->Close();
            std::printf("memeroad: no display available, running headless\n");
            headless = true;
        } else {
            world.Service<engine::SdlAudioOutput>().Open();
        }
    }
    if (headless) world.Service<engine::Screen>().Set(o.width, o.height);
    if (o.online) world.Service<engine::Reachability>().Force(*o.online);

    content::RegisterScenes(world);
    content::RegisterDemoScenes(world);
    if (!world.HasScene(scene)) {
        std::fprintf(stderr, "memeroad: there is no scene %d\n", scene);
        return 1;
    }
    world.LoadScene(scene);
    engine::Ref<content::Autoplayer> autoplayer;
    if (o.autoplayer && !(autoplayer = StartAutoplayer(world))) return 1;

    double busy = 0;
    int code = 0;
    if (headless)
        RunHeadless(world, o, busy);
    else
        code = RunWindow(world, *display, o, busy);

    long frames = world.time().frameCount;
    double perFrame = frames > 0 ? busy * 1000.0 / static_cast<double>(frames) : 0.0;
    std::printf("%s: %ld frames, %.2f game seconds, %zu objects alive, %.4f ms per frame", headless ? "headless" : "window",
                frames, world.time().time, world.objectCount(), perFrame);
    if (!headless && perFrame > 0) std::printf(" (%.0f fps)", 1000.0 / perFrame);
    std::printf("\n");
    if (o.autoplayer && FinishAutoplayer(world, autoplayer, o) != 0) code = 1;
    return code;
}

}  // namespace app
