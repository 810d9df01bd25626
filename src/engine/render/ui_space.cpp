#include "engine/render/ui_space.hpp"

#include <imgui.h>

namespace engine {

Vec2 UiSpace::Scale() const {
    if (window.x <= 0 || window.y <= 0 || drawable.x <= 0 || drawable.y <= 0) return {1, 1};
    return {drawable.x / window.x, drawable.y / window.y};
}

Vec2 UiSpace::FromWindow(Vec2 points) const {
    Vec2 s = Scale();
    return {points.x * s.x, points.y * s.y};
}

void ApplyUiSpace(ImGuiIO& io, const UiSpace& space) {
    if (space.drawable.x <= 0 || space.drawable.y <= 0) return;  // minimised: keep the backend's
    Vec2 s = space.Scale();
    io.DisplaySize = ImVec2(space.drawable.x, space.drawable.y);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    // The backend marks a missing mouse with -FLT_MAX, which must stay that.
    if (ImGui::IsMousePosValid(&io.MousePos))
        io.MousePos = ImVec2(io.MousePos.x * s.x, io.MousePos.y * s.y);
}

}  // namespace engine
