/*
 * Paints the ads straight into an ImGui draw list from the state the AdsSdk reports, keeping none
 * of its own. The banner comes first, so a full-screen ad covers it. The close control is drawn
 * and hit-tested from the same CloseBox rectangle, and a press inside it goes back to the sdk as
 * Close.
 */
#include "engine/render/ads_overlay.hpp"

#include <imgui.h>

#include <algorithm>

#include "engine/platform/ads_sdk.hpp"

namespace engine {

void AdsOverlay::CloseBox(Vec2 screen, Vec2& min, Vec2& max) {
    // At 1280x720 the side is 720 * 0.07 = 50.4, giving a box from (1213.6, 16) to (1264, 66.4);
    // small windows stop shrinking it at 36.
    float s = std::max(36.0f, std::min(screen.x, screen.y) * 0.07f);
    min = {screen.x - s - 16, 16};
    max = {screen.x - 16, 16 + s};
}

bool AdsOverlay::Draw(AdsSdk& sdk, ImDrawList& list, Vec2 screen, const Vec2* tap) {
    ImFont* font = ImGui::GetFont();
    if (sdk.bannerVisible()) {
        // Smart banners span the width; 50 points tall on a phone, scaled to the window.
        float h = std::max(32.0f, screen.y * 0.07f);
        float y0 = sdk.bannerPosition() == BannerPosition::Top ? 0 : screen.y - h;
        list.AddRectFilled({0, y0}, {screen.x, y0 + h}, IM_COL32(250, 250, 245, 255));
        list.AddRect({0, y0}, {screen.x, y0 + h}, IM_COL32(180, 180, 170, 255));
        const char* text = "Ad  \xc2\xb7  banner";
        float size = h * 0.45f;
        ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, text);
        list.AddText(font, size, {(screen.x - ts.x) * 0.5f, y0 + (h - ts.y) * 0.5f}, IM_COL32(60, 60, 60, 255), text);
    }
    bool full = sdk.interstitialShowing() || sdk.rewardedVideoShowing();
    // A banner alone returns false, so the game keeps its taps.
    if (!full) return false;
    list.AddRectFilled({0, 0}, {screen.x, screen.y}, IM_COL32(20, 24, 38, 250));
    const char* text = sdk.rewardedVideoShowing() ? "Rewarded video" : "Advertisement";
    float size = screen.y * 0.08f;
    ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, text);
    list.AddText(font, size, {(screen.x - ts.x) * 0.5f, (screen.y - ts.y) * 0.5f}, IM_COL32(240, 240, 240, 255), text);
    Vec2 min, max;
    CloseBox(screen, min, max);
    list.AddRectFilled({min.x, min.y}, {max.x, max.y}, IM_COL32(255, 255, 255, 230), 6);
    float pad = (max.x - min.x) * 0.28f;
    ImU32 ink = IM_COL32(30, 30, 30, 255);
    list.AddLine({min.x + pad, min.y + pad}, {max.x - pad, max.y - pad}, ink, 3);
    list.AddLine({max.x - pad, min.y + pad}, {min.x + pad, max.y - pad}, ink, 3);
    // The ad is already in the list, so the closing frame still returns true.
    if (tap && tap->x >= min.x && tap->x < max.x && tap->y >= min.y && tap->y < max.y) sdk.Close();
    return true;
}

}  // namespace engine
