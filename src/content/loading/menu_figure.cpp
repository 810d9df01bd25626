/*
 * Builds a figure without a cap and gives it a menuPlayer whose fields refer to parts that start
 * inactive. What the figure wears is not settled here: menuPlayer::Start draws from the lists,
 * switches on the chosen parts and recolours materials. The torso, the leg parts and the outfit
 * hold the same material objects, which is how a colour written by the outfit reaches the
 * renderers.
 */
#include "content/loading/menu_figure.hpp"

#include <initializer_list>

#include "content/kit/figure.hpp"
#include "content/kit/rotate.hpp"
#include "content/kit/shapes.hpp"
#include "content/loading/menu_player.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vec3;
using engine::World;

namespace {

// One of these eight is taken at each colour draw, for the body, the feet and the painted parts
// alike, so two of them can match.
constexpr Color kChoices[] = {{0.95f, 0.3f, 0.3f, 1},   {0.3f, 0.75f, 0.95f, 1},
                              {0.4f, 0.85f, 0.4f, 1},   {0.95f, 0.8f, 0.2f, 1},
                              {0.8f, 0.45f, 0.95f, 1},  {0.95f, 0.55f, 0.2f, 1},
                              {0.95f, 0.95f, 0.95f, 1}, {0.2f, 0.2f, 0.25f, 1}};

// Its own material: the outfit tints materials, not renderers.
GameObject& Part(World& world, const char* name, Transform& parent, PrimitiveMesh mesh, Vec3 at,
                 Vec3 size, Color color, bool shown = false) {
    GameObject& go = world.CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale(size);
    go.AddComponent<engine::MeshRenderer>(mesh, engine::MakeMaterial(color, name));
    // menuPlayer::Start switches on only what its fields refer to, so a new part that is not added
    // to the outfit would stay hidden.
    go.SetActive(shown);
    return go;
}

}  // namespace

GameObject& BuildMenuFigure(World& world) {
    Figure f = BuildFigure(world, "MenuCharacter", nullptr, {.cap = false});
    GameObject& root = *f.root;
    Transform& body = *f.body;
    auto& outfit = root.AddComponent<game::menuPlayer>();
    outfit.colRan.assign(std::begin(kChoices), std::end(kChoices));
    outfit.meshBody = engine::MakeMaterial(Color::White(), "Body");
    outfit.meshFoot = engine::MakeMaterial(Color::White(), "Foot");
    f.torso->sharedMaterial = outfit.meshBody;
    // Goes only one level down: a renderer on the leg itself or deeper than its direct children
    // keeps its own material.
    for (Transform* leg : {f.leftLeg, f.rightLeg})
        for (Transform* part : leg->children())
            if (auto* r = part->gameObject().GetComponent<engine::MeshRenderer>())
                r->sharedMaterial = outfit.meshFoot;

    // Both shoes start with white materials of their own and get one common material from matCrocs
    // at Start.
    for (float x : {-0.15f, 0.15f})
        outfit.crocs.emplace_back(Part(world, "Croc", body, PrimitiveMesh::Box, {x, 0.08f, 0.08f},
                                       {0.28f, 0.16f, 0.45f}, Color::White()));
    for (Color c :
         {Color{0.2f, 0.7f, 0.3f, 1}, Color{0.95f, 0.5f, 0.7f, 1}, Color{0.95f, 0.85f, 0.2f, 1}})
        outfit.matCrocs.push_back(engine::MakeMaterial(c, "Croc"));

    GameObject& wings = Part(world, "Wings", body, PrimitiveMesh::Box, {0, 1.25f, -0.35f},
                             {1.6f, 0.7f, 0.06f}, Color::White());
    outfit.wings = &wings;
    // The two masks may overlap, as at most one is drawn. They never meet the head skins, glasses,
    // beard, moustache or duck, since menuPlayer stops after a mask.
    outfit.mask.emplace_back(Part(world, "Mask", body, PrimitiveMesh::Box, {0, 1.8f, 0.2f},
                                  {0.46f, 0.3f, 0.12f}, {0.9f, 0.9f, 0.95f, 1}));
    outfit.mask.emplace_back(Part(world, "Mask", body, PrimitiveMesh::Sphere, {0, 1.8f, 0.12f},
                                  {0.56f, 0.5f, 0.4f}, {0.2f, 0.2f, 0.25f, 1}));
    outfit.headSkin.emplace_back(Part(world, "TopHat", body, PrimitiveMesh::Cylinder, {0, 2.18f, 0},
                                      {0.42f, 0.22f, 0.42f}, {0.15f, 0.15f, 0.18f, 1}));
    outfit.headSkin.emplace_back(Part(world, "Crown", body, PrimitiveMesh::Cylinder, {0, 2.08f, 0},
                                      {0.36f, 0.1f, 0.36f}, {1, 0.82f, 0.15f, 1}));
    outfit.glass.emplace_back(Part(world, "Glasses", body, PrimitiveMesh::Box, {0, 1.82f, 0.23f},
                                   {0.46f, 0.1f, 0.06f}, {0.05f, 0.05f, 0.08f, 1}));
    // White here and for the moustache because both are repainted from colRan when chosen; the
    // glasses and the duck keep the colours given here.
    outfit.beard = &Part(world, "Beard", body, PrimitiveMesh::Sphere, {0, 1.6f, 0.15f},
                         {0.36f, 0.22f, 0.25f}, Color::White());
    outfit.us.emplace_back(Part(world, "Moustache", body, PrimitiveMesh::Box, {0, 1.7f, 0.25f},
                                {0.3f, 0.05f, 0.05f}, Color::White()));
    outfit.duck = &Part(world, "Duck", body, PrimitiveMesh::Sphere, {0, 2.12f, 0},
                        {0.22f, 0.2f, 0.26f}, {1, 0.9f, 0.2f, 1});
    auto& spin = root.AddComponent<game::Rotate>();
    spin.speed = 1;
    spin.rotY = 40;
    return root;
}

}  // namespace content
