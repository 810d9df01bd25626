// Screen boxes of the labels in the order of their distance, and the mode each one gets.
#include "road/label_layout.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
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

void Measure(const engine::Transform& canvasTransform, LabelShape& shape) {
    shape = {};
    shape.measured = true;
    const auto* rt = canvasTransform.gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    shape.size = rt->sizeDelta;
    shape.pivot = rt->pivot;
    for (engine::Transform* child : canvasTransform.children()) {
        auto* row = child->gameObject().GetComponent<engine::RectTransform>();
        if (!row) continue;
        shape.rows.push_back({child->gameObject(), row->canvasRect(),
                              child->gameObject().GetComponentInChildren<engine::Text>(true)});
    }
}

// The part of a row that its text covers now, in canvas units.
engine::Rect TextArea(const LabelShape::Row& row) {
    engine::Rect r = row.area;
    const engine::Text* text = row.text.get();
    if (!text) return r;
    float w = std::min(r.width, kGlyphWidth * static_cast<float>(text->fontSize) *
                                    static_cast<float>(text->text.size()));
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
}

// The canvas's corners on screen, once per label; the rows' boxes are placed between them,
// which is exact enough for a label a few metres across and costs four projections, not
// four per row.
struct ScreenCanvas {
    engine::Vec2 size;
    engine::Vec3 corner[4];  // bottom-left, bottom-right, top-right, top-left

    static std::optional<ScreenCanvas> Of(const engine::Camera& cam, const engine::Transform& canvas,
                                          const LabelShape& shape) {
        ScreenCanvas sc{shape.size, {}};
        if (sc.size.x <= 0 || sc.size.y <= 0) return std::nullopt;
        const engine::Vec2 corners[] = {{0, 0}, {sc.size.x, 0}, sc.size, {0, sc.size.y}};
        for (int i = 0; i < 4; ++i) {
            engine::Vec2 local = corners[i] - engine::Vec2::Scale(shape.pivot, shape.size);
            sc.corner[i] = cam.WorldToScreenPoint(canvas.TransformPoint({local.x, local.y, 0}));
            if (sc.corner[i].z <= cam.nearClipPlane) return std::nullopt;
        }
        return sc;
    }
    engine::Vec2 At(engine::Vec2 p) const {
        float u = p.x / size.x, v = p.y / size.y;
        engine::Vec3 bottom = corner[0] + (corner[1] - corner[0]) * u;
        engine::Vec3 top = corner[3] + (corner[2] - corner[3]) * u;
        engine::Vec3 q = bottom + (top - bottom) * v;
        return {q.x, q.y};
    }
    Box Of(engine::Rect r) const {
        engine::Vec2 s = At(r.min());
        Box box{s.x, s.y, s.x, s.y};
        for (engine::Vec2 c : {engine::Vec2{r.x + r.width, r.y}, r.max(), engine::Vec2{r.x, r.y + r.height}}) {
            s = At(c);
            box.Add({s.x, s.y, s.x, s.y});
        }
        return box;
    }
};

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
        if (!info->shape.measured) Measure(*canvasTransform, info->shape);
        const LabelShape& shape = info->shape;
        Label l{&canvasTransform->gameObject(), {}, 0, {}, {}, false};
        std::optional<ScreenCanvas> screen = ScreenCanvas::Of(*cam, *canvasTransform, shape);
        bool intact = true;
        for (const LabelShape::Row& row : shape.rows) {
            engine::GameObject* object = row.object.get();
            if (!object) {
                intact = false;
                continue;
            }
            l.rows.push_back(object);
            if (!screen) continue;
            Box b = screen->Of(TextArea(row));
            if (l.rows.size() == 1) l.name = b;
            if (l.full)
                l.full->Add(b);
            else
                l.full = b;
        }
        // A row went: measure again next pass.
        if (!intact) info->shape.measured = false;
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
