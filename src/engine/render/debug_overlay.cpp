/*
 * Shows the live World in an ImGui window and keeps a short history of frame times for its graph.
 * Draw reads that history, walks the object tree from its roots and then inspects the selected
 * object. A click in the tree stores only a handle, which is looked up again on each Draw.
 * RecordFrame works whether or not the window is visible, so the graph already has data when it
 * opens.
 */
#include "engine/render/debug_overlay.hpp"

#include <cxxabi.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/camera/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {

// Turns the runtime type into a short readable name, so engine::Camera shows as Camera. If
// demangling fails the raw name is used.
std::string TypeName(const Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : raw;
    // The demangler allocates with malloc, so the buffer is freed here once copied; free accepts
    // the null left by a failure.
    std::free(demangled);
    for (const char* ns : {"engine::", "game::"})
        if (name.rfind(ns, 0) == 0) name.erase(0, std::char_traits<char>::length(ns));
    return name;
}

const char* MeshName(PrimitiveMesh m) {
    // The enum value indexes this table directly, so the order must follow PrimitiveMesh and a new
    // mesh needs its name here.
    static const char* names[] = {"Box", "Sphere", "Capsule", "Cylinder", "Plane"};
    return names[static_cast<int>(m)];
}

void Vec3Row(const char* label, Vec3 v) { ImGui::Text("%s  %.2f  %.2f  %.2f", label, v.x, v.y, v.z); }
void ColorRow(Color c) { ImGui::Text("colour  %.2f  %.2f  %.2f  %.2f", c.r, c.g, c.b, c.a); }

// The fields worth seeing at a glance for the engine's own components.
void Fields(Component& c) {
    // The casts are tried in turn and the first match prints its rows. A component of a type
    // outside the chain shows only its header and, where it applies, the disabled line below.
    if (auto* t = dynamic_cast<Transform*>(&c)) {
        Vec3Row("position", t->position());
        Vec3Row("rotation", t->eulerAngles());
        Vec3Row("scale   ", t->localScale());
    } else if (auto* m = dynamic_cast<MeshRenderer*>(&c)) {
        ImGui::Text("mesh %s, %s", MeshName(m->mesh), m->enabled() ? "enabled" : "disabled");
        if (m->sharedMaterial) {
            ImGui::Text("material '%s'", m->sharedMaterial->name.c_str());
            ColorRow(m->sharedMaterial->color);
        }
    } else if (auto* cam = dynamic_cast<Camera*>(&c)) {
        if (cam->orthographic)
            ImGui::Text("orthographic, size %.2f", cam->orthographicSize);
        else
            ImGui::Text("perspective, fov %.1f", cam->fieldOfView);
        ImGui::Text("aspect %.3f, depth %.0f", cam->aspect(), cam->depth);
    } else if (auto* l = dynamic_cast<LineRenderer*>(&c)) {
        ImGui::Text("%d points, width %.2f, %s", l->positionCount(), l->width, l->enabled() ? "enabled" : "disabled");
    } else if (auto* p = dynamic_cast<ParticleSystem*>(&c)) {
        ImGui::Text("%s, age %.2f of %.2f", p->isPlaying() ? "playing" : "stopped", p->age(), p->duration);
    } else if (auto* tm = dynamic_cast<TextMesh*>(&c)) {
        ImGui::Text("'%s' size %.2f", tm->text.c_str(), tm->size);
    } else if (auto* rt = dynamic_cast<RectTransform*>(&c)) {
        Rect r = rt->canvasRect();
        ImGui::Text("rect %.0f,%.0f  %.0fx%.0f", r.x, r.y, r.width, r.height);
    } else if (auto* text = dynamic_cast<Text*>(&c)) {
        ImGui::TextWrapped("'%s' size %d", text->text.c_str(), text->fontSize);
    } else if (auto* image = dynamic_cast<Image*>(&c)) {
        ImGui::Text("sprite '%s', fill %.2f", image->sprite.c_str(), image->fillAmount);
        ColorRow(image->color);
    } else if (auto* s = dynamic_cast<Slider*>(&c)) {
        ImGui::Text("value %.3f in [%.2f, %.2f]", s->value(), s->minValue, s->maxValue);
    } else if (auto* tg = dynamic_cast<Toggle*>(&c)) {
        ImGui::Text("%s", tg->isOn() ? "on" : "off");
    } else if (auto* b = dynamic_cast<Button*>(&c)) {
        ImGui::Text("%zu listeners, %s", b->onClick.size(), b->IsInteractable() ? "interactable" : "not interactable");
    }
    // isBehaviour() guards the static_cast, which has no check of its own.
    if (c.isBehaviour() && !static_cast<Behaviour&>(c).enabled()) ImGui::TextDisabled("disabled");
}

}  // namespace

void DebugOverlay::RecordFrame(float ms) {
    // A ring buffer: next_ is the slot to overwrite, and once the buffer is full it is also the
    // oldest entry. After 241 calls next_ is 1 and count_ stays at 240.
    frames_[next_] = ms;
    next_ = (next_ + 1) % frames_.size();
    count_ = std::min(count_ + 1, frames_.size());
}

void DebugOverlay::Draw(const SceneStats& stats, int uiElements) {
    if (!visible) return;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 560), ImGuiCond_FirstUseEver);
    // Begin returns false when the window is collapsed or clipped, but End must still be called.
    // Passing &visible lets the window's own close button hide the overlay.
    if (!ImGui::Begin("Debug (F1)", &visible)) {
        ImGui::End();
        return;
    }
    float avg = 0, worst = 0;
    // Until the ring is full the recorded frames occupy slots 0 to count_ - 1, so the unused zeros
    // do not pull the average down.
    for (size_t i = 0; i < count_; ++i) {
        avg += frames_[i];
        worst = std::max(worst, frames_[i]);
    }
    avg = count_ ? avg / static_cast<float>(count_) : 0;
    // The rate comes from the average time, so 20 ms shows as 50 fps; with no frames yet it shows
    // 0 instead of dividing by zero.
    ImGui::Text("frame %.2f ms (%.0f fps), worst %.2f ms", avg, avg > 0 ? 1000 / avg : 0, worst);
    // Oldest first, so the graph scrolls to the left.
    ImGui::PlotLines("##frames", frames_.data(), static_cast<int>(frames_.size()), static_cast<int>(next_), nullptr,
                     0.0f, std::max(33.4f, worst), ImVec2(-1, 60));
    ImGui::Text("objects %zu, draw calls %d, meshes %d drawn %d culled, ui %d", world_.objectCount(),
                stats.drawCalls, stats.meshesDrawn, stats.meshesCulled, uiElements);
    ImGui::Text("scene %d '%s', time %.1f s, scale %.2f", world_.activeScene(),
                world_.SceneName(world_.activeScene()).c_str(), world_.time().time, world_.time().timeScale);
    ImGui::Separator();
    if (ImGui::BeginChild("tree", ImVec2(0, 220), true)) {
        // Starts only from objects without a parent; Tree reaches the rest through their children.
        for (const auto& o : world_.objects())
            if (!o->destroyed() && !o->transform().parent()) Tree(o->transform());
    }
    // Outside the if, because ImGui needs EndChild even when BeginChild returns false.
    ImGui::EndChild();
    // The cast gives null for a null lookup and for anything that is not a GameObject, and the
    // inspector is then left out.
    if (auto* go = dynamic_cast<GameObject*>(world_.Lookup(selected_))) Inspector(*go);
    ImGui::End();
}

// Draws one node and recurses into its children while it is open, so closed branches cost nothing.
void DebugOverlay::Tree(Transform& t) {
    GameObject& go = t.gameObject();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (t.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (go.handle() == selected_) flags |= ImGuiTreeNodeFlags_Selected;
    // The push and the pop below test the same condition, which keeps ImGui's style stack
    // balanced.
    if (!go.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The handle's index serves as the node's ID, so objects with the same name open and close
    // separately.
    bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<uintptr_t>(go.handle().index)), flags, "%s",
                                  go.name.c_str());
    if (!go.activeInHierarchy()) ImGui::PopStyleColor();
    if (ImGui::IsItemClicked()) selected_ = go.handle();
    if (open) {
        for (Transform* child : t.children())
            if (!child->gameObject().destroyed()) Tree(*child);
        // Needed only for a node that reported open; an extra pop would unbalance the ID stack.
        ImGui::TreePop();
    }
}

void DebugOverlay::Inspector(GameObject& go) {
    ImGui::Text("%s  tag %s  layer %s  %s", go.name.c_str(), go.tag.c_str(), world_.LayerToName(go.layer).c_str(),
                go.activeSelf() ? "active" : "inactive");
    for (const auto& c : go.components()) {
        if (c->destroyed()) continue;
        // The component's address scopes the ID, so two components of one type on an object fold
        // independently.
        ImGui::PushID(c.get());
        if (ImGui::CollapsingHeader(TypeName(*c).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) Fields(*c);
        ImGui::PopID();
    }
}

}  // namespace engine
