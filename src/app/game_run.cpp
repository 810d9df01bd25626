#include "app/game_run.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/autoplayer_run.hpp"
#include "app/frame_loop.hpp"
#include "app/page_probe.hpp"
#include "content/main_level/level_main.hpp"
#include "content/main_level/meme_crowd.hpp"
#include "content/scenes.hpp"
#include "economy/invariants.hpp"
#include "engine/audio/sdl_audio_output.hpp"
#include "engine/camera/screen.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/file_writer.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/render/display.hpp"
#include "engine/render/render_quality.hpp"
#include "engine/render/ui_list_writer.hpp"
#include "engine/scene/world.hpp"
#include "examples/demo_scene.hpp"
#include "examples/figure_gallery.hpp"
#include "persistence/save_trace.hpp"
#include "tools/autoplayer.hpp"
#include "tools/road_run.hpp"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kAutoplayerHz = 30.0;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Fixed 60 Hz steps until the time or frame limit.
void RunHeadless(engine::World& world, const Options& o, double& busySeconds) {
    const double dt = 1.0 / 60.0;
    double seconds = o.seconds.value_or(o.frames ? 0.0 : kHeadlessSeconds);
    long frames = o.frames ? *o.frames : static_cast<long>(seconds * 60.0 + 0.5);
    auto start = Clock::now();
    if (o.autoplayer) {
        // An hour of economy in a minute or two: one physics step per 30 Hz frame, which is
        // still fine enough for a character that covers a third of a metre per step.
        const double coarse = 1.0 / kAutoplayerHz;
        world.time().fixedDeltaTime = static_cast<float>(coarse);
        // Game time, which the ads' countdowns pause; a pause that never ends still stops it.
        long limit = static_cast<long>(seconds * kAutoplayerHz * 4);
        for (long i = 0; i < limit && world.time().time + coarse / 2 < seconds; ++i) world.Step(coarse);
    } else {
        for (long i = 0; i < frames; ++i) world.Step(dt);
    }
    busySeconds = Seconds(Clock::now() - start);
}

constexpr long kCompareBlock = 10;

// What a run needs across frames, on the heap: in the browser the frames outlive RunGame.
struct Session {
    Options options;
    std::unique_ptr<engine::World> world;
    engine::Display* display = nullptr;
    bool headless = false;
    engine::Ref<content::Autoplayer> autoplayer;
    Clock::time_point start, last;
    long frames = 0;
    long frameLimit = -1;
    double busy = 0;
};

// One real-time frame; false once the window closes or a limit is reached.
bool WindowFrame(Session& s) {
    const Options& o = s.options;
    engine::World& world = *s.world;
    if (s.frames == 0) s.start = s.last = Clock::now();
    if (s.display->quitRequested()) return false;
    if (s.frameLimit >= 0 && s.frames >= s.frameLimit) return false;
    if (o.seconds && world.time().unscaledTime >= *o.seconds) return false;
    bool lastFrame = s.frameLimit >= 0 && s.frames + 1 == s.frameLimit;
    if (!o.screenshot.empty() && lastFrame) s.display->RequestScreenshot(o.screenshot);
    auto now = Clock::now();
    // A stall (a debugger, a dragged window, a hidden tab) must not turn into one huge step.
    double dt = std::clamp(Seconds(now - s.last), 1e-4, 0.1);
    s.last = now;
    // Blocks of frames, so each setting settles before it is timed again.
    if (o.compareShadows && s.frames % kCompareBlock == 0)
        world.Service<engine::RenderQuality>().SetShadows(s.frames / kCompareBlock % 2 == 0, false);
    world.Step(s.frames == 0 ? 1.0 / 60.0 : dt);
    ++s.frames;
    return true;
}

// The summary line and the exit code of a run.
int Finish(Session& s, int code) {
    const Options& o = s.options;
    engine::World& world = *s.world;
    if (!s.headless) {
        s.busy = Seconds(Clock::now() - s.start);
        if (!o.screenshot.empty() && s.display->lastScreenshot() != o.screenshot) {
            std::fprintf(stderr, "memeroad: no screenshot was written to %s\n", o.screenshot.c_str());
            code = 1;
        }
    }
    long frames = world.time().frameCount;
    double perFrame = frames > 0 ? s.busy * 1000.0 / static_cast<double>(frames) : 0.0;
    std::printf("%s: %ld frames, %.2f game seconds, %zu objects alive, %.4f ms per frame", s.headless ? "headless" : "window",
                frames, world.time().time, world.objectCount(), perFrame);
    if (!s.headless && perFrame > 0) std::printf(" (%.0f fps)", 1000.0 / perFrame);
    if (!s.headless) {
        const engine::DrawCallTally& calls = s.display->drawCalls();
        std::printf(", %.1f draw calls per frame (most %d)", calls.average(), calls.most);
    }
    if (!s.headless && o.compareShadows) {
        const auto& q = world.Service<engine::RenderQuality>();
        double on = q.withShadows().average(), low = q.low().average();
        std::printf("; shadows %.2f ms, low %.2f ms per frame (%.2fx)", on, low,
                    low > 0 ? on / low : 0.0);
    }
    std::printf("\n");
    if (o.autoplayer && FinishAutoplayer(world, s.autoplayer, o) != 0) code = 1;
    return code;
}

}  // namespace

int RunGame(const Options& o) {
    // The scripted player plays the main level; the loading screen would only lead there.
    bool toMain = o.autoplayer || o.memes;
    int scene = o.scene.value_or(toMain ? content::kMainScene : kDefaultScene);
    if (o.memes && scene != content::kMainScene) {
        std::fprintf(stderr, "memeroad: --memes fills the main level (scene %d) only\n", content::kMainScene);
        return 1;
    }
    engine::WorldSettings settings;
    // A stress load must not end up in the player's own base.
    if ((content::IsSimulationScene(scene) || toMain) && o.dataDir.empty()) {
        std::printf("memeroad: scene %d keeps its saves in memory (give --data-dir to keep them)\n", scene);
    } else {
        engine::FileResult folder = engine::ResolveDataFolder(o.dataDir);
        // A folder asked for by name must exist; without one at all the game still plays.
        if (!folder.ok && !o.dataDir.empty()) {
            std::fprintf(stderr, "memeroad: %s\n", folder.message.c_str());
            return 1;
        }
        if (!folder.ok)
            std::fprintf(stderr, "memeroad: %s; progress is kept in memory only\n", folder.message.c_str());
        settings.dataDir = folder.ok ? folder.value : std::string();
    }
    settings.seed = o.seed ? *o.seed : static_cast<uint64_t>(Clock::now().time_since_epoch().count());
    settings.locale = o.locale.empty() ? engine::Locale::FromEnvironment() : engine::Locale::FromName(o.locale);
    settings.headless = o.headless;

    // The window is tried first, so that a failure can still fall back to a headless World.
    auto session = std::make_shared<Session>();
    session->options = o;
    session->world = std::make_unique<engine::World>(settings);
    engine::World& world = *session->world;
    ExposeToPage(world);
    bool headless = o.headless;
    // Writes leave the frame. Without threads (a browser build) they wait for the frame's end.
#ifdef __EMSCRIPTEN__
    world.Service<engine::FileWriter>().SetDeferred(true, false);
#else
    world.Service<engine::FileWriter>().SetDeferred(true, true);
#endif
    if (o.traceSaves) {
        game::TraceSaves(world);
        game::TraceInvariants(world);
    }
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
    if (!o.uiList.empty()) world.Service<engine::UiListWriter>().path = o.uiList;
    if (o.shadows || o.compareShadows) {
        auto& quality = world.Service<engine::RenderQuality>();
        quality.autoLow = false;
        if (o.shadows) quality.SetShadows(*o.shadows, false);
    }

    content::RegisterScenes(world);
    content::RegisterRoadRun(world);
    content::RegisterFigureGallery(world);
    content::RegisterDemoScenes(world);
    if (!world.HasScene(scene)) {
        std::fprintf(stderr, "memeroad: there is no scene %d\n", scene);
        return 1;
    }
    if (o.memes)
        world.sceneLoaded.push_back([&world, n = *o.memes](int loaded) {
            if (loaded == content::kMainScene) content::AddMemeCrowd(world, n);
        });
    world.LoadScene(scene);
    if (o.autoplayer && !(session->autoplayer = StartAutoplayer(world))) return 1;

    session->display = display;
    session->headless = headless;
    if (headless) {
        RunHeadless(world, o, session->busy);
        return Finish(*session, 0);
    }
    session->frameLimit = o.frames ? *o.frames : (!o.screenshot.empty() && !o.seconds ? kScreenshotFrames : -1);
    return RunFrames([session] { return WindowFrame(*session); }, [session] { return Finish(*session, 0); });
}

}  // namespace app
