// A person made of primitives, feet at its origin: torso, head with a face, hair or a cap,
// arms and legs on pivots that CharacterPose swings, and a hand to hold items in.
#pragma once
#include "engine/core/color.hpp"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
class World;
}  // namespace engine

namespace content {

class CharacterPose;

struct FigureLook {
    engine::Color shirt{0.2f, 0.45f, 0.9f, 1};
    engine::Color pants{0.2f, 0.2f, 0.3f, 1};
    engine::Color skin{0.98f, 0.8f, 0.65f, 1};
    engine::Color hair{0.35f, 0.2f, 0.1f, 1};
    // A cap with a peak instead of long hair.
    bool cap = true;
};

struct Figure {
    engine::GameObject* root = nullptr;
    // The pivot that bobs and tilts; everything visible hangs under it.
    engine::Transform* body = nullptr;
    engine::Transform* leftArm = nullptr;
    engine::Transform* rightArm = nullptr;
    engine::Transform* leftLeg = nullptr;
    engine::Transform* rightLeg = nullptr;
    // Held items go here, at the end of the right arm.
    engine::Transform* hand = nullptr;
    engine::SkinnedMeshRenderer* torso = nullptr;
    engine::MeshRenderer* hair = nullptr;
};

Figure BuildFigure(engine::World& world, const char* name, engine::Transform* parent,
                   const FigureLook& look);

// Poses `figure` after `animator`'s state, from a component on the figure's root.
CharacterPose& PoseFigure(const Figure& figure, engine::GameObject& animatorOwner);

}  // namespace content
