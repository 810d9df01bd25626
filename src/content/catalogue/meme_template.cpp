/*
 * Builds a walking meme object from a MemeKind. MakeMemeTemplate wraps BuildMeme, which creates
 * the root with its MovingObject and trigger, hangs the figure on it, and then adds the money box,
 * the collision layer and the label. The MovingObject ties the parts together: the helpers store
 * their text rows and the CollectMoney in it. Accumulator has to run before PutOnMemeLayer, which
 * needs the money object it creates.
 */
#include "content/catalogue/meme_template.hpp"

#include "content/catalogue/meme_figure.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/ui_kit.hpp"
#include "engine/core/numbers.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "road/collect_money.hpp"
#include "road/info_object_meme.hpp"
#include "road/moving_object.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec3;
using engine::World;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1.0f, 0.8f, 0.15f, 1};
constexpr Color kIncome{0.45f, 1.0f, 0.45f, 1};

// Name, rank, income and price, authored once: the unit never rewrites them.
void Label(World& world, GameObject& root, game::MovingObject& unit, const MemeKind& kind,
           float top) {
    GameObject& info = Pivot(world, kMemeLabelName, &root.transform(), {0, top, 0});
    engine::Canvas& canvas =
        WorldCanvas(world, "Canvas", &info.transform(), {0, 1.2f, 0}, {340, 150}, 0.015f);
    info.AddComponent<game::InfoObjectMeme>().canvasTransform = &canvas.transform();
    const engine::Locale& locale = world.locale();
    // One row of the label; field is a pointer to member that says which text reference of the
    // unit the row fills, so one loop can build and connect all the rows.
    struct Line {
        const char* name;
        std::string text;
        int size;
        Color color;
        engine::Ref<engine::Text> game::MovingObject::*field;
    };
    const Line lines[] = {
        {"Name", kind.name, 40, kWhite, &game::MovingObject::textNameMeme},
        {"Rank", kind.rank, 28, RankColor(kind.rank), &game::MovingObject::textNameRang},
        {"Income", PriceText(kind.perSecond, locale) + "/s", 28, kIncome,
         &game::MovingObject::textNumMining},
        {"Price", PriceText(kind.price, locale), 32, kGold, &game::MovingObject::textNumBuy},
    };
    // Rows go from the canvas's top edge, 150, downward, and y is a row's bottom edge: Name is 40
    // + 6 = 46 tall and lands at 104, Rank is 34 tall and lands at 70.
    float y = 150;
    for (const Line& line : lines) {
        float h = static_cast<float>(line.size) + 6;
        y -= h;
        auto& row =
            UiRect(world, line.name, canvas.transform(),
                   {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, y}, .size = {340, h}});
        unit.*line.field = &UiText(world, row.transform(), line.text, line.size,
                                   TextAnchor::MiddleCenter, line.color);
    }
}

// Hidden on the road; the unit shows it when the meme sits down for the player. Its tall box is
// what the player's collecting volume meets on the way past.
void Accumulator(World& world, GameObject& root, game::MovingObject& unit, const MemeKind& kind,
                 float top) {
    GameObject& money = Pivot(world, kMemeMoneyName, &root.transform(), {});
    auto& income = money.AddComponent<game::CollectMoney>();
    income.moneyPerSecond = kind.perSecond;
    income.limitMoney = kind.limit;
    auto& box = money.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Two units tall and centred at 1, the box reaches from the root's origin up to 2, the same
    // space as the trigger on the root.
    box.size = {1.0f, 2.0f, 1.0f};
    box.center = {0, 1.0f, 0};
    // Turned toward the camera like the label, so the text never stands edge-on.
    GameObject& shown = Pivot(world, "MoneyInfo", &money.transform(), {0, top, 0});
    engine::Canvas& canvas =
        WorldCanvas(world, "Canvas", &shown.transform(), {0, 0.05f, 0}, {300, 50}, 0.013f);
    shown.AddComponent<game::InfoObjectMeme>().canvasTransform = &canvas.transform();
    income.moneyText =
        &UiText(world, canvas.transform(), "", 40, TextAnchor::MiddleCenter, kIncome);
    money.SetActive(false);
    // BuildMeme reaches the money object through this reference when it sets the layer.
    unit.collectMoney = &income;
}

// Memes never act on each other: without this a crowded road pays for every pair of them.
void PutOnMemeLayer(World& world, GameObject& root, GameObject& money) {
    // Runs for each meme built, with the same values every time, so a world needs no set-up of its
    // own before its first meme.
    world.SetLayerName(kMemeLayer, kMemeLayerName);
    world.Service<engine::Physics>().IgnoreLayerCollision(kMemeLayer, kMemeLayer);
    root.layer = money.layer = kMemeLayer;
}

GameObject& BuildMeme(World& world, const MemeKind& kind) {
    GameObject& root = world.CreateObject(kind.name);
    root.tag = game::MovingObject::kTagRoad;
    auto& unit = root.AddComponent<game::MovingObject>();
    unit.numBuy = kind.price;
    unit.numSell = kind.payout;
    unit.numMining = kind.perSecond;
    unit.nameMeme = kind.name;
    unit.nameMemeRebith = kind.rebirthName;
    unit.moveSpeed = kind.moveSpeed;

    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1, 2, 1};
    trigger.center = {0, 1, 0};

    MemeFigure figure = BuildMemeFigure(world, kind, root.transform());
    // The unit gets the hips themselves, so it can swing the legs without knowing which figure was
    // built.
    unit.lLeg = figure.leftHip;
    unit.rLeg = figure.rightHip;

    // Leaves a gap of 0.2 above the figure, and both floating texts start from here: a top of 2.05
    // gives 2.25, and the label's canvas, 1.2 higher, is placed at 3.45.
    float top = figure.top + 0.2f;
    Accumulator(world, root, unit, kind, top);
    PutOnMemeLayer(world, root, unit.collectMoney->gameObject());
    Label(world, root, unit, kind, top);
    return root;
}

}  // namespace

std::string PriceText(double amount, const engine::Locale& locale) {
    auto scaled = [&](double unit, const char* suffix) {
        return "$" + engine::FormatNumber(amount / unit, "0.0", locale) + suffix;
    };
    // The limits are tested in rising order on the unscaled amount, so the first match is the
    // right unit: 1500 skips the plain form and becomes 1.5 with "K". From 1e12 upward everything
    // is shown in "T".
    if (amount < 1000) return "$" + engine::FormatNumber(amount, "0", locale);
    if (amount < 1e6) return scaled(1e3, "K");
    if (amount < 1e9) return scaled(1e6, "M");
    if (amount < 1e12) return scaled(1e9, "B");
    return scaled(1e12, "T");
}

// The lambda holds its own copy of kind, so the template stays usable after the caller's MemeKind
// is gone.
engine::Template MakeMemeTemplate(const MemeKind& kind) {
    return engine::Template(kind.name,
                            [kind](World& world) -> GameObject& { return BuildMeme(world, kind); });
}

}  // namespace content
