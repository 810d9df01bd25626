/*
 * Assembles a person from primitive shapes under one Body pivot and returns pointers to the parts
 * that other code moves or recolours. BuildFigure must run first; PoseFigure then hands those
 * pointers to a CharacterPose, which does the moving. The Figure owns nothing: its pointers refer
 * to objects in the world and last only as long as they do.
 */
#include "content/kit/figure.hpp"

#include "content/kit/character_pose.hpp"
#include "content/kit/shapes.hpp"
#include "engine/anim/animator.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::World;

namespace {

constexpr Color kEye{0.08f, 0.08f, 0.1f, 1};
constexpr Color kMouth{0.75f, 0.25f, 0.25f, 1};

// Returns the pivot, not the box. The box hangs half its height below, so its top sits at the
// joint and a turn swings it from there. A leg pivot at 0.66 with a box 0.66 tall puts the sole at
// 0.
Transform& Limb(World& world, const char* name, Transform& body, engine::Vec3 at, engine::Vec3 size,
                Color color) {
    GameObject& pivot = Pivot(world, name, &body, at);
    Shape(world, "Part", PrimitiveMesh::Box, &pivot.transform(), {0, -size.y / 2, 0}, size, color);
    return pivot.transform();
}

void Head(World& world, Transform& body, const FigureLook& look, Figure& figure) {
    GameObject& head = Shape(world, "Head", PrimitiveMesh::Sphere, &body, {0, 1.78f, 0},
                             {0.5f, 0.5f, 0.5f}, look.skin);
    // The face and hair are children of the head, so their offsets are in its local space and they
    // follow its movement.
    Transform& h = head.transform();
    for (float x : {-0.18f, 0.18f})
        Shape(world, "Eye", PrimitiveMesh::Sphere, &h, {x, 0.08f, 0.44f}, {0.14f, 0.18f, 0.1f},
              kEye);
    Shape(world, "Mouth", PrimitiveMesh::Box, &h, {0, -0.18f, 0.45f}, {0.3f, 0.06f, 0.06f}, kMouth);
    if (look.cap) {
        GameObject& cap = Shape(world, "Cap", PrimitiveMesh::Sphere, &h, {0, 0.2f, -0.02f},
                                {1.06f, 0.7f, 1.06f}, look.hair);
        Shape(world, "Peak", PrimitiveMesh::Box, &h, {0, 0.22f, 0.5f}, {0.8f, 0.08f, 0.5f},
              look.hair);
        // Only the cap's main part is reported, or the main hair in the other branch; Peak and
        // Tail have renderers of their own.
        figure.hair = cap.GetComponent<engine::MeshRenderer>();
    } else {
        // Behind the face, so the eyes stay in sight.
        GameObject& hair = Shape(world, "Hair", PrimitiveMesh::Sphere, &h, {0, 0.18f, -0.16f},
                                 {1.08f, 0.92f, 0.92f}, look.hair);
        Shape(world, "Tail", PrimitiveMesh::Capsule, &h, {0, -0.3f, -0.58f}, {0.3f, 0.45f, 0.3f},
              look.hair);
        figure.hair = hair.GetComponent<engine::MeshRenderer>();
    }
}

}  // namespace

Figure BuildFigure(World& world, const char* name, Transform* parent, const FigureLook& look) {
    Figure f;
    f.root = &world.CreateObject(name, parent);
    // Kept apart from the root because CharacterPose overwrites this pivot's local position and
    // rotation, while the root stays free for placing the figure.
    Transform& body = Pivot(world, "Body", &f.root->transform(), {}).transform();
    f.body = &body;

    GameObject& torso = world.CreateObject("Torso", &body);
    torso.transform().SetLocalPosition({0, 1.08f, 0});
    torso.transform().SetLocalScale({0.62f, 0.45f, 0.42f});
    // Built by hand, as the Figure hands out the torso as a SkinnedMeshRenderer.
    f.torso = &torso.AddComponent<engine::SkinnedMeshRenderer>(PrimitiveMesh::Capsule,
                                                               Paint(world, look.shirt));
    Head(world, body, look, f);

    f.leftArm =
        &Limb(world, "LeftArm", body, {-0.42f, 1.42f, 0}, {0.16f, 0.62f, 0.16f}, look.shirt);
    f.rightArm =
        &Limb(world, "RightArm", body, {0.42f, 1.42f, 0}, {0.16f, 0.62f, 0.16f}, look.shirt);
    f.leftLeg =
        &Limb(world, "LeftLeg", body, {-0.15f, 0.66f, 0}, {0.22f, 0.66f, 0.24f}, look.pants);
    f.rightLeg =
        &Limb(world, "RightLeg", body, {0.15f, 0.66f, 0}, {0.22f, 0.66f, 0.24f}, look.pants);
    for (Transform* arm : {f.leftArm, f.rightArm})
        Shape(world, "HandBall", PrimitiveMesh::Sphere, arm, {0, -0.66f, 0}, {0.18f, 0.18f, 0.18f},
              look.skin);
    // A child of the right arm's pivot, so whatever is attached here swings with it.
    f.hand = &Pivot(world, "Hand", f.rightArm, {0, -0.66f, 0.05f}).transform();
    f.root->AddComponent<engine::ContactShadow>().radius = 0.55f;
    return f;
}

// Call once per figure, as each call adds another component. The owner must already have its
// Animator: without one the pose does nothing. Grips stay empty for the caller to fill through the
// returned reference.
CharacterPose& PoseFigure(const Figure& figure, GameObject& animatorOwner) {
    auto& pose = figure.root->AddComponent<CharacterPose>();
    pose.animator = animatorOwner.GetComponent<engine::Animator>();
    pose.body = figure.body;
    pose.leftArm = figure.leftArm;
    pose.rightArm = figure.rightArm;
    pose.leftLeg = figure.leftLeg;
    pose.rightLeg = figure.rightLeg;
    return pose;
}

}  // namespace content
