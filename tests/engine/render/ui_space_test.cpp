#include "engine/render/ui_space.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>

namespace engine {
namespace {

TEST(UiSpace, ScaleFromWindowPointsToDrawablePixels) {
    struct Case {
        Vec2 drawable, window, scale;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, {1, 1}},                    // a plain desktop window
        {{1081.5f, 2401.875f}, {412, 915}, {2.625f, 2.625f}},  // a phone
        {{2560, 1440}, {1280, 720}, {2, 2}},                   // a HiDPI desktop
        {{800, 600}, {0, 0}, {1, 1}},                          // no window size yet
        {{0, 0}, {412, 915}, {1, 1}},                          // minimised
    };
    for (const Case& c : cases) {
        UiSpace space{c.drawable, c.window};
        EXPECT_FLOAT_EQ(space.Scale().x, c.scale.x);
        EXPECT_FLOAT_EQ(space.Scale().y, c.scale.y);
    }
    UiSpace phone{{1081.5f, 2401.875f}, {412, 915}};
    EXPECT_EQ(phone.FromWindow({412, 915}), (Vec2{1081.5f, 2401.875f}));
    EXPECT_EQ(phone.FromNormalised({0.5f, 1}), (Vec2{540.75f, 2401.875f}));
}

// The UI draws in drawable pixels; ImGui must clip, hover and render in that space too, or on
// a scaled drawable the UI comes out scaled twice and taps land elsewhere.
class UiSpaceImGui : public ::testing::Test {
  protected:
    void SetUp() override {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(context_); }

    // What SDL's ImGui backend sets up on a phone: points, and a framebuffer scale.
    ImGuiIO& PhoneFrame(ImVec2 mousePoints) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60;
        io.DisplaySize = ImVec2(412, 915);
        io.DisplayFramebufferScale = ImVec2(2.625f, 2.625f);
        io.MousePos = mousePoints;
        return io;
    }

    ImGuiContext* context_ = nullptr;
    const UiSpace phone_{{1081.5f, 2401.875f}, {412, 915}};
};

TEST_F(UiSpaceImGui, FrameCoversTheDrawableAtScaleOne) {
    ImGuiIO& io = PhoneFrame(ImVec2(400, 900));
    ApplyUiSpace(io, phone_);
    ImGui::NewFrame();
    EXPECT_FLOAT_EQ(io.DisplayFramebufferScale.x, 1);
    EXPECT_FLOAT_EQ(io.DisplayFramebufferScale.y, 1);
    ImVec2 clip = ImGui::GetBackgroundDrawList()->GetClipRectMax();
    EXPECT_FLOAT_EQ(clip.x, 1081.5f);
    EXPECT_FLOAT_EQ(clip.y, 2401.875f);
    // A button in the bottom right corner of the drawable is under the finger near that corner.
    EXPECT_TRUE(ImGui::IsMouseHoveringRect(ImVec2(1000, 2300), ImVec2(1081, 2400), false));
    EXPECT_FALSE(ImGui::IsMouseHoveringRect(ImVec2(300, 800), ImVec2(420, 920), false));
    ImGui::EndFrame();
}

TEST_F(UiSpaceImGui, MissingMouseStaysMissingAndMinimisedKeepsTheBackendFrame) {
    ImGuiIO& io = PhoneFrame(ImVec2(-FLT_MAX, -FLT_MAX));
    ApplyUiSpace(io, phone_);
    EXPECT_FALSE(ImGui::IsMousePosValid(&io.MousePos));

    io.DisplaySize = ImVec2(412, 915);
    ApplyUiSpace(io, UiSpace{{0, 0}, {412, 915}});
    EXPECT_FLOAT_EQ(io.DisplaySize.x, 412);
}

}  // namespace
}  // namespace engine
