// The figures of the dear memes, the rare tiers' prizes and the festival's rainbow kinds.
#include <cmath>

#include "content/catalogue/meme_figure_kit.hpp"

namespace content {

using engine::Color;
using engine::Vec3;
using M = engine::PrimitiveMesh;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDark{0.12f, 0.1f, 0.1f, 1};
constexpr Color kBomb{0.15f, 0.15f, 0.18f, 1};
constexpr Color kSpark{1.0f, 0.6f, 0.1f, 1};
constexpr Color kBeak{1.0f, 0.6f, 0.15f, 1};
// Golden Tung takes its wood from here instead of the kind's body colour, so a new body colour in
// the table does not change its wood.
constexpr Color kGoldWood{1.0f, 0.86f, 0.3f, 1};

// Fuse and spark heights follow the size while their own sizes are fixed: at size 0.6 the fuse is
// centred 0.36 above the bomb's centre and the spark 0.5.
void Bomb(FigureKit& k, Vec3 at, float size) {
    k.Part("Bomb", M::Sphere, at, {size, size, size}, kBomb);
    k.Part("Fuse", M::Cylinder, at + Vec3{0, size * 0.6f, 0}, {0.06f, 0.1f, 0.06f},
           {0.8f, 0.7f, 0.5f, 1});
    k.Part("Spark", M::Sphere, at + Vec3{0, size * 0.6f + 0.14f, 0}, {0.14f, 0.14f, 0.14f}, kSpark);
}

// A long, low crocodile on two legs, snout forward, a lit bomb strapped on its back.
void BombCroco(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Back", M::Capsule, {0, 1.0f, -0.1f}, {0.7f, 0.85f, 0.55f}, b, {90, 0, 0});
    k.Part("Snout", M::Box, {0, 0.98f, 1.15f}, {0.48f, 0.24f, 0.85f}, b);
    k.Part("Teeth", M::Box, {0, 0.86f, 1.15f}, {0.5f, 0.05f, 0.8f}, kWhite);
    for (float x : {-1.0f, 1.0f})
        k.Part("EyeBump", M::Sphere, {0.17f * x, 1.3f, 0.62f}, {0.2f, 0.2f, 0.2f}, b);
    // Apart 0.34 puts the eyes at x = 0.17 on either side, the same as the bumps, and a little
    // higher and further forward so that they show.
    k.Eyes({0, 1.36f, 0.68f}, 0.34f, 0.13f);
    k.Part("Tail", M::Capsule, {0, 0.75f, -1.2f}, {0.4f, 0.55f, 0.3f}, b, {110, 0, 0});
    k.Part("TailTip", M::Capsule, {0, 0.5f, -1.75f}, {0.22f, 0.35f, 0.18f}, b, {120, 0, 0});
    for (float z : {-0.5f, -0.1f, 0.3f})
        k.Part("Ridge", M::Box, {0, 1.36f, z}, {0.12f, 0.14f, 0.12f}, a, {45, 0, 0});
    Bomb(k, {0, 1.7f, -0.45f}, 0.6f);
    k.Legs(0.6f, 0.42f, 0.6f, 0.18f, b, a);
    // The height counts the bomb, whose spark is centred at 1.7 + 0.36 + 0.14 = 2.2, so that the
    // trim placed above top clears it.
    k.top = 2.3f;
    // Without this the crown would sit at top, above the bomb; here it goes on the head, near the
    // eyes.
    k.crownAt = Vec3{0, 1.3f, 0.45f};
}

// A goose with its neck up and wings spread, a bomb under one wing.
void BombGus(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Body", M::Sphere, {0, 1.05f, -0.1f}, {0.95f, 0.8f, 1.25f}, b);
    k.Part("Neck", M::Cylinder, {0, 1.65f, 0.35f}, {0.2f, 0.45f, 0.2f}, b, {12, 0, 0});
    k.Part("Head", M::Sphere, {0, 2.15f, 0.45f}, {0.36f, 0.36f, 0.42f}, b);
    k.Part("Beak", M::Box, {0, 2.1f, 0.75f}, {0.16f, 0.1f, 0.3f}, kBeak);
    k.Part("Bandana", M::Cylinder, {0, 1.5f, 0.3f}, {0.3f, 0.06f, 0.3f}, a);
    k.Eyes({0, 2.22f, 0.6f}, 0.2f, 0.1f);
    for (float x : {-1.0f, 1.0f})
        k.Part("Wing", M::Box, {0.85f * x, 1.35f, -0.1f}, {1.0f, 0.08f, 0.55f}, b, {0, 0, 25 * x});
    k.Part("Tailfeather", M::Box, {0, 1.25f, -0.8f}, {0.35f, 0.06f, 0.3f}, b, {-30, 0, 0});
    Bomb(k, {0.55f, 0.72f, 0.15f}, 0.42f);
    k.Legs(0.6f, 0.3f, 0.6f, 0.08f, kBeak, kBeak);
    k.top = 2.35f;
    // The head is centred at 2.15 and 0.36 tall, so 2.33 is its crest; z follows the head, which
    // is forward of the figure's middle.
    k.crownAt = Vec3{0, 2.33f, 0.45f};
}

// A coconut with an elephant's great ears, trunk and tusks.
void Cocofanto(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Coconut", M::Sphere, {0, 1.3f, 0}, {1.35f, 1.3f, 1.3f}, b);
    // The depth comes from the sideways place: the middle husk is at z = 0.1 and the outer two at
    // -0.15, which makes a triangle on top.
    for (float x : {-0.25f, 0.0f, 0.25f})
        k.Part("Husk", M::Sphere, {x, 1.9f, 0.1f - std::fabs(x)}, {0.12f, 0.08f, 0.12f}, kDark);
    for (float x : {-1.0f, 1.0f})
        k.Part("Ear", M::Sphere, {0.85f * x, 1.4f, -0.1f}, {0.12f, 0.95f, 0.8f}, a,
               {0, 15 * x, 10 * x});
    k.Part("Trunk", M::Cylinder, {0, 1.1f, 0.72f}, {0.2f, 0.22f, 0.2f}, a, {20, 0, 0});
    k.Part("Trunk", M::Cylinder, {0, 0.72f, 0.86f}, {0.16f, 0.2f, 0.16f}, a, {-10, 0, 0});
    k.Part("TrunkTip", M::Cylinder, {0, 0.55f, 0.98f}, {0.2f, 0.05f, 0.2f}, a, {-60, 0, 0});
    for (float x : {-1.0f, 1.0f})
        k.Part("Tusk", M::Capsule, {0.2f * x, 1.0f, 0.66f}, {0.08f, 0.18f, 0.08f}, kWhite,
               {60, 0, -10 * x});
    k.Eyes({0, 1.5f, 0.6f}, 0.4f, 0.17f);
    k.Legs(0.6f, 0.5f, 0.6f, 0.24f, a, a);
    k.top = 2.0f;
}

// A god on the road: horned helm, long beard, cape and a spear taller than he is.
void Odin(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Robe", M::Capsule, {0, 1.35f, 0}, {0.72f, 0.62f, 0.48f}, b);
    k.Part("Cape", M::Box, {0, 1.3f, -0.32f}, {0.95f, 1.35f, 0.05f}, a, {-6, 0, 0});
    k.Part("Belt", M::Box, {0, 1.15f, 0}, {0.74f, 0.08f, 0.5f}, a);
    k.Part("Head", M::Sphere, {0, 2.08f, 0}, {0.46f, 0.48f, 0.46f}, {0.95f, 0.8f, 0.68f, 1});
    k.Part("Beard", M::Capsule, {0, 1.75f, 0.2f}, {0.36f, 0.32f, 0.16f}, kWhite);
    k.Part("Helm", M::Sphere, {0, 2.2f, 0}, {0.5f, 0.34f, 0.5f}, {0.65f, 0.65f, 0.7f, 1});
    for (float x : {-1.0f, 1.0f})
        k.Part("Horn", M::Capsule, {0.34f * x, 2.42f, 0}, {0.09f, 0.2f, 0.09f}, kWhite,
               {0, 0, -40 * x});
    // Eyes would make a pair, so the single eye is placed by hand and the patch takes the other
    // side at the same height.
    k.Part("Eye", M::Sphere, {-0.1f, 2.12f, 0.21f}, {0.1f, 0.1f, 0.06f}, kDark);
    k.Part("Patch", M::Box, {0.1f, 2.12f, 0.22f}, {0.14f, 0.1f, 0.03f}, kDark);
    k.Part("Spear", M::Cylinder, {0.62f, 1.5f, 0.15f}, {0.07f, 1.4f, 0.07f}, a);
    k.Part("SpearTip", M::Box, {0.62f, 2.98f, 0.15f}, {0.16f, 0.16f, 0.06f},
           {0.85f, 0.85f, 0.9f, 1}, {0, 0, 45});
    k.Part("Arm", M::Capsule, {0.45f, 1.5f, 0.1f}, {0.14f, 0.3f, 0.14f}, b, {0, 0, 30});
    k.Part("Arm", M::Capsule, {-0.45f, 1.4f, 0}, {0.14f, 0.3f, 0.14f}, b, {0, 0, -15});
    k.Legs(0.62f, 0.3f, 0.62f, 0.16f, a, kDark);
    // Set by the spear, whose tip is centred at 2.98, and not by the head; the crown therefore
    // needs its own place on the helm.
    k.top = 3.1f;
    k.crownAt = Vec3{0, 2.36f, 0};
}

// A little planet on legs: its ring tilted round it, a moon in tow.
void Sarturnita(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Planet", M::Sphere, {0, 1.45f, 0}, {1.25f, 1.25f, 1.25f}, b);
    k.Part("Band", M::Sphere, {0, 1.6f, 0}, {1.2f, 0.2f, 1.2f}, {0.7f, 0.5f, 0.95f, 1});
    k.Part("Ring", M::Cylinder, {0, 1.45f, 0}, {2.6f, 0.025f, 2.6f}, a, {10, 0, 22});
    k.Part("Moon", M::Sphere, {1.1f, 2.25f, -0.2f}, {0.3f, 0.3f, 0.3f}, {0.85f, 0.85f, 0.9f, 1});
    k.Eyes({0, 1.55f, 0.55f}, 0.36f, 0.2f);
    k.Part("Smile", M::Box, {0, 1.22f, 0.58f}, {0.3f, 0.05f, 0.05f}, kDark);
    // Hip height and length change together to keep the feet on the ground. The higher hips also
    // make the figure sink further when it sits: 0.72 at size 1.
    k.Legs(0.85f, 0.4f, 0.85f, 0.14f, a, b);
    k.top = 2.1f;
}

// An upright shark in sneakers: dorsal fin behind, fins out, a grin full of teeth.
void Tralalero(FigureKit& k) {
    SharkBody(k, k.kind.body, k.kind.accent);
}

}  // namespace

// Shared by Tralalero and Rainbow Tralalero. It sets the hips and top too, so a caller that adds a
// taller part has to raise top afterwards.
void SharkBody(FigureKit& k, Color skin, Color belly) {
    k.Part("Shark", M::Capsule, {0, 1.45f, 0}, {0.8f, 0.9f, 0.72f}, skin);
    // Slightly forward of the body and slimmer, so the belly colour shows in front and not at the
    // sides.
    k.Part("Belly", M::Capsule, {0, 1.35f, 0.12f}, {0.6f, 0.7f, 0.55f}, belly);
    k.Part("Dorsal", M::Box, {0, 2.0f, -0.42f}, {0.07f, 0.55f, 0.4f}, skin, {-35, 0, 0});
    for (float x : {-1.0f, 1.0f})
        k.Part("Fin", M::Box, {0.52f * x, 1.35f, 0}, {0.5f, 0.06f, 0.3f}, skin, {0, 0, -30 * x});
    k.Part("TailFin", M::Box, {0, 0.8f, -0.45f}, {0.07f, 0.5f, 0.35f}, skin, {40, 0, 0});
    k.Part("Mouth", M::Box, {0, 1.55f, 0.4f}, {0.42f, 0.1f, 0.05f}, kDark);
    for (float x : {-0.14f, 0.0f, 0.14f})
        k.Part("Tooth", M::Box, {x, 1.59f, 0.42f}, {0.06f, 0.06f, 0.03f}, kWhite, {0, 0, 45});
    k.Eyes({0, 1.85f, 0.3f}, 0.36f, 0.15f);
    k.Legs(0.6f, 0.34f, 0.6f, 0.15f, skin, kWhite);
    k.top = 2.35f;
}

// Built on the first call and kept for the program's life, so the reference stays valid.
// BuildMemeFigure compares these names exactly with the kind's name; a kind found neither here nor
// in RoadFigures gets the plain body. The lambdas capture nothing, which lets them convert to the
// plain function pointer FigureBuilder.
const std::vector<NamedFigure>& PrizeFigures() {
    static const std::vector<NamedFigure> figures = {
        {"BombCroco", BombCroco},
        {"BombGus", BombGus},
        {"Cocofanto", Cocofanto},
        {"Tralalero", Tralalero},
        {"Odin", Odin},
        {"Sarturnita", Sarturnita},
        {"Golden Tung", [](FigureKit& k) { TungBody(k, kGoldWood, k.kind.accent, true); }},
        {"Rainbow Tung",
         [](FigureKit& k) {
             TungBody(k, k.kind.body, k.kind.accent, false);
             // Rainbow only adds parts and leaves top as the body left it; the middle of its outer
             // band peaks at 1.3 + 1.05 = 2.35.
             k.Rainbow(1.3f, 1.05f);
         }},
        {"Rainbow Boneca",
         [](FigureKit& k) {
             BonecaBody(k, k.kind.body, k.kind.accent);
             k.Rainbow(1.4f, 1.0f);
         }},
        {"Rainbow Tralalero",
         [](FigureKit& k) {
             SharkBody(k, k.kind.body, k.kind.accent);
             k.Rainbow(1.5f, 1.05f);
         }},
        {"Diamond Boneca",
         [](FigureKit& k) {
             BonecaBody(k, k.kind.body, k.kind.accent);
             constexpr Color kGem{0.7f, 0.95f, 1, 1};
             k.Part("Diamond", M::Box, {0, 2.6f, 0}, {0.45f, 0.45f, 0.45f}, kGem, {45, 0, 45});
             for (float x : {-1.0f, 1.0f})
                 k.Part("Shard", M::Box, {0.7f * x, 1.2f, 0}, {0.3f, 0.55f, 0.3f}, kGem,
                        {0, 45, 20 * x});
             // Assigned after BonecaBody so that this value stands: the height has to take in the
             // diamond centred at 2.6.
             k.top = 2.95f;
         }},
    };
    return figures;
}

}  // namespace content
