// A meme's look, built from primitives under the template's root: a body of its own kind
// (log, doll, fridge, shark, planet, ...), legs on hip pivots for the leg swing, and the
// trim of its rank: a band from Rare on, a glow from Legendary, a crown on the dearest, and a
// beam of light over the rare tiers so they stand out down the road.
#pragma once
#include "content/catalogue/meme_kind.hpp"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {

struct MemeFigure {
    // The hip pivots the leg swing turns.
    engine::Transform* leftHip = nullptr;
    engine::Transform* rightHip = nullptr;
    // Height of the figure's top above the feet, for the label.
    float top = 0;
};

MemeFigure BuildMemeFigure(engine::World& world, const MemeKind& kind, engine::Transform& root);

// The colour a rank's label and trim are shown in.
engine::Color RankColor(const std::string& rank);

}  // namespace content
