/*
 * Builds two show-room scenes with one routine, whose flag alone decides whether the figures stand
 * or sit. It gathers the game's memes, adds the road memes not found among them by name, and
 * places one figure of each kind in rows of eight on a lawn. A camera is then aimed at the middle
 * of the rows, so the view follows the number of kinds.
 */
#include "examples/figure_gallery.hpp"

#include <cmath>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/meme_template.hpp"
#include "content/catalogue/road_memes.hpp"
#include "content/kit/shapes.hpp"
#include "engine/camera/camera.hpp"
#include "engine/scene/world.hpp"
#include "road/moving_object.hpp"

namespace content {

using engine::GameObject;
using engine::World;

namespace {

constexpr int kColumns = 8;
constexpr float kSpacing = 3.6f;
constexpr float kRowGap = 7.5f;

void BuildGallery(World& world, bool seated) {
    world.BeginBuild();
    Shape(world, "Lawn", engine::PrimitiveMesh::Plane, nullptr, {0, 0, -8}, {30, 1, 30},
          {0.45f, 0.7f, 0.4f, 1});
    std::vector<MemeKind> kinds = GameMemes();
    for (const auto& road : RoadMemes())
        if (!FindGameMeme(road.name)) kinds.push_back(road);
    // Rounds up so that a partly filled last row counts: 17 kinds give (17 + 7) / 8 = 3 rows.
    int rows = (static_cast<int>(kinds.size()) + kColumns - 1) / kColumns;
    for (size_t i = 0; i < kinds.size(); ++i) {
        int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Centres the columns on x = 0: column 0 lands at -3.5 * 3.6 = -12.6 and column 7 at 12.6.
        float x = (static_cast<float>(col) - (kColumns - 1) * 0.5f) * kSpacing;
        float z = -static_cast<float>(row) * kRowGap;
        engine::Template tmpl = MakeMemeTemplate(kinds[i]);
        GameObject& meme = world.Instantiate(tmpl, {x, 0, z}, engine::Quat::Identity());
        auto* unit = meme.GetComponent<game::MovingObject>();
        // Walking on the spot, or sitting as on a house's slot.
        unit->moveSpeed = 0;
        if (seated) {
            unit->hasReachedTarget = true;
            meme.tag = game::MovingObject::kTagSeated;
        }
    }
    GameObject& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    float depth = static_cast<float>(rows - 1) * kRowGap;
    cam.transform().SetPosition({0, 19, 13});
    // Three rows are 15 deep, so the target lies at z = -7.5.
    cam.transform().LookAt({0, 1.8f, -depth * 0.5f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    world.EndBuild();
}

}  // namespace

void RegisterFigureGallery(World& world) {
    world.RegisterScene(kFigureGalleryScene, "FigureGallery",
                        [](World& w) { BuildGallery(w, false); });
    world.RegisterScene(kSeatedGalleryScene, "SeatedGallery",
                        [](World& w) { BuildGallery(w, true); });
}

}  // namespace content
