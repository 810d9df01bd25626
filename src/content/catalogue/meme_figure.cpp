/*
 * Builds a meme's look under a template root and hands its moving parts to the pose component.
 * BuildMemeFigure makes a scaled frame, picks a builder by the kind's name and lets it add parts
 * through FigureKit, then Trim decorates by rank, crown and tier. Builders leave their results in
 * the kit (hips, top, crownAt), which Trim and the final wiring read, so the builder has to run
 * first.
 */
#include "content/catalogue/meme_figure.hpp"

#include <cmath>
#include <map>

#include "content/catalogue/meme_figure_kit.hpp"
#include "content/catalogue/meme_figure_pose.hpp"
#include "content/kit/shapes.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vec3;
using engine::World;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPupil{0.08f, 0.08f, 0.1f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.15f, 1};
constexpr Color kRainbow[] = {
    {0.95f, 0.25f, 0.25f, 1}, {1.0f, 0.8f, 0.2f, 1}, {0.3f, 0.85f, 0.4f, 1}, {0.3f, 0.5f, 1.0f, 1}};

// Trim adds each rank ornament from its threshold up, so Legendary (3) gets gem, sparkles and
// glow. A rank not listed is 0 and gets none of these; crown and beam do not depend on the level.
int RankLevel(const std::string& rank) {
    static const std::map<std::string, int> levels = {
        {"Rare", 1}, {"Epic", 2}, {"Legendary", 3}, {"Mythic", 4}, {"Secret", 5}, {"Festival", 4}};
    auto it = levels.find(rank);
    return it == levels.end() ? 0 : it->second;
}

Color SeeThrough(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// A kind with no figure of its own: a round creature in its colours.
void Plain(FigureKit& k) {
    k.Part("Belly", PrimitiveMesh::Capsule, {0, 1.15f, 0}, {0.8f, 0.55f, 0.8f}, k.kind.body);
    k.Eyes({0, 1.4f, 0.36f}, 0.34f, 0.22f);
    k.Part("Mouth", PrimitiveMesh::Box, {0, 1.17f, 0.39f}, {0.26f, 0.05f, 0.05f}, k.kind.accent);
    k.Legs(0.6f, 0.4f, 0.6f, 0.2f, k.kind.accent, k.kind.accent);
    k.top = 1.7f;
}

// Richer ranks wear more: a gem over the head, sparkles, a glow around the body, a crown, and
// for the rare tiers a beam of light and a ring on the ground.
void Trim(FigureKit& k) {
    int level = RankLevel(k.kind.rank);
    Color rank = RankColor(k.kind.rank);
    if (k.kind.crown) {
        Vec3 c = k.crownAt.value_or(Vec3{0, k.top, 0});
        k.Part("Crown", PrimitiveMesh::Cylinder, c + Vec3{0, 0.06f, 0}, {0.42f, 0.07f, 0.42f},
               kGold);
        for (int i = 0; i < 5; ++i) {
            // 1.2566 is a fifth of a full turn in radians, the same step as the 72 degrees in the
            // rotation below, so each tip turns with its place on the circle. Both must change
            // together with the count of 5.
            float a = static_cast<float>(i) * 1.2566f;
            k.Part("CrownTip", PrimitiveMesh::Box,
                   c + Vec3{0.17f * std::sin(a), 0.2f, 0.17f * std::cos(a)}, {0.08f, 0.14f, 0.08f},
                   kGold, {0, static_cast<float>(i) * 72 + 45, 45});
        }
        k.Part("CrownGem", PrimitiveMesh::Sphere, c + Vec3{0, 0.08f, 0.21f}, {0.1f, 0.1f, 0.06f},
               rank);
    }
    if (level >= 1)
        k.Part("RankGem", PrimitiveMesh::Box, {0, k.top + (k.kind.crown ? 0.55f : 0.3f), 0},
               {0.16f, 0.16f, 0.16f}, rank, {45, 0, 45});
    if (level >= 2)
        for (float x : {-1.0f, 1.0f})
            k.Part("Sparkle", PrimitiveMesh::Sphere, {0.62f * x, k.top * 0.8f, 0.1f},
                   {0.09f, 0.09f, 0.09f}, SeeThrough(kWhite, 0.85f));
    if (level >= 3)
        k.Part("Glow", PrimitiveMesh::Sphere, {0, k.top * 0.55f, 0}, {1.7f, k.top * 1.15f, 1.7f},
               SeeThrough(rank, 0.18f));
    bool prize = k.kind.tier != MemeTier::Common;
    if (prize) {
        k.Part("Beam", PrimitiveMesh::Cylinder, {0, k.top + 2.3f, 0}, {0.22f, 2, 0.22f},
               SeeThrough(rank, 0.45f));
        k.Part("FloorRing", PrimitiveMesh::Cylinder, {0, 0.02f, 0}, {2.2f, 0.01f, 2.2f},
               SeeThrough(rank, 0.35f));
    }
}

}  // namespace

// Ranks are matched by exact spelling and others fall through to light grey. A new rank needs an
// entry here and in RankLevel.
Color RankColor(const std::string& rank) {
    if (rank == "Rare") return {0.35f, 0.65f, 1, 1};
    if (rank == "Epic") return {0.75f, 0.4f, 1, 1};
    if (rank == "Legendary") return {1, 0.7f, 0.2f, 1};
    if (rank == "Mythic") return {1, 0.35f, 0.35f, 1};
    if (rank == "Secret") return {0.2f, 1, 0.9f, 1};
    if (rank == "Festival") return {1, 0.45f, 0.85f, 1};
    return {0.85f, 0.85f, 0.85f, 1};
}

GameObject& FigureKit::Part(const char* name, PrimitiveMesh mesh, Vec3 at, Vec3 size, Color color,
                            Vec3 euler, Transform* parent) {
    GameObject& go = Shape(world, name, mesh, parent ? parent : &frame, at, size, color);
    if (euler.x != 0 || euler.y != 0 || euler.z != 0) go.transform().SetLocalEulerAngles(euler);
    return go;
}

void FigureKit::Eyes(Vec3 centre, float apart, float size, Transform* parent) {
    for (float side : {-0.5f, 0.5f}) {
        GameObject& eye = Part("Eye", PrimitiveMesh::Sphere, centre + Vec3{side * apart, 0, 0},
                               {size, size, size * 0.6f}, kWhite, {}, parent);
        // Placed in the eye's own scaled space: for an eye of size 0.22 the pupil is 0.11 wide and
        // sits 0.4 * 0.132 = 0.053 in front of the eye's centre.
        Part("Pupil", PrimitiveMesh::Sphere, {0, 0, 0.4f}, {0.5f, 0.5f, 0.5f}, kPupil, {},
             &eye.transform());
    }
}

void FigureKit::Legs(float hipHeight, float apart, float length, float thickness, Color color,
                     Color foot) {
    for (float side : {-0.5f, 0.5f}) {
        // The thigh has to stay the hip's first child, because BuildMemeFigure fetches it with
        // GetChild(0).
        GameObject& hip =
            Pivot(world, side < 0 ? "LeftLeg" : "RightLeg", &frame, {side * apart, hipHeight, 0});
        // The knee-less thigh: the sitting pose turns it, the leg swing turns the hip.
        GameObject& thigh = Pivot(world, "Thigh", &hip.transform(), {});
        Part("Shin", PrimitiveMesh::Box, {0, -length / 2, 0}, {thickness, length, thickness * 1.1f},
             color, {}, &thigh.transform());
        // The foot is 0.1 tall and centred 0.05 above the leg's end, so the sole is at hipHeight -
        // length: on the ground when the two are equal.
        Part("Foot", PrimitiveMesh::Box, {0, -length + 0.05f, 0.06f},
             {thickness * 1.3f, 0.1f, thickness * 1.8f}, foot, {}, &thigh.transform());
        (side < 0 ? leftHip : rightHip) = &hip.transform();
    }
}

void FigureKit::Rainbow(float height, float radius) {
    constexpr int kSegments = 7;
    for (int band = 0; band < 4; ++band) {
        // Bands step inward by their own thickness, 0.13, so they touch: radius 1.05 gives 1.05,
        // 0.92, 0.79 and 0.66.
        float r = radius - 0.13f * static_cast<float>(band);
        // A seventh of the half circle plus 15 percent, so that the straight boxes overlap at the
        // joints: about 0.54 at radius 1.05.
        float length = 3.1416f * r / kSegments * 1.15f;
        for (int i = 0; i < kSegments; ++i) {
            // The half step aims at each segment's middle: i = 3 gives a quarter turn, the top of
            // the arc, where the box is turned 180 degrees and lies flat.
            float a = 3.1416f * (static_cast<float>(i) + 0.5f) / kSegments;
            Part("Rainbow", PrimitiveMesh::Box, {r * std::cos(a), height + r * std::sin(a), -0.5f},
                 {length, 0.13f, 0.08f}, kRainbow[band], {0, 0, a * 57.2958f + 90});
        }
    }
}

MemeFigure BuildMemeFigure(World& world, const MemeKind& kind, Transform& root) {
    GameObject& frame = Pivot(world, "Figure", &root, {});
    frame.transform().SetLocalScale({kind.size, kind.size, kind.size});
    FigureKit kit{world, kind, frame.transform()};
    FigureBuilder build = Plain;
    // The search does not stop at a match, so for a name in both lists the prize figure wins. With
    // no match Plain stays.
    for (const auto* list : {&RoadFigures(), &PrizeFigures()})
        for (const NamedFigure& f : *list)
            if (kind.name == f.name) build = f.build;
    build(kit);
    Trim(kit);

    auto& contact = root.gameObject().AddComponent<engine::ContactShadow>();
    contact.radius = 0.6f * kind.size;
    auto& pose = root.gameObject().AddComponent<MemeFigurePose>();
    pose.frame = &frame.transform();
    pose.contact = &contact;
    pose.leftHip = kit.leftHip;
    pose.rightHip = kit.rightHip;
    for (Transform* hip : {kit.leftHip, kit.rightHip})
        if (hip) pose.thighs.emplace_back(*hip->GetChild(0));
    pose.height = kit.top * kind.size;
    // 85 percent of the hip's height, with the size multiplied in because the hip's position is in
    // the frame's units: hips at 0.6 on a kind of size 2 give 1.02. A figure without legs does not
    // sink.
    pose.sitDrop = kit.leftHip ? kit.leftHip->localPosition().y * kind.size * 0.85f : 0;
    return {kit.leftHip, kit.rightHip, kit.top * kind.size};
}

}  // namespace content
