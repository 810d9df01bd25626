/*
 * Draws the world's text labels and UI canvases into an ImGui draw list. DrawLabels projects each
 * label through the main camera; DrawCanvases walks the canvases in draw order and turns each
 * element into a ScreenQuad, from which its image, slider, toggle and text are painted in that
 * order, so text lands on top. The game counts y from the bottom and ImGui from the top, so
 * positions are flipped on the way in. DrawLabels resets the shared elementsDrawn_ count, so it
 * has to run before DrawCanvases for the count to cover both.
 */
#include "engine/render/ui_drawer.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/camera/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/sprite_registry.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {

// Channels outside 0 to 1 are clamped, so an overbright colour shows at full strength.
ImU32 ToImColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(mathf::Clamp01(c.r), mathf::Clamp01(c.g), mathf::Clamp01(c.b),
                                                 mathf::Clamp01(c.a)));
}

// Alpha is left alone, so shading darkens an element without making it see-through.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// An element's corners on screen in ImGui's pixels (origin top left): bottom-left,
// bottom-right, top-right, top-left of the element.
struct ScreenQuad {
    // Helpers below index these corners directly, so the order must hold: 0 and 2 are opposite, as
    // are 1 and 3.
    std::array<ImVec2, 4> p;
    // Screen pixels per canvas unit, for text and strokes.
    float scale = 1;

    // At(0, 0) is the bottom-left corner and At(1, 1) the top-right. Fractions outside 0 to 1
    // extend past the edges, which the slider's knob relies on.
    ImVec2 At(float u, float v) const {
        // Bilinear inside the quad; u from left to right, v from bottom to top.
        ImVec2 bottom{p[0].x + (p[1].x - p[0].x) * u, p[0].y + (p[1].y - p[0].y) * u};
        ImVec2 top{p[3].x + (p[2].x - p[3].x) * u, p[3].y + (p[2].y - p[3].y) * u};
        return {bottom.x + (top.x - bottom.x) * v, bottom.y + (top.y - bottom.y) * v};
    }
    // The fractions refer to this quad, so nested calls multiply: the middle 80% of a left-hand
    // fifth is 16% of the full width. The scale is copied unchanged because a canvas unit keeps
    // its size on screen.
    ScreenQuad Sub(float u0, float v0, float u1, float v1) const {
        ScreenQuad q;
        q.p = {At(u0, v0), At(u1, v0), At(u1, v1), At(u0, v1)};
        q.scale = scale;
        return q;
    }
    ImVec2 Centre() const { return At(0.5f, 0.5f); }
    // The exact comparison suits screen-space quads, whose neighbouring corners are built from the
    // same values. Tilted world quads fail it and take the general quad path in Fill.
    bool axisAligned() const { return p[0].y == p[1].y && p[0].x == p[3].x; }
};

void Fill(ImDrawList& list, const ScreenQuad& q, Color c) {
    if (c.a <= 0) return;
    if (q.axisAligned())
        list.AddRectFilled(ImVec2(q.p[3].x, q.p[3].y), ImVec2(q.p[1].x, q.p[1].y), ToImColor(c));
    else
        list.AddQuadFilled(q.p[0], q.p[1], q.p[2], q.p[3], ToImColor(c));
}

void Outline(ImDrawList& list, const ScreenQuad& q, Color c, float thickness) {
    list.AddQuad(q.p[0], q.p[1], q.p[2], q.p[3], ToImColor(c), thickness);
}

// The tint multiplies the sprite's own colour, so white leaves it unchanged. A square fills the
// whole quad; the other shapes stay centred and undistorted, sized by the shorter side: an 80x40
// quad gives a radius of 20.
void SpriteIcon(ImDrawList& list, const ScreenQuad& q, const Sprite& s, Color tint) {
    Color c{s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a};
    ImU32 col = ToImColor(c);
    ImVec2 centre = q.Centre();
    float w = std::fabs(q.p[1].x - q.p[0].x), h = std::fabs(q.p[3].y - q.p[0].y);
    float r = std::max(1.0f, std::min(w, h) * 0.5f);
    switch (s.shape) {
        case SpriteShape::Square: Fill(list, q, c); break;
        case SpriteShape::Circle: list.AddCircleFilled(centre, r, col, 32); break;
        case SpriteShape::Diamond:
            list.AddQuadFilled({centre.x, centre.y - r}, {centre.x + r, centre.y}, {centre.x, centre.y + r},
                               {centre.x - r, centre.y}, col);
            break;
        case SpriteShape::Triangle:
            list.AddTriangleFilled({centre.x, centre.y - r}, {centre.x + r, centre.y + r * 0.8f},
                                   {centre.x - r, centre.y + r * 0.8f}, col);
            break;
        case SpriteShape::Star: {
            ImVec2 pts[10];
            for (int i = 0; i < 10; ++i) {
                // The first point is at -90 degrees, which is up because y grows downwards, and
                // each step adds 36 degrees. Even points lie on the full radius and odd ones at
                // 0.45 of it.
                float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
                float rr = i % 2 ? r * 0.45f : r;
                pts[i] = {centre.x + std::cos(a) * rr, centre.y + std::sin(a) * rr};
            }
            // The star's outline is concave, so it is filled as ten triangles round the centre;
            // the modulo joins the last point to the first.
            for (int i = 0; i < 10; ++i) list.AddTriangleFilled(centre, pts[i], pts[(i + 1) % 10], col);
            break;
        }
        case SpriteShape::Heart: {
            // Two circles of half the radius form the lobes, and a triangle down to the full
            // radius forms the tip.
            float k = r * 0.5f;
            list.AddCircleFilled({centre.x - k, centre.y - k * 0.5f}, k, col, 20);
            list.AddCircleFilled({centre.x + k, centre.y - k * 0.5f}, k, col, 20);
            list.AddTriangleFilled({centre.x - r, centre.y - k * 0.3f}, {centre.x + r, centre.y - k * 0.3f},
                                   {centre.x, centre.y + r}, col);
            break;
        }
    }
}

// Upper/Middle/Lower x Left/Center/Right as fractions of the free space.
ImVec2 AnchorFractions(TextAnchor a) {
    // This relies on TextAnchor listing its values row by row from the upper left. Value 5, middle
    // right, gives 5 % 3 = 2 and 5 / 3 = 1, so (1.0, 0.5).
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Texts in the world are labels: one line each, shrunk to fit their element rather than broken
// inside a word, and outlined so that they read over bright sky and grass.
void DrawText(ImDrawList& list, ImFont* font, const ScreenQuad& q, const std::string& text, float pixelSize,
              TextAnchor anchor, Color color, bool inWorld) {
    if (text.empty() || pixelSize < 1 || color.a <= 0) return;
    float width = std::fabs(q.p[1].x - q.p[0].x);
    float height = std::fabs(q.p[0].y - q.p[3].y);
    ImFont* f = font ? font : ImGui::GetFont();
    // Wrap at the element's width, as a UI text does.
    float wrap = !inWorld && width > pixelSize ? width : 0.0f;
    ImVec2 size = f->CalcTextSizeA(pixelSize, FLT_MAX, wrap, text.c_str());
    // Text 200 pixels wide at size 20 in an element 100 wide is redrawn at size 10. It is measured
    // again afterwards because the alignment below needs the final size.
    if (inWorld && size.x > width && width > 0) {
        pixelSize *= width / size.x;
        if (pixelSize < 1) return;
        size = f->CalcTextSizeA(pixelSize, FLT_MAX, 0, text.c_str());
    }
    ImVec2 k = AnchorFractions(anchor);
    // A turned element may have its corners swapped on screen, so the smaller coordinates are
    // taken as the top left.
    ImVec2 topLeft{std::min(q.p[3].x, q.p[1].x), std::min(q.p[3].y, q.p[1].y)};
    // Whole pixel positions keep the glyphs sharp. When text is larger than its element the free
    // space is negative, and centred text overhangs both sides equally.
    ImVec2 pos{std::round(topLeft.x + (width - size.x) * k.x), std::round(topLeft.y + (height - size.y) * k.y)};
    if (inWorld) {
        // Small text keeps a plain drop shadow: a full outline would fill its strokes in.
        float o = std::max(1.0f, std::round(pixelSize / 18));
        // The edge fades along with the text, so a half-transparent label does not leave a dark
        // ghost.
        ImU32 edge = ToImColor({0, 0, 0, 0.75f * color.a});
        const ImVec2 around[] = {{-o, -o}, {o, -o}, {-o, o}, {o, o}};
        const ImVec2 shadow[] = {{1, 1}};
        // At size 36 the outline is four copies shifted by 2 pixels; at 12 the shift is 1. Below
        // 12 a single copy down and to the right is used.
        std::span<const ImVec2> offsets = pixelSize >= 12 ? std::span<const ImVec2>(around) : shadow;
        for (ImVec2 d : offsets)
            list.AddText(f, pixelSize, ImVec2(pos.x + d.x, pos.y + d.y), edge, text.c_str(), nullptr, 0);
    }
    list.AddText(f, pixelSize, pos, ToImColor(color), text.c_str(), nullptr, wrap);
}

// Whether a finger is held inside the element now: the pressed look of a button.
bool Pressed(World& world, const ScreenQuad& q, Vec2 screen) {
    const Input* input = world.FindService<Input>();
    // A world without an Input service still draws, with its buttons unpressed.
    if (!input) return false;
    for (const Touch& t : input->touches()) {
        // Touches that finished can still be in the list, and they must not keep a button looking
        // held.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        ImVec2 p{t.position.x, screen.y - t.position.y};
        float x0 = std::min(q.p[0].x, q.p[2].x), x1 = std::max(q.p[0].x, q.p[2].x);
        float y0 = std::min(q.p[0].y, q.p[2].y), y1 = std::max(q.p[0].y, q.p[2].y);
        // The far edges are excluded, so a finger exactly on the border of two adjoining buttons
        // presses one of them, not both.
        if (p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1) return true;
    }
    return false;
}

// Screen canvases use the ready-made screen rectangle; world canvases project each corner through
// the event camera. An empty result means the element cannot be drawn this frame.
std::optional<ScreenQuad> ElementQuad(const Canvas& canvas, const RectTransform& rt, Vec2 screen) {
    ScreenQuad q;
    if (canvas.effectiveMode() != RenderMode::WorldSpace) {
        Rect r = rt.screenRect();
        // On a screen 720 high, an element at y 20 with height 40 gets its bottom edge at 700 and
        // its top edge at 660.
        q.p = {ImVec2(r.x, screen.y - r.y), ImVec2(r.x + r.width, screen.y - r.y),
               ImVec2(r.x + r.width, screen.y - r.y - r.height), ImVec2(r.x, screen.y - r.y - r.height)};
        q.scale = canvas.scaleFactor();
        return q;
    }
    const Camera* cam = canvas.eventCamera();
    if (!cam) return std::nullopt;
    Rect r = rt.canvasRect();
    Vec2 corners[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) {
        Vec3 s = cam->WorldToScreenPoint(canvas.CanvasToWorld(corners[i]));
        // Points at or behind the near plane project to meaningless positions, so one such corner
        // drops the whole element.
        if (s.z <= cam->nearClipPlane) return std::nullopt;
        q.p[static_cast<size_t>(i)] = ImVec2(s.x, screen.y - s.y);
    }
    float h = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    // The left edge sets the scale: 50 canvas units seen as 100 pixels give 2. A zero height falls
    // back to 1 instead of dividing by zero.
    q.scale = r.height > 0 ? h / r.height : 1;
    return q;
}

}  // namespace

void UiDrawer::DrawLabels(ImDrawList& list, Vec2 screen) {
    // Reset before the camera check, so a frame without a main camera does not keep the old count.
    elementsDrawn_ = 0;
    Camera* cam = Camera::Main(world_);
    if (!cam) return;
    ImFont* f = font_ ? font_ : ImGui::GetFont();
    for (const TextMesh* label : world_.Service<RenderRegistry>().labels()) {
        if (!label->visible()) continue;
        Vec3 pos = label->transform().position();
        Vec3 s = cam->WorldToScreenPoint(pos);
        if (s.z <= cam->nearClipPlane || s.z > cam->farClipPlane) continue;
        // A line `size` metres tall, measured one metre up at the label's distance.
        Vec3 above = cam->WorldToScreenPoint(pos + cam->transform().up() * label->size);
        float px = std::fabs(above.y - s.y);
        // Labels under 4 pixels are too small to read, and those taller than the screen are too
        // close to be useful.
        if (px < 4 || px > screen.y) continue;
        ImVec2 size = f->CalcTextSizeA(px, FLT_MAX, 0, label->text.c_str());
        ImVec2 at{s.x - size.x * 0.5f, screen.y - s.y - size.y * 0.5f};
        // A soft shadow keeps labels readable over bright sky.
        list.AddText(f, px, ImVec2(at.x + 1, at.y + 1), IM_COL32(0, 0, 0, 140), label->text.c_str());
        list.AddText(f, px, at, ToImColor(label->color), label->text.c_str());
        ++elementsDrawn_;
    }
}

void UiDrawer::DrawCanvases(ImDrawList& list, Vec2 screen) {
    for (Canvas* canvas : world_.Service<CanvasRegistry>().DrawOrder()) {
        // Later elements paint over earlier ones, so the order returned here decides the overlap.
        for (RectTransform* rt : CanvasRegistry::Elements(*canvas)) {
            const GameObject& go = rt->gameObject();
            auto quad = ElementQuad(*canvas, *rt, screen);
            if (!quad) continue;
            const ScreenQuad& q = *quad;
            const auto* button = go.GetComponent<Button>();
            const auto* slider = go.GetComponent<Slider>();
            const auto* toggle = go.GetComponent<Toggle>();
            // One non-interactable control dims the whole element, and a dimmed button does not
            // show the pressed shade.
            bool dim = (button && !button->IsInteractable()) || (slider && !slider->IsInteractable()) ||
                       (toggle && !toggle->IsInteractable());
            float shade = dim ? 0.6f : 1.0f;
            if (button && !dim && Pressed(world_, q, screen)) shade = 0.72f;

            if (const auto* image = go.GetComponent<Image>(); image && image->enabled()) {
                Color c = Shade(image->color, shade);
                // A fill of 0.25 on an image 200 wide leaves the left 50. A sprite is fitted into
                // the remaining part rather than cropped by it.
                ScreenQuad filled = image->fillAmount < 1 ? q.Sub(0, 0, mathf::Clamp01(image->fillAmount), 1) : q;
                const Sprite* sprite =
                    image->sprite.empty() ? nullptr : world_.Service<SpriteRegistry>().Find(image->sprite);
                // An unknown sprite name falls back to a plain rectangle in the image's colour.
                if (sprite)
                    SpriteIcon(list, filled, *sprite, c);
                else
                    Fill(list, filled, c);
                ++elementsDrawn_;
            } else if (button) {
                // A button without an image still needs a face to press.
                Fill(list, q, Shade(Color{0.85f, 0.85f, 0.85f, 1}, shade));
                ++elementsDrawn_;
            }
            if (slider && slider->enabled()) {
                float t = slider->normalizedValue();
                Fill(list, q.Sub(0, 0.35f, 1, 0.65f), Shade(Color{0.25f, 0.25f, 0.3f, 0.9f}, shade));
                Fill(list, q.Sub(0, 0.35f, t, 0.65f), Shade(Color{0.3f, 0.7f, 1.0f, 1}, shade));
                float h = std::fabs(q.p[3].y - q.p[0].y);
                float w = std::max(1.0f, std::fabs(q.p[1].x - q.p[0].x));
                // This is the knob's half width as a fraction of the slider: 200 wide and 20 high
                // gives 0.05, so at t = 0.5 the knob spans 0.45 to 0.55. At either end its centre
                // sits on the edge and half of it hangs outside.
                float half = std::min(0.5f, h * 0.5f / w);
                ScreenQuad knob = q.Sub(t - half, 0, t + half, 1);
                list.AddCircleFilled(knob.Centre(), h * 0.5f, ToImColor(Shade(Color::White(), shade)), 24);
                list.AddCircle(knob.Centre(), h * 0.5f, ToImColor(Color{0.2f, 0.2f, 0.25f, 1}), 24, 1.5f);
                ++elementsDrawn_;
            }
            if (toggle && toggle->enabled()) {
                float h = std::fabs(q.p[3].y - q.p[0].y);
                float w = std::max(1.0f, std::fabs(q.p[1].x - q.p[0].x));
                // The box is a square at the left end: for an element 100 by 20, u is 0.2. The
                // second Sub leaves a tenth as margin on each side.
                float u = std::min(1.0f, h / w);
                ScreenQuad box = q.Sub(0, 0, u, 1).Sub(0.1f, 0.1f, 0.9f, 0.9f);
                Fill(list, box, Shade(Color::White(), shade));
                Outline(list, box, Color{0.2f, 0.2f, 0.25f, 1}, 1.5f);
                if (toggle->isOn()) Fill(list, box.Sub(0.22f, 0.22f, 0.78f, 0.78f), Color{0.2f, 0.6f, 0.25f, 1});
                ++elementsDrawn_;
            }
            if (const auto* text = go.GetComponent<Text>(); text && text->enabled()) {
                // Font sizes are in canvas units: 24 at a scale of 1.5 is drawn 36 pixels high.
                // The last argument selects the shrinking, outlined style for world canvases.
                DrawText(list, font_, q, text->text, static_cast<float>(text->fontSize) * q.scale, text->alignment,
                         text->color, canvas->effectiveMode() == RenderMode::WorldSpace);
                ++elementsDrawn_;
            }
        }
    }
}

}  // namespace engine
