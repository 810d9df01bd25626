// The game's window: an SDL2 window with an OpenGL 3.3 core context. Each frame it feeds the
// window's events to the input service (before anything reads input) and, in the render
// phase, draws the cameras' views, the labels, the UI, the ads and the debug overlay.
#pragma once
#include <memory>
#include <string>

#include "engine/scene/system.hpp"

namespace engine {

struct SceneStats;

// Draw calls of the frames drawn so far: the 3D scene's and the UI's together.
struct DrawCallTally {
    int last = 0;
    int most = 0;
    long frames = 0;
    long total = 0;
    double average() const { return frames ? static_cast<double>(total) / static_cast<double>(frames) : 0.0; }
    void Add(int calls);
};

struct DisplaySettings {
    int width = 1280;
    int height = 720;
    std::string title = "Meme Road";
    bool vsync = false;
    // Used when it exists; otherwise ImGui's built-in font.
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class Display : public System {
public:
    explicit Display(World& world);
    ~Display() override;

    // Last in each phase: the render phase ends with the buffer swap.
    int order() const override { return 10000; }
    void Render() override;

    // False when no window can be made (no display); says why in one log line.
    bool Open(const DisplaySettings& settings = {});
    void Close();
    bool isOpen() const;
    // The window was closed by the player, or the game asked to quit.
    bool quitRequested() const;
    void RequestQuit();

    // Writes the next drawn frame to `path` as a PNG.
    void RequestScreenshot(std::string path);
    // Path of the last screenshot written, empty if none or it failed.
    const std::string& lastScreenshot() const;

    bool overlayVisible() const;
    void SetOverlayVisible(bool visible);
    const SceneStats& stats() const;
    const DrawCallTally& drawCalls() const;

    // Runs in BeginFrame through DisplayEvents.
    void PumpEvents();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Pumps the window's events first in BeginFrame, before the input service turns them into
// this frame's state.
class DisplayEvents : public System {
public:
    using System::System;
    int order() const override { return -2000; }
    void BeginFrame() override;
};

}  // namespace engine
