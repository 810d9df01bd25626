// Texts on world-space canvases are labels: a word wider than its element is drawn on one line,
// smaller, never broken inside the word, and with a dark edge; screen texts still wrap.
#include "engine/render/ui_drawer.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "../ui/ui_test_scene.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/quat.hpp"
#include "engine/ui/text.hpp"
#include "support/temp_world.hpp"

using namespace engine;
using namespace uitest;

namespace {

struct Extent {
    float height = 0;
    int vertices = 0;
};

// Draws every canvas of `w` once and measures the glyphs drawn.
Extent Draw(World& w) {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60;
    unsigned char* pixels = nullptr;
    int tw = 0, th = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &tw, &th);
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    UiDrawer(w, nullptr).DrawCanvases(list, {800, 600});
    float y0 = FLT_MAX, y1 = -FLT_MAX;
    for (const ImDrawVert& v : list.VtxBuffer) {
        y0 = std::min(y0, v.pos.y);
        y1 = std::max(y1, v.pos.y);
    }
    Extent e{list.VtxBuffer.empty() ? 0 : y1 - y0, list.VtxBuffer.Size};
    ImGui::EndFrame();
    ImGui::DestroyContext(context);
    return e;
}

TEST(UiDrawerLabels, AWorldTextTooWideForItsElementStaysOnOneLine) {
    struct Case {
        RenderMode mode;
        bool oneLine;
    };
    for (const Case& c :
         {Case{RenderMode::WorldSpace, true}, Case{RenderMode::ScreenSpaceOverlay, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TempWorld tmp;
        World& w = tmp.world;
        w.Service<Screen>().Set(800, 600);
        GameObject& cam = w.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>();
        cam.transform().SetPosition({0, 0, -5});
        Canvas& canvas = MakeCanvas(w, c.mode);
        // A metre-wide label facing the camera, as the game's are.
        canvas.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        canvas.transform().SetLocalRotation(Quat::Euler(0, 180, 0));
        auto* rt = canvas.gameObject().GetComponent<RectTransform>();
        rt->sizeDelta = {60, 60};
        auto& name = MakeElement(w, canvas.transform(), {0, 0}, {60, 60}, "Name");
        // Only the text is measured.
        if (auto* image = name.gameObject().GetComponent<Image>()) image->SetEnabled(false);
        auto& text = name.gameObject().AddComponent<Text>();
        text.text = "Sunny";
        text.fontSize = 40;
        w.Step(1.0 / 60);
        Extent e = Draw(w);
        ASSERT_GT(e.vertices, 0);
        // One line of the text at its own size: the canvas 5 m in front of a 60 degree camera
        // on a 600 pixel screen, or one pixel a unit on the screen.
        float metresOnScreen = 2 * 5 * std::tan(30 * 3.14159265f / 180);
        float pixelsPerUnit = c.mode == RenderMode::WorldSpace ? 600 / metresOnScreen * 0.01f : 1;
        float line = 40 * pixelsPerUnit;
        if (c.oneLine)
            EXPECT_LT(e.height, 1.3f * line);
        else
            EXPECT_GT(e.height, 1.5f * line);
    }
}

}  // namespace
