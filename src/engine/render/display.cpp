/*
 * Owns the window, its GL context and the ImGui context, and runs both ends of a frame.
 * DisplayEvents calls PumpEvents in BeginFrame, which turns SDL events into input, a tap and
 * requests; Render then draws the scene, the UI, the ads and the overlay, and swaps. The two
 * halves share Impl: Render consumes the tap from the pump, and the pump reads the full-screen ad
 * flag left by the last Render. Open must succeed in making a window before either does anything,
 * and Close takes everything down in dependency order.
 */
#include "engine/render/display.hpp"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/ads_sdk.hpp"
#include "engine/render/ads_overlay.hpp"
#include "engine/render/debug_overlay.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/glsl_version.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/render/sdl_input_feed.hpp"
#include "engine/render/ui_drawer.hpp"
#include "engine/render/ui_space.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Everything that needs SDL, GL or ImGui types sits here, so the header stays free of them.
struct Display::Impl {
    explicit Impl(World& w) : world(w), overlay(w) {}

    World& world;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ImGuiContext* imgui = nullptr;
    // Stays null when the font file is not found, and is passed on to UiDrawer like that.
    ImFont* uiFont = nullptr;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiDrawer> ui;
    DebugOverlay overlay;
    AdsOverlay ads;
    SdlInputFeed feed;
    // Gives stats() something to refer to while no scene renderer exists.
    SceneStats emptyStats;
    DrawCallTally drawCalls;
    bool quit = false;
    // Set by Render and read by the next PumpEvents, so it blocks taps from the frame after the ad
    // first appears.
    bool fullScreenAd = false;
    std::optional<Vec2> tap;  // a press this frame, drawable pixels
    std::string screenshotPath;
    std::string lastScreenshot;
    // Performance counter at the last Render; 0 means there was none yet.
    uint64_t lastFrame = 0;

    // Size in pixels, which can exceed the window size on a high-density display; WindowSize is in
    // the units SDL mouse events use.
    Vec2 DrawableSize() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    Vec2 WindowSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    UiSpace Space() const { return {DrawableSize(), WindowSize()}; }
    void SyncScreen() {
        Vec2 s = DrawableSize();
        world.Service<Screen>().Set(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Reads the finished frame from the back buffer, so it must run after all drawing and before
    // the swap.
    void Screenshot(Vec2 size) {
        int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        // Rows are packed without padding, matching the w * h * 4 buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Opaque, whatever the UI's blending left in the alpha channel.
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        // GL returns the bottom row first, and the writer expects that order.
        std::string error = WritePngBottomUp(screenshotPath, w, h, pixels);
        if (error.empty()) {
            lastScreenshot = screenshotPath;
            world.log().Info("screenshot written to " + screenshotPath);
#ifdef __EMSCRIPTEN__
            // A page has no folder to look in: the picture becomes a download.
            EM_ASM(
                {
                    var path = UTF8ToString($0);
                    var blob = new Blob([FS.readFile(path)], {type : 'image/png'});
                    var a = document.createElement('a');
                    a.href = URL.createObjectURL(blob);
                    a.download = path.split('/').pop();
                    document.body.appendChild(a);
                    a.click();
                    a.remove();
                    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
                },
                screenshotPath.c_str());
#endif
        } else {
            lastScreenshot.clear();
            world.log().Error("screenshot: " + error);
        }
        // Cleared on success and on failure alike, so one request makes one attempt and not one
        // per frame.
        screenshotPath.clear();
    }
};

Display::Display(World& world) : System(world), impl_(std::make_unique<Impl>(world)) {}
Display::~Display() { Close(); }

bool Display::isOpen() const { return impl_->window != nullptr; }
bool Display::quitRequested() const { return impl_->quit; }

void Display::RequestQuit() { impl_->quit = true; }
void Display::RequestScreenshot(std::string path) { impl_->screenshotPath = std::move(path); }
const std::string& Display::lastScreenshot() const { return impl_->lastScreenshot; }
bool Display::overlayVisible() const { return impl_->overlay.visible; }
void Display::SetOverlayVisible(bool visible) { impl_->overlay.visible = visible; }
void DrawCallTally::Add(int calls) {
    last = calls;
    most = std::max(most, calls);
    ++frames;
    total += calls;
}

const DrawCallTally& Display::drawCalls() const { return impl_->drawCalls; }

// The reference is to the scene renderer's own stats while one exists, so it should not be kept
// across Close.
const SceneStats& Display::stats() const { return impl_->scene ? impl_->scene->stats() : impl_->emptyStats; }

// Checks for a usable display, then makes the window, context, ImGui and renderers in that order,
// since each needs the one before. Calling it while a window is open changes nothing and ignores
// the new settings.
bool Display::Open(const DisplaySettings& settings) {
    if (isOpen()) return true;
    Impl& d = *impl_;
#ifdef __linux__
    // With neither an X nor a Wayland display there is nothing to open; probing would only
    // print the libraries' own complaints.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        world_.log().Warning("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return false;
    }
    // Just DISPLAY is set at this point, so SDL is pointed at X11 directly.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        world_.log().Warning(std::string("no display (") + SDL_GetError() + ")");
        return false;
    }
    // Without a display SDL falls back to drivers that draw where nobody sees; only take those
    // when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // Balances the SDL_InitSubSystem above, whose count SDL keeps.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        world_.log().Warning("no display (only the " + driver + " video driver)");
        return false;
    }
    // Pads are optional; a machine without the subsystem still gets a window.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
#ifdef __EMSCRIPTEN__
    // WebGL2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // WebGL2 corresponds to OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    // GL attributes only affect windows and contexts created later, so they all come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas; SDL follows it and renders at the device's pixel ratio.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    d.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
    if (d.window) d.context = SDL_GL_CreateContext(d.window);
    if (!d.window || !d.context) {
        world_.log().Warning(std::string("no OpenGL 3.3 or WebGL2 window (") + SDL_GetError() + ")");
        // Close copes with a window that has no context, so the half-made state needs no separate
        // path.
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(d.window, d.context);
#ifndef __EMSCRIPTEN__
    // The browser paces frames itself.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
#endif

    IMGUI_CHECKVERSION();
    d.imgui = ImGui::CreateContext();
    ImGui::SetCurrentContext(d.imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    // The error_code overload keeps a failing path check from throwing; it then counts as a
    // missing font.
    std::error_code ec;
    if (std::filesystem::exists(settings.fontPath, ec)) {
        ImFontConfig config;
        // Pairs of first and last code point ended by 0: Latin, Latin Extended-A, Cyrillic,
        // general punctuation and currency signs. Static, because ImGui keeps the pointer and
        // reads it later when it builds the atlas.
        static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x052F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};
        // The first font added becomes ImGui's default, so the debug overlay uses 16 pixels, while
        // the 40 pixel one goes to the UI drawer.
        io.Fonts->AddFontFromFileTTF(settings.fontPath.c_str(), 16.0f, &config, ranges);
        d.uiFont = io.Fonts->AddFontFromFileTTF(settings.fontPath.c_str(), 40.0f, &config, ranges);
    }
    if (!d.uiFont) {
        io.Fonts->AddFontDefault();
        world_.log().Info("font " + settings.fontPath + " not found; using the built-in font");
    }
    ImGui::StyleColorsDark();
    // The backends attach to the current ImGui context and load GL objects, so both contexts must
    // exist by now.
    ImGui_ImplSDL2_InitForOpenGL(d.window, d.context);
    ImGui_ImplOpenGL3_Init(GlslVersion());

    d.scene = std::make_unique<SceneRenderer>(world_);
    d.ui = std::make_unique<UiDrawer>(world_, d.uiFont);
    // Clears a quit left from an earlier window, so a reopened display does not ask to end at
    // once.
    d.quit = false;
    d.SyncScreen();
    // The result is not used: DisplayEvents is wanted for its BeginFrame, which is what calls
    // PumpEvents.
    world_.Service<DisplayEvents>();
    world_.Service<Input>();
    world_.log().Info(std::string("window ") + std::to_string(settings.width) + "x" + std::to_string(settings.height) +
                      ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return d.scene->ok();
}

// Tears down in the reverse of Open. The ImGui backends and the renderers go while the GL context
// still exists, and the context goes before its window. Each handle is cleared, so calling it
// again, as the destructor does, is harmless.
void Display::Close() {
    Impl& d = *impl_;
    if (d.imgui) {
        ImGui::SetCurrentContext(d.imgui);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(d.imgui);
        d.imgui = nullptr;
    }
    d.ui.reset();
    d.scene.reset();
    d.feed.CloseControllers();
    if (d.context) SDL_GL_DeleteContext(d.context);
    if (d.window) SDL_DestroyWindow(d.window);
    // Taken before the pointers are cleared, so a repeated Close does not release the subsystems
    // twice.
    bool wasOpen = d.window != nullptr || d.context != nullptr;
    d.context = nullptr;
    d.window = nullptr;
    if (wasOpen) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// Drains SDL's queue once per frame. Each event goes to ImGui, then to the window's own handling,
// then to the input feed.
void Display::PumpEvents() {
    Impl& d = *impl_;
    if (!d.window) return;
    ImGui::SetCurrentContext(d.imgui);
    d.SyncScreen();
    Vec2 screen = d.DrawableSize(), windowSize = d.WindowSize();
    Input& input = world_.Service<Input>();
    // The overlay keeps the mouse while it is over the overlay; a full-screen ad keeps every tap.
    bool pointerFree = !(d.overlay.visible && ImGui::GetIO().WantCaptureMouse) && !d.fullScreenAd;
    // A tap lives from this pump to the next, which gives Render one chance to use it. With
    // several presses in one batch the last wins.
    d.tap.reset();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
            case SDL_QUIT: d.quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) d.quit = true;
                // Key and button releases that happen elsewhere may not reach this window, so held
                // input is let go now.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) d.feed.ReleaseAll(input);
                // Refreshes the local sizes too, so later events in the same batch are converted
                // with the new ones.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    d.SyncScreen();
                    screen = d.DrawableSize();
                    windowSize = d.WindowSize();
                }
                break;
            case SDL_KEYDOWN:
                // Holding F1 would otherwise flip the overlay with each repeat.
                if (e.key.repeat) break;
                if (e.key.keysym.scancode == SDL_SCANCODE_F1) d.overlay.visible = !d.overlay.visible;
                if (e.key.keysym.scancode == SDL_SCANCODE_F12) {
#ifdef __EMSCRIPTEN__
                    // Downloaded, so kept out of the saves that go to the page's storage.
                    std::string folder = "/tmp";
#else
                    std::string folder = world_.dataDir().empty() ? "." : world_.dataDir();
#endif
                    // Only stores the path; the picture is taken at the end of the next Render.
                    RequestScreenshot(NextScreenshotPath(folder));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events. Those are skipped here, since
                // SDL_FINGERDOWN already sets the tap.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    d.tap = UiSpace{screen, windowSize}.FromWindow(
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_FINGERDOWN:
                // Finger positions come as fractions of the window, unlike the mouse's window
                // units.
                d.tap = UiSpace{screen, windowSize}.FromNormalised({e.tfinger.x, e.tfinger.y});
                break;
            default: break;
        }
        d.feed.Handle(e, input, screen, windowSize, pointerFree);
    }
}

// Draws one frame: the cameras, then the labels, the canvases, the ads and the debug overlay,
// ending with the swap.
void Display::Render() {
    Impl& d = *impl_;
    if (!d.window) return;
    ImGui::SetCurrentContext(d.imgui);
    uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no predecessor to measure from, so nothing is recorded for it.
    if (d.lastFrame)
        d.overlay.RecordFrame(static_cast<float>(static_cast<double>(now - d.lastFrame) * 1000.0 /
                                                 static_cast<double>(SDL_GetPerformanceFrequency())));
    d.lastFrame = now;

    d.SyncScreen();
    Vec2 size = d.DrawableSize();
    d.scene->BeginFrame(size);
    std::vector<Camera*> cameras;
    for (Camera* c : world_.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Lower depth draws first and higher depth on top. The stable sort keeps cameras of equal
    // depth in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // With no camera to draw, this clear keeps old buffer contents from showing behind the UI.
    if (cameras.empty()) {
        Color c = world_.Service<SceneLighting>().skyHorizon;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t i = 0; i < cameras.size(); ++i) d.scene->Draw(*cameras[i], i == 0);
    d.scene->EndFrame();

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Must sit between these calls: the SDL backend has just written its own display size and
    // scale into io, and ImGui::NewFrame reads them.
    ApplyUiSpace(ImGui::GetIO(), d.Space());
    ImGui::NewFrame();
    // The background list lies beneath ImGui's windows and the foreground list above them, so a
    // full-screen ad also covers the debug overlay.
    ImDrawList& background = *ImGui::GetBackgroundDrawList();
    d.ui->DrawLabels(background, size);
    d.ui->DrawCanvases(background, size);
    // Recomputed each frame, so taps return to the game once the ad is gone or there is no AdsSdk.
    d.fullScreenAd = false;
    if (AdsSdk* sdk = world_.FindService<AdsSdk>())
        d.fullScreenAd = d.ads.Draw(*sdk, *ImGui::GetForegroundDrawList(), size, d.tap ? &*d.tap : nullptr);
    // The overlay tells the whole of the last frame: this one's UI is not counted yet.
    SceneStats shown = d.scene->stats();
    // Changes a copy, so the scene renderer's own count stays right for the tally below.
    shown.drawCalls = d.drawCalls.last;
    d.overlay.Draw(shown, d.ui->elementsDrawn());
    ImGui::Render();
    ImDrawData* ui = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(ui);
    // Counts the commands that really draw; callbacks and commands without elements are left out.
    int uiCalls = 0;
    for (int i = 0; ui && i < ui->CmdListsCount; ++i)
        for (const ImDrawCmd& cmd : ui->CmdLists[i]->CmdBuffer) uiCalls += cmd.UserCallback == nullptr && cmd.ElemCount > 0;
    d.drawCalls.Add(d.scene->stats().drawCalls + uiCalls);

    // After the swap the back buffer's contents are undefined, so this is the last moment to read
    // them.
    if (!d.screenshotPath.empty()) d.Screenshot(size);
    SDL_GL_SwapWindow(d.window);
}

void DisplayEvents::BeginFrame() {
    // Looks the display up without requiring one, so a World without a window skips the pump.
    if (Display* display = world_.FindService<Display>()) display->PumpEvents();
}

}  // namespace engine
