// What every meme figure is built with: parts in the figure's unit frame (feet at 0, facing +z,
// about 2 m tall at size 1), eyes, legs on swinging hips, and the rainbow arc of festival kinds.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/catalogue/meme_kind.hpp"
#include "engine/core/vec.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

struct FigureKit {
    engine::World& world;
    const MemeKind& kind;
    // Scaled by the kind's size; every part hangs under it unless given another parent.
    engine::Transform& frame;
    engine::Transform* leftHip = nullptr;
    engine::Transform* rightHip = nullptr;
    float top = 2;
    // Where a crown sits, when the kind wears one; the top of the head unless a body says so.
    std::optional<engine::Vec3> crownAt;

    engine::GameObject& Part(const char* name, engine::PrimitiveMesh mesh, engine::Vec3 at,
                             engine::Vec3 size, engine::Color color, engine::Vec3 euler = {},
                             engine::Transform* parent = nullptr);
    // Two eyes looking ahead (+z), `apart` between their centres.
    void Eyes(engine::Vec3 centre, float apart, float size, engine::Transform* parent = nullptr);
    // Legs of `length` from hips at `hipHeight`, `apart` between them, with a foot each.
    void Legs(float hipHeight, float apart, float length, float thickness, engine::Color color,
              engine::Color foot);
    // An arc of rainbow bands behind the figure, `radius` out from its middle at `height`.
    void Rainbow(float height, float radius);
};

using FigureBuilder = void (*)(FigureKit&);

struct NamedFigure {
    const char* name;
    FigureBuilder build;
};

// The cheaper memes' figures, and the dear and prize ones'.
const std::vector<NamedFigure>& RoadFigures();
const std::vector<NamedFigure>& PrizeFigures();

// The shapes a few kinds share with their own rainbow or golden variants.
// The golden one holds its bat up high.
void TungBody(FigureKit& k, engine::Color wood, engine::Color bat, bool batRaised);
void BonecaBody(FigureKit& k, engine::Color dress, engine::Color hair);
void SharkBody(FigureKit& k, engine::Color skin, engine::Color belly);

}  // namespace content
