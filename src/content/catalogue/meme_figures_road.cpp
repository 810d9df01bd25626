// The figures of the memes a first start meets on the road, each read from its name.
#include <cmath>

#include "content/catalogue/meme_figure_kit.hpp"

namespace content {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec3;
using M = PrimitiveMesh;

namespace {

// These colours stay the same whatever the kind; a kind's own body and accent colours come in
// through k.kind.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDark{0.12f, 0.1f, 0.1f, 1};
constexpr Color kLeaf{0.25f, 0.65f, 0.25f, 1};
constexpr Color kCheek{1.0f, 0.55f, 0.6f, 1};
constexpr Color kIce{0.8f, 0.95f, 1.0f, 1};

// Three balls stacked like a tower, with feelers on top.
void TripiTropa(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Low", M::Sphere, {0, 1.0f, 0}, {0.95f, 0.9f, 0.95f}, b);
    k.Part("Mid", M::Sphere, {0, 1.62f, 0}, {0.72f, 0.68f, 0.72f}, a);
    k.Part("Top", M::Sphere, {0, 2.12f, 0}, {0.52f, 0.5f, 0.52f}, b);
    k.Eyes({0, 2.16f, 0.2f}, 0.2f, 0.16f);
    // One signed value drives both sides: 0.12 puts the feeler at x 0.18 with a tilt of -18
    // degrees about z, which leans its top outward, and -0.12 gives the mirror image.
    for (float x : {-0.12f, 0.12f}) {
        k.Part("Feeler", M::Cylinder, {x * 1.5f, 2.5f, 0}, {0.04f, 0.18f, 0.04f}, kDark,
               {0, 0, x * -150});
        k.Part("FeelerTip", M::Sphere, {x * 3.2f, 2.68f, 0}, {0.12f, 0.12f, 0.12f}, a);
    }
    // Here x is a bare sign that mirrors the offset and the tilt together. A positive turn about z
    // tips the upper end toward -x, so the arm on the +x side leans in at the top and points away
    // from the body below.
    for (float x : {-1.0f, 1.0f})
        k.Part("Arm", M::Capsule, {0.46f * x, 1.62f, 0}, {0.14f, 0.22f, 0.14f}, b, {0, 0, 50 * x});
    k.Legs(0.6f, 0.36f, 0.6f, 0.16f, a, b);
    k.top = 2.75f;
    k.crownAt = Vec3{0, 2.36f, 0};
}

// A round fur ball in a scarf and ear muffs, icicles on its head.
void Brr(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Fur", M::Sphere, {0, 1.25f, 0}, {1.4f, 1.35f, 1.3f}, b);
    k.Part("Scarf", M::Cylinder, {0, 0.92f, 0}, {1.3f, 0.09f, 1.2f}, a);
    k.Part("ScarfEnd", M::Box, {0.35f, 0.65f, 0.58f}, {0.22f, 0.45f, 0.06f}, a, {0, 0, -10});
    for (float x : {-1.0f, 1.0f})
        k.Part("Muff", M::Sphere, {0.68f * x, 1.5f, 0}, {0.3f, 0.36f, 0.36f}, a);
    k.Part("Band", M::Box, {0, 1.9f, 0}, {1.3f, 0.06f, 0.12f}, a);
    // The x of an icicle also sets its tilt: -0.3, 0 and 0.3 become -12, 0 and 12 degrees. The 45
    // about y turns an edge of the square bar to the front.
    for (float x : {-0.3f, 0.0f, 0.3f})
        k.Part("Icicle", M::Box, {x, 2.05f, 0}, {0.1f, 0.32f, 0.1f}, kIce, {0, 45, x * 40});
    k.Eyes({0, 1.45f, 0.6f}, 0.36f, 0.24f);
    k.Part("Teeth", M::Box, {0, 1.12f, 0.62f}, {0.3f, 0.08f, 0.05f}, kWhite);
    k.Legs(0.55f, 0.5f, 0.55f, 0.18f, b, a);
    k.top = 2.2f;
    k.crownAt = Vec3{0, 1.95f, 0};
}

// A grouper fish walking upright on its fins turned legs: long body, fan tail, big lips.
void Trulimero(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    // The figure faces +z, so the fish's length is its z scale, 1.55, against 0.75 across; lips
    // and tail go at the two ends of that axis.
    k.Part("Fish", M::Sphere, {0, 1.2f, 0.05f}, {0.75f, 0.85f, 1.55f}, b);
    k.Part("Belly", M::Sphere, {0, 1.05f, 0.1f}, {0.62f, 0.55f, 1.3f}, a);
    k.Part("Lips", M::Sphere, {0, 1.15f, 0.8f}, {0.4f, 0.22f, 0.2f}, kCheek);
    k.Part("Tail", M::Box, {0, 1.25f, -0.95f}, {0.06f, 0.8f, 0.45f}, b, {25, 0, 0});
    k.Part("Dorsal", M::Box, {0, 1.7f, -0.1f}, {0.05f, 0.3f, 0.8f}, a, {-10, 0, 0});
    for (float x : {-1.0f, 1.0f})
        k.Part("Fin", M::Box, {0.4f * x, 1.05f, 0.2f}, {0.3f, 0.05f, 0.3f}, a, {0, 0, -30 * x});
    k.Eyes({0, 1.42f, 0.56f}, 0.5f, 0.22f);
    k.Legs(0.6f, 0.34f, 0.6f, 0.15f, a, a);
    k.top = 1.85f;
}

// A ripe banana bent like a moon, a chimp's face peeking out of its peel.
void ChimpBanan(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    // Five pieces follow an arc of radius 0.75 around (-0.55, 1.45), with t running from -0.9 to
    // 0.9 radians. The middle one, t = 0, lands at (0.2, 1.45), where the face is centred too, so
    // moving the arc means moving the face parts with it.
    for (int i = 0; i < 5; ++i) {
        float t = -0.9f + 0.45f * static_cast<float>(i);
        Vec3 at{-0.55f + 0.75f * std::cos(t), 1.45f + 0.75f * std::sin(t), 0};
        // 57.3 turns radians into degrees, so a piece lies along the arc: the last, t = 0.9, is at
        // about (-0.08, 2.04) and turned by about 52 degrees.
        k.Part("Peel", M::Capsule, at, {0.5f, 0.26f, 0.5f}, b, {0, 0, t * 57.3f});
    }
    k.Part("Stem", M::Cylinder, {-0.3f, 2.25f, 0}, {0.12f, 0.1f, 0.12f}, a, {0, 0, 40});
    k.Part("Face", M::Sphere, {0.2f, 1.45f, 0.2f}, {0.46f, 0.5f, 0.2f}, a);
    k.Part("Muzzle", M::Sphere, {0.22f, 1.33f, 0.3f}, {0.3f, 0.2f, 0.12f}, {0.85f, 0.7f, 0.5f, 1});
    for (float x : {-0.05f, 0.45f})
        k.Part("Ear", M::Sphere, {x, 1.55f, 0.1f}, {0.16f, 0.2f, 0.08f}, a);
    k.Eyes({0.2f, 1.55f, 0.3f}, 0.18f, 0.12f);
    k.Legs(0.6f, 0.3f, 0.6f, 0.15f, a, a);
    k.top = 2.3f;
    k.crownAt = Vec3{-0.1f, 2.2f, 0};
}

// A low, wide blob with one huge eye on a stalk.
void Glorbo(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Blob", M::Sphere, {0, 0.95f, 0}, {1.7f, 0.95f, 1.3f}, b);
    for (float x : {-0.5f, 0.15f, 0.55f})
        k.Part("Spot", M::Sphere, {x, 1.1f + 0.1f * x, 0.5f}, {0.2f, 0.2f, 0.12f}, a);
    k.Part("Stalk", M::Cylinder, {0, 1.55f, 0}, {0.12f, 0.25f, 0.12f}, b);
    // The single eye is made of plain parts instead of k.Eyes; the pupil sits 0.22 further forward
    // so that it shows on the white ball.
    k.Part("BigEye", M::Sphere, {0, 1.95f, 0}, {0.55f, 0.55f, 0.55f}, kWhite);
    k.Part("BigPupil", M::Sphere, {0, 1.95f, 0.22f}, {0.26f, 0.26f, 0.16f}, kDark);
    k.Part("Grin", M::Box, {0, 0.85f, 0.63f}, {0.7f, 0.08f, 0.06f}, kDark);
    for (float x : {-1.0f, 1.0f})
        k.Part("Arm", M::Capsule, {0.95f * x, 0.9f, 0}, {0.18f, 0.25f, 0.18f}, b, {0, 0, 60 * x});
    k.Legs(0.5f, 0.6f, 0.5f, 0.2f, b, a);
    k.top = 2.25f;
}

// A dancer on her toes: tutu, bun, arms curved up over her head.
void Ballerina(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Bodice", M::Capsule, {0, 1.35f, 0}, {0.38f, 0.35f, 0.32f}, b);
    k.Part("Tutu", M::Cylinder, {0, 1.08f, 0}, {1.35f, 0.05f, 1.35f}, b);
    k.Part("TutuTop", M::Cylinder, {0, 1.15f, 0}, {1.0f, 0.05f, 1.0f}, kWhite);
    k.Part("Head", M::Sphere, {0, 1.92f, 0}, {0.42f, 0.44f, 0.42f}, {0.98f, 0.82f, 0.7f, 1});
    k.Part("Hair", M::Sphere, {0, 1.98f, -0.04f}, {0.45f, 0.42f, 0.44f}, a);
    k.Part("Bun", M::Sphere, {0, 2.2f, -0.05f}, {0.22f, 0.2f, 0.22f}, a);
    k.Eyes({0, 1.94f, 0.18f}, 0.16f, 0.1f);
    for (float x : {-1.0f, 1.0f}) {
        // Turned 28 degrees inward from x 0.26, the arms end near x 0.1 and y 2.36, where the
        // hands are; a new angle or length has to move the hands as well.
        k.Part("Arm", M::Capsule, {0.26f * x, 2.05f, 0}, {0.1f, 0.35f, 0.1f}, b, {0, 0, 28 * x});
        k.Part("Hand", M::Sphere, {0.08f * x, 2.4f, 0}, {0.11f, 0.11f, 0.11f},
               {0.98f, 0.82f, 0.7f, 1});
    }
    k.Legs(1.0f, 0.18f, 1.0f, 0.11f, {0.98f, 0.85f, 0.85f, 1}, b);
    k.top = 2.5f;
    k.crownAt = Vec3{0, 2.12f, 0};
}

// A fridge on legs: two doors, handles, magnets and a face on the freezer.
void Frigo(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    // The box spans 1.38 plus and minus half of 1.55, about 0.6 to 2.16, and its front face lies
    // at z 0.4. k.top and the z of the seam, handles, magnets and eyes follow from these sizes.
    k.Part("Cabinet", M::Box, {0, 1.38f, 0}, {0.95f, 1.55f, 0.8f}, b);
    k.Part("Seam", M::Box, {0, 1.7f, 0.4f}, {0.93f, 0.03f, 0.03f}, {0.5f, 0.55f, 0.6f, 1});
    k.Part("Handle", M::Box, {0.36f, 1.95f, 0.43f}, {0.05f, 0.3f, 0.06f}, a);
    k.Part("Handle", M::Box, {0.36f, 1.3f, 0.43f}, {0.05f, 0.5f, 0.06f}, a);
    k.Part("Magnet", M::Box, {-0.2f, 1.35f, 0.41f}, {0.14f, 0.14f, 0.03f}, {0.95f, 0.3f, 0.3f, 1});
    k.Part("Magnet", M::Sphere, {0.05f, 1.1f, 0.41f}, {0.14f, 0.14f, 0.04f}, {0.3f, 0.5f, 1, 1});
    k.Eyes({-0.05f, 1.95f, 0.4f}, 0.34f, 0.2f);
    for (float x : {-1.0f, 1.0f})
        k.Part("Arm", M::Box, {0.55f * x, 1.3f, 0}, {0.1f, 0.5f, 0.1f}, a, {0, 0, 20 * x});
    k.Legs(0.6f, 0.5f, 0.6f, 0.14f, a, a);
    k.top = 2.16f;
}

// A pineapple with an orangutan's long arms, its leafy crown fanning up.
void OrangAnanas(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    k.Part("Fruit", M::Sphere, {0, 1.25f, 0}, {0.95f, 1.25f, 0.9f}, b);
    for (float y : {0.95f, 1.3f, 1.65f})
        k.Part("Scale", M::Box, {0, y, 0.44f}, {0.55f, 0.05f, 0.04f}, a, {0, 0, 25});
    // For i = 2 the leaf stands at x 0.24 and turns by -48 degrees, top toward +x; the minus sign
    // makes the leaves lean outward instead of crossing.
    for (int i = -2; i <= 2; ++i) {
        float tilt = static_cast<float>(i) * 24;
        k.Part("Leaf", M::Box, {0.12f * static_cast<float>(i), 2.15f, 0}, {0.12f, 0.7f, 0.06f},
               kLeaf, {0, 0, -tilt});
    }
    k.Part("Face", M::Sphere, {0, 1.45f, 0.36f}, {0.5f, 0.4f, 0.2f}, {0.55f, 0.35f, 0.2f, 1});
    k.Eyes({0, 1.5f, 0.44f}, 0.2f, 0.12f);
    for (float x : {-1.0f, 1.0f}) {
        // The arm's lower end falls at about 0.68 + 0.65 * sin 14° = 0.84 across and 1.0 - 0.65 *
        // cos 14° = 0.37 up, which is where the palm goes.
        k.Part("LongArm", M::Capsule, {0.68f * x, 1.0f, 0}, {0.18f, 0.65f, 0.18f}, b,
               {0, 0, 14 * x});
        k.Part("Palm", M::Sphere, {0.84f * x, 0.36f, 0}, {0.22f, 0.16f, 0.22f}, a);
    }
    k.Legs(0.55f, 0.38f, 0.55f, 0.17f, b, a);
    k.top = 2.5f;
    k.crownAt = Vec3{0, 1.9f, 0};
}

// A dolphin swimming through the air on two legs, a banana riding its back.
void BananDolphin(FigureKit& k) {
    Color b = k.kind.body, a = k.kind.accent;
    // A capsule is long along y, so 90 degrees about x lays it along z: the 0.95 sets the body's
    // length, not its height. Belly and snout are laid down the same way.
    k.Part("Dolphin", M::Capsule, {0, 1.2f, 0}, {0.7f, 0.95f, 0.62f}, b, {90, 0, 0});
    k.Part("Belly", M::Capsule, {0, 1.08f, 0.05f}, {0.5f, 0.75f, 0.45f}, kWhite, {90, 0, 0});
    k.Part("Snout", M::Capsule, {0, 1.12f, 1.05f}, {0.2f, 0.22f, 0.2f}, b, {90, 0, 0});
    k.Part("Fin", M::Box, {0, 1.62f, -0.15f}, {0.06f, 0.42f, 0.3f}, b, {-35, 0, 0});
    k.Part("Flukes", M::Box, {0, 1.35f, -1.05f}, {0.95f, 0.06f, 0.32f}, b, {-20, 0, 0});
    for (float x : {-1.0f, 1.0f})
        k.Part("Flipper", M::Box, {0.4f * x, 1.0f, 0.3f}, {0.35f, 0.05f, 0.2f}, b, {0, 0, -35 * x});
    // Two capsules make one bent banana: 60 and 110 degrees lie on either side of the level 90, so
    // they slope in opposite directions along the back.
    k.Part("Banana", M::Capsule, {0.02f, 1.62f, 0.45f}, {0.2f, 0.38f, 0.2f}, a, {60, 0, 0});
    k.Part("Banana", M::Capsule, {0.02f, 1.72f, -0.2f}, {0.2f, 0.3f, 0.2f}, a, {110, 0, 0});
    k.Eyes({0, 1.35f, 0.75f}, 0.48f, 0.14f);
    k.Legs(0.6f, 0.34f, 0.6f, 0.15f, b, a);
    k.top = 1.95f;
}

}  // namespace

// A log of wood with a face, holding its bat.
void TungBody(FigureKit& k, Color wood, Color bat, bool batRaised) {
    // The log reaches from 1.3 by its y scale 0.72 up to 2.02, the height of the rings, with the
    // crown point just above; these values move together. The colours are arguments, so a caller
    // need not use the kind's own.
    k.Part("Log", M::Cylinder, {0, 1.3f, 0}, {0.62f, 0.72f, 0.62f}, wood);
    k.Part("Rings", M::Cylinder, {0, 2.02f, 0}, {0.5f, 0.02f, 0.5f}, {0.9f, 0.75f, 0.5f, 1});
    k.Eyes({0, 1.7f, 0.28f}, 0.24f, 0.18f);
    for (float x : {-1.0f, 1.0f})
        k.Part("Brow", M::Box, {0.12f * x, 1.84f, 0.3f}, {0.16f, 0.04f, 0.04f}, kDark,
               {0, 0, -15 * x});
    k.Part("Mouth", M::Box, {0, 1.45f, 0.31f}, {0.22f, 0.05f, 0.04f}, kDark);
    k.Part("Arm", M::Capsule, {-0.4f, 1.25f, 0}, {0.12f, 0.28f, 0.12f}, wood, {0, 0, -15});
    // Both poses add an arm, a bat and its round end, and the end follows from the bat's tilt:
    // raised, it is near 0.55 + 0.5 * sin 10° = 0.64 across and 2.45 + 0.5 * cos 10° = 2.94 up.
    if (batRaised) {
        k.Part("Arm", M::Capsule, {0.4f, 1.8f, 0}, {0.12f, 0.3f, 0.12f}, wood, {0, 0, 20});
        k.Part("Bat", M::Cylinder, {0.55f, 2.45f, 0}, {0.13f, 0.5f, 0.13f}, bat, {0, 0, -10});
        k.Part("BatEnd", M::Sphere, {0.62f, 2.92f, 0}, {0.2f, 0.2f, 0.2f}, bat);
    } else {
        // Resting on its shoulder, leaning out.
        k.Part("Arm", M::Capsule, {0.42f, 1.25f, 0}, {0.12f, 0.28f, 0.12f}, wood, {0, 0, 30});
        k.Part("Bat", M::Cylinder, {0.72f, 1.6f, 0.05f}, {0.13f, 0.5f, 0.13f}, bat, {0, 0, -35});
        k.Part("BatEnd", M::Sphere, {0.98f, 1.98f, 0.05f}, {0.2f, 0.2f, 0.2f}, bat);
    }
    k.Legs(0.6f, 0.3f, 0.6f, 0.16f, bat, kDark);
    // A raised bat lifts the figure's top by a whole unit, while the crown stays on the log in
    // both poses.
    k.top = batRaised ? 3.05f : 2.05f;
    k.crownAt = Vec3{0, 2.03f, 0};
}

// A doll: tiered dress, a big round head with pigtails and rosy cheeks.
void BonecaBody(FigureKit& k, Color dress, Color hair) {
    float w = 1.15f;
    // The tiers are 1.15, 0.9 and 0.65 wide at heights 0.72, 0.92 and 1.12. The 0.2 step is twice
    // the y scale 0.1, which keeps them touching.
    for (int i = 0; i < 3; ++i) {
        float f = static_cast<float>(i);
        k.Part("Dress", M::Cylinder, {0, 0.72f + 0.2f * f, 0}, {w - 0.25f * f, 0.1f, w - 0.25f * f},
               dress);
    }
    k.Part("Bodice", M::Box, {0, 1.28f, 0}, {0.42f, 0.35f, 0.3f}, dress);
    k.Part("Head", M::Sphere, {0, 1.8f, 0}, {0.82f, 0.8f, 0.78f}, {0.98f, 0.85f, 0.75f, 1});
    k.Part("Fringe", M::Sphere, {0, 1.98f, -0.04f}, {0.86f, 0.5f, 0.82f}, hair);
    for (float x : {-1.0f, 1.0f}) {
        k.Part("Pigtail", M::Sphere, {0.5f * x, 1.85f, -0.05f}, {0.32f, 0.36f, 0.32f}, hair);
        k.Part("Cheek", M::Sphere, {0.22f * x, 1.68f, 0.34f}, {0.13f, 0.08f, 0.05f}, kCheek);
    }
    k.Eyes({0, 1.8f, 0.34f}, 0.26f, 0.17f);
    k.Legs(0.62f, 0.26f, 0.62f, 0.12f, kWhite, hair);
    k.top = 2.22f;
    k.crownAt = Vec3{0, 2.18f, 0};
}

// The static list is built on the first call and handed out by reference, so callers share one
// copy. Most figures fit the table directly as functions of a FigureKit; Tung and Boneca need
// lambdas to pass in the kind's colours, and Tung also the lowered bat.
const std::vector<NamedFigure>& RoadFigures() {
    static const std::vector<NamedFigure> figures = {
        {"Tung", [](FigureKit& k) { TungBody(k, k.kind.body, k.kind.accent, false); }},
        {"TripiTropa", TripiTropa},
        {"Boneca", [](FigureKit& k) { BonecaBody(k, k.kind.body, k.kind.accent); }},
        {"Brr", Brr},
        {"Trulimero", Trulimero},
        {"ChimpBanan", ChimpBanan},
        {"Glorbo", Glorbo},
        {"Ballerina", Ballerina},
        {"Frigo", Frigo},
        {"OrangAnanas", OrangAnanas},
        {"BananDolphin", BananDolphin},
    };
    return figures;
}

}  // namespace content
