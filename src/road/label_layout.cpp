// Screen boxes of the labels in the order of their distance, and the mode each one gets.
#include "road/label_layout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/core/mathf.hpp"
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

using engine::ScreenProjection;

// The canvas's corners on screen, once per label; the rows' boxes are placed between them,
// which is exact enough for a label a few metres across and costs four projections, not
// four per row.
struct ScreenCanvas {
    engine::Vec2 size;
    engine::Vec3 corner[4];  // bottom-left, bottom-right, top-right, top-left

    static std::optional<ScreenCanvas> Of(const ScreenProjection& project, float nearClip,
                                          const engine::Transform& canvas, const LabelShape& shape) {
        ScreenCanvas sc{shape.size, {}};
        if (sc.size.x <= 0 || sc.size.y <= 0) return std::nullopt;
        const engine::Vec2 corners[] = {{0, 0}, {sc.size.x, 0}, sc.size, {0, sc.size.y}};
        for (int i = 0; i < 4; ++i) {
            engine::Vec2 local = corners[i] - engine::Vec2::Scale(shape.pivot, shape.size);
            sc.corner[i] = project(canvas.TransformPoint({local.x, local.y, 0}));
            if (sc.corner[i].z <= nearClip) return std::nullopt;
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
    InfoObjectMeme* info;
    engine::GameObject* canvasObject;
    // The rows, a range of the pass's one list of rows.
    uint32_t firstRow, rowCount;
    float distance;
    std::optional<Box> full, name;
    engine::Vec3 centre;
};

// The boxes placed so far, filed by the screen cells they cover, so that a crowd of labels
// costs a look at its neighbours each, not at every label placed before. Boxes past the
// screen's edges are filed in the edge cells, which keeps every pair that may overlap in a
// shared cell.
class PlacedBoxes {
  public:
    PlacedBoxes(engine::Vec2 screen, float gap)
        : cols_(Cells(screen.x)), rows_(Cells(screen.y)), gap_(gap),
          cells_(static_cast<size_t>(cols_ * rows_)) {}

    bool Fits(const Box& b) const {
        auto [c0, r0, c1, r1] = Span(b);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (int i : cells_[static_cast<size_t>(r * cols_ + c)])
                    if (boxes_[static_cast<size_t>(i)].Overlaps(b, gap_)) return false;
        return true;
    }
    void Add(const Box& b) {
        int index = static_cast<int>(boxes_.size());
        boxes_.push_back(b);
        auto [c0, r0, c1, r1] = Span(b);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) cells_[static_cast<size_t>(r * cols_ + c)].push_back(index);
    }

  private:
    static constexpr float kCell = 64;
    // The screen's cells and one more on each side for what lies beyond.
    static int Cells(float pixels) { return static_cast<int>(std::max(0.0f, pixels) / kCell) + 3; }
    static int Clamp(float v, int n) {
        float cell = std::floor(v / kCell) + 1;
        // A box without a place on screen overlaps nothing anyway.
        if (std::isnan(cell)) return 0;
        return static_cast<int>(std::clamp(cell, 0.0f, static_cast<float>(n - 1)));
    }
    std::array<int, 4> Span(const Box& b) const {
        float g = std::fabs(gap_);
        return {Clamp(b.x0 - g, cols_), Clamp(b.y0 - g, rows_), Clamp(b.x1 + g, cols_), Clamp(b.y1 + g, rows_)};
    }

    int cols_, rows_;
    float gap_;
    std::vector<std::vector<int>> cells_;
    std::vector<Box> boxes_;
};

void Apply(const Label& label, const std::vector<engine::GameObject*>& rows, LabelLayout::Mode mode,
           engine::Vec3 eye) {
    bool shown = mode != LabelLayout::Mode::Hidden;
    if (label.canvasObject->activeSelf() != shown) {
        // The manager turns only the labels on show: one coming back faces the camera at once.
        if (shown) TurnTowardFlat(label.info->transform(), eye, 1.0f);
        label.canvasObject->SetActive(shown);
    }
    // Behind a hidden canvas the rows show nothing either way: they are set when it shows.
    if (!shown) return;
    for (uint32_t i = 1; i < label.rowCount; ++i) {
        engine::GameObject* row = rows[label.firstRow + i];
        bool rowShown = mode == LabelLayout::Mode::Full;
        if (row->activeSelf() != rowShown) row->SetActive(rowShown);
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
    const ScreenProjection project(*cam);
    const engine::Vec3 eye = project.eye;
    float tooTall = kTooClose * cam->pixelSize().y;
    auto& physics = world().Service<engine::Physics>();

    // The manager hides the labels past this distance a few each frame; what it has not come
    // to yet is not drawn either. The labels it hid are left alone: they cannot show.
    const float reach = manager->activationDistance * manager->activationDistance;
    std::vector<Label> labels;
    std::vector<engine::GameObject*> rows;
    manager->ForEachMayShow([&](InfoObjectMeme& info) {
        engine::Transform* canvasTransform = info.canvasTransform.get();
        if (!canvasTransform || !info.gameObject().activeInHierarchy()) return;
        if ((info.transform().position() - eye).SqrMagnitude() > reach) {
            if (engine::GameObject& canvas = canvasTransform->gameObject(); canvas.activeSelf())
                canvas.SetActive(false);
            return;
        }
        if (!info.shape.measured) Measure(*canvasTransform, info.shape);
        const LabelShape& shape = info.shape;
        Label l{&info, &canvasTransform->gameObject(), static_cast<uint32_t>(rows.size()), 0, 0, {}, {}, {}};
        std::optional<ScreenCanvas> screen =
            ScreenCanvas::Of(project, cam->nearClipPlane, *canvasTransform, shape);
        bool intact = true;
        for (const LabelShape::Row& row : shape.rows) {
            engine::GameObject* object = row.object.get();
            if (!object) {
                intact = false;
                continue;
            }
            rows.push_back(object);
            ++l.rowCount;
            if (!screen) continue;
            Box b = screen->Of(TextArea(row));
            if (l.rowCount == 1) l.name = b;
            if (l.full)
                l.full->Add(b);
            else
                l.full = b;
        }
        // A row went: measure again next pass.
        if (!intact) info.shape.measured = false;
        l.centre = canvasTransform->position();
        l.distance = engine::Vec3::Distance(eye, l.centre);
        labels.push_back(l);
    });
    // One-line labels (the income counters) first: they are what the player walks to.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        bool aSingle = a.rowCount <= 1, bSingle = b.rowCount <= 1;
        if (aSingle != bSingle) return aSingle;
        return a.distance < b.distance;
    });

    PlacedBoxes placed(cam->pixelSize(), gapPixels);
    for (const Label& l : labels) {
        if (l.name && l.name->y1 - l.name->y0 > tooTall) {
            Apply(l, rows, Mode::Hidden, eye);
            continue;
        }
        // Off screen or behind the camera there is nothing to clash with.
        Mode mode = Mode::Full;
        const Box* spot = nullptr;
        if (l.full && placed.Fits(*l.full)) {
            spot = &*l.full;
        } else if (l.full && l.rowCount > 1 && l.name && placed.Fits(*l.name)) {
            mode = Mode::NameOnly;
            spot = &*l.name;
        } else if (l.full) {
            mode = Mode::Hidden;
        }
        // Only a label that would be drawn needs the look past the walls; one behind a wall
        // takes no room.
        if (mode != Mode::Hidden && physics.Linecast(eye, l.centre, wallMask)) mode = Mode::Hidden;
        Apply(l, rows, mode, eye);
        if (mode != Mode::Hidden && spot) placed.Add(*spot);
    }
}

}  // namespace game
