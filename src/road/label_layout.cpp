// Screen boxes of the labels in the order of their distance, and the mode each one gets.
#include "road/label_layout.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "road/info_display_manager.hpp"
#include "road/info_object_meme.hpp"

namespace game {
namespace {

// Width of an average glyph as a share of the font size, to size a line without a font.
constexpr float kGlyphWidth = 0.56f;
// A name taller than this share of the screen belongs to a meme right at the camera, whose
// label would only fill the view.
constexpr float kTooClose = 0.09f;

struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o, float gap) const {
        return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
    }
    void Add(const Box& o) {
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
    }
};

// The part of a row that its text covers, in canvas units.
engine::Rect TextArea(const engine::RectTransform& row) {
    engine::Rect r = row.canvasRect();
    const auto* text = row.gameObject().GetComponentInChildren<engine::Text>(true);
    if (!text) return r;
    float w = std::min(r.width, kGlyphWidth * static_cast<float>(text->fontSize) *
                                    static_cast<float>(text->text.size()));
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
}

// The screen box of a canvas-space rectangle, or none when part of it is behind the camera.
std::optional<Box> OnScreen(const engine::Camera& cam, const engine::Canvas& canvas,
                            engine::Rect r) {
    std::optional<Box> box;
    const engine::Vec2 corners[] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    for (engine::Vec2 c : corners) {
        engine::Vec3 s = cam.WorldToScreenPoint(canvas.CanvasToWorld(c));
        if (s.z <= cam.nearClipPlane) return std::nullopt;
        Box p{s.x, s.y, s.x, s.y};
        if (box)
            box->Add(p);
        else
            box = p;
    }
    return box;
}

struct Label {
    engine::GameObject* canvasObject;
    std::vector<engine::GameObject*> rows;
    float distance;
    std::optional<Box> full, name;
    bool behindWall;
};

void Apply(const Label& label, LabelLayout::Mode mode) {
    bool shown = mode != LabelLayout::Mode::Hidden;
    if (label.canvasObject->activeSelf() != shown) label.canvasObject->SetActive(shown);
    for (size_t i = 1; i < label.rows.size(); ++i) {
        bool rowShown = mode == LabelLayout::Mode::Full;
        if (label.rows[i]->activeSelf() != rowShown) label.rows[i]->SetActive(rowShown);
    }
}

}  // namespace

void LabelLayout::Update() {
    timer_ += world().time().unscaledDeltaTime;
    if (timer_ < interval) return;
    timer_ = 0;
    Layout();
}

void LabelLayout::Layout() {
    InfoDisplayManager* manager = InfoDisplayManager::Instance(world());
    engine::Camera* cam = engine::Camera::Main(world());
    if (!manager || !cam) return;
    engine::Vec3 eye = cam->transform().position();
    float tooTall = kTooClose * cam->pixelSize().y;
    auto& physics = world().Service<engine::Physics>();

    std::vector<Label> labels;
    for (const auto& ref : manager->activeInfoObjects) {
        InfoObjectMeme* info = ref.get();
        engine::Transform* canvasTransform = info ? info->canvasTransform.get() : nullptr;
        if (!canvasTransform || !info->gameObject().activeInHierarchy()) continue;
        auto* canvas = canvasTransform->gameObject().GetComponent<engine::Canvas>();
        if (!canvas) continue;
        Label l{&canvasTransform->gameObject(), {}, 0, {}, {}, false};
        std::optional<Box> full;
        for (engine::Transform* child : canvasTransform->children()) {
            auto* row = child->gameObject().GetComponent<engine::RectTransform>();
            if (!row) continue;
            l.rows.push_back(&child->gameObject());
            std::optional<Box> b = OnScreen(*cam, *canvas, TextArea(*row));
            if (!b) continue;
            if (l.rows.size() == 1) l.name = b;
            if (full)
                full->Add(*b);
            else
                full = b;
        }
        l.full = full;
        engine::Vec3 centre = canvasTransform->position();
        l.distance = engine::Vec3::Distance(eye, centre);
        l.behindWall = physics.Linecast(eye, centre, wallMask);
        labels.push_back(std::move(l));
    }
    // One-line labels (the income counters) first: they are what the player walks to.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        bool aSingle = a.rows.size() <= 1, bSingle = b.rows.size() <= 1;
        if (aSingle != bSingle) return aSingle;
        return a.distance < b.distance;
    });

    std::vector<Box> placed;
    auto fits = [&](const Box& b) {
        return std::none_of(placed.begin(), placed.end(),
                            [&](const Box& p) { return p.Overlaps(b, gapPixels); });
    };
    for (const Label& l : labels) {
        if (l.behindWall || (l.name && l.name->y1 - l.name->y0 > tooTall)) {
            Apply(l, Mode::Hidden);
            continue;
        }
        if (!l.full) {
            // Off screen or behind the camera: nothing to clash with.
            Apply(l, Mode::Full);
            continue;
        }
        if (fits(*l.full)) {
            Apply(l, Mode::Full);
            placed.push_back(*l.full);
        } else if (l.rows.size() > 1 && l.name && fits(*l.name)) {
            Apply(l, Mode::NameOnly);
            placed.push_back(*l.name);
        } else {
            Apply(l, Mode::Hidden);
        }
    }
}

}  // namespace game
