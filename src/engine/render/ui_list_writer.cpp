/*
 * Turns the current state of the world into tab-separated lines and puts them in a file at an
 * interval. EndFrame checks the path and the clock, then writes out what Describe returns.
 * Describe goes through the canvases in draw order, then the TextMesh labels, then the clickable
 * box colliders; a showing full-screen ad replaces all of these with one close button. Engine
 * screen y grows upward, so it is subtracted from the screen height on output.
 */
#include "engine/render/ui_list_writer.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/ads_sdk.hpp"
#include "engine/render/ads_overlay.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// Tabs and line breaks delimit fields and items, so one inside a text would split its line:
// "Play\nnow" comes out as "Play now".
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    return s;
}

const Text* FirstText(const GameObject& go) { return go.GetComponentInChildren<Text>(); }

// The object's name under up to two of its ancestors: enough to tell a price from a name.
std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    const Transform* t = go.transform().parent();
    // For D under A/B/C the path grows from "D" to "C/D" to "B/C/D" and A is left out; a root
    // object gives its bare name.
    for (int i = 0; i < 2 && t; ++i, t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

// Walks up from whatever the raycast hit, so a hit on a button's child counts for the button.
// Something else on top, or no hit, gives false.
bool Reaches(const EventSystem& events, Vec2 p, const GameObject& target) {
    auto hit = events.Raycast(p);
    for (const GameObject* go = hit ? hit->gameObject : nullptr; go;
         go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        if (go == &target) return true;
    return false;
}

}  // namespace

std::string UiListWriter::Describe() const {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    const Screen& screen = world_.Service<Screen>();
    float h = static_cast<float>(screen.height);
    out << "time\t" << world_.time().unscaledTime << "\t" << world_.time().time << "\n";
    out << "screen\t" << screen.width << "\t" << screen.height << "\n";
    // The flip swaps the edges: with h 720, a y range of 100 to 160 is written as 560.0 to 620.0,
    // top first.
    auto box = [&](Vec2 min, Vec2 max) {
        std::ostringstream b;
        b.setf(std::ios::fixed);
        b.precision(1);
        b << min.x << "\t" << h - max.y << "\t" << max.x << "\t" << h - min.y;
        return b.str();
    };
    // A text placed in the world, listed where it shows if it is in front and on screen.
    auto label = [&](const Camera& c, Vec3 at, const GameObject& go, const std::string& text) {
        Vec3 s = c.WorldToScreenPoint(at);
        // Drops points at or before the near plane; a point exactly on the screen's border is
        // kept.
        if (s.z <= c.nearClipPlane || s.x < 0 || s.y < 0 || s.x > screen.width || s.y > screen.height)
            return;
        out << "label\t" << s.x << "\t" << h - s.y << "\t" << PathOf(go) << "\t" << OneLine(text) << "\n";
    };
    // A full-screen ad takes every tap until its close control is pressed.
    if (const AdsSdk* ads = world_.FindService<AdsSdk>(); ads && (ads->interstitialShowing() || ads->rewardedVideoShowing())) {
        Vec2 min, max;
        // These corners are written as CloseBox gives them, without the flip that box does.
        AdsOverlay::CloseBox(screen.size(), min, max);
        out << "button\t" << min.x << "\t" << min.y << "\t" << max.x << "\t" << max.y << "\tAds/Close\tX\n";
        // Returns with the time and screen lines already in the list, but nothing that lies under
        // the ad.
        return out.str();
    }
    // Without an event system no button or world line is written, as neither can be shown to be
    // reachable; texts and labels still are.
    const EventSystem* events = world_.FindService<EventSystem>();
    Camera* cam = Camera::Main(world_);

    if (auto* registry = world_.FindService<CanvasRegistry>()) {
        for (Canvas* canvas : registry->DrawOrder()) {
            bool inWorld = canvas->effectiveMode() == RenderMode::WorldSpace;
            for (RectTransform* rt : CanvasRegistry::Elements(*canvas)) {
                const GameObject& go = rt->gameObject();
                if (!go.activeInHierarchy()) continue;
                const Text* text = go.GetComponent<Text>();
                if (inWorld) {
                    // The canvas's own camera comes before the main one. A world canvas yields
                    // only label lines, even for an element that is a Button.
                    Camera* c = canvas->eventCamera() ? canvas->eventCamera() : cam;
                    if (!text || text->text.empty() || !c) continue;
                    label(*c, canvas->CanvasToWorld(rt->canvasRect().center()), go, text->text);
                    continue;
                }
                Rect r = rt->screenRect();
                // Tested before the text case, so an object with both a Button and a Text is
                // listed once, as a button.
                if (go.GetComponent<Button>()) {
                    // The raycast takes the unflipped centre; only the output is measured from the
                    // top.
                    if (!events || !Reaches(*events, r.center(), go)) continue;
                    const Text* label = FirstText(go);
                    out << "button\t" << box(r.min(), r.max()) << "\t" << PathOf(go) << "\t"
                        << OneLine(label ? label->text : "") << "\n";
                } else if (text && !text->text.empty()) {
                    out << "text\t" << box(r.min(), r.max()) << "\t" << PathOf(go) << "\t"
                        << OneLine(text->text) << "\n";
                }
            }
        }
    }
    if (cam) {
        for (const TextMesh* mesh : world_.FindObjectsOfType<TextMesh>())
            if (mesh->visible()) label(*cam, mesh->transform().position(), mesh->gameObject(), mesh->text);
        // World objects that take a click: their collider's outline as drawn.
        for (const BoxCollider* col : world_.FindObjectsOfType<BoxCollider>()) {
            const GameObject& go = col->gameObject();
            if (!go.activeInHierarchy() || !col->enabled() || col->isTrigger) continue;
            bool clickable = false;
            for (const auto& c : go.components())
                if (dynamic_cast<const PointerClickHandler*>(c.get())) clickable = true;
            if (!clickable) continue;
            // Starts inside out, so the first projected corner replaces both ends.
            Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
            bool behind = false;
            for (int i = 0; i < 8; ++i) {
                // The bits of i pick the side on each axis: 5 gives (0.5, -0.5, 0.5), which for a
                // size of (2, 4, 6) is an offset of (1, -2, 3) from the collider's centre.
                Vec3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
                Vec3 local = col->center + Vec3{corner.x * col->size.x, corner.y * col->size.y, corner.z * col->size.z};
                Vec3 s = cam->WorldToScreenPoint(go.transform().TransformPoint(local));
                if (s.z <= cam->nearClipPlane) behind = true;
                min = {std::min(min.x, s.x), std::min(min.y, s.y)};
                max = {std::max(max.x, s.x), std::max(max.y, s.y)};
            }
            // A corner at or before the near plane has no usable screen position, so a single one
            // drops the whole object.
            if (behind) continue;
            // The middle of the outline on screen, which is where a reader of the list would tap,
            // not the projected centre of the collider.
            Vec2 centre = (min + max) * 0.5f;
            if (!events || !Reaches(*events, centre, go)) continue;
            const TextMesh* label = go.GetComponentInChildren<TextMesh>();
            out << "world\t" << box(min, max) << "\t" << PathOf(go) << "\t" << OneLine(label ? label->text : "") << "\n";
        }
    }
    return out.str();
}

void UiListWriter::EndFrame() {
    if (path.empty()) return;
    double now = world_.time().unscaledTime;
    // Measured in unscaled time. With an interval of 0.05 and a write at 10.00, a frame at 10.03
    // is skipped and one at 10.06 writes.
    if (now - lastWrite_ < intervalSeconds) return;
    lastWrite_ = now;
    // Whole or not at all: the reader never sees half a list.
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename. If the file
        // can't be opened, the previous list stays.
        std::ofstream f(tmp, std::ios::trunc);
        if (!f) return;
        f << Describe();
    }
    std::rename(tmp.c_str(), path.c_str());
}

}  // namespace engine
