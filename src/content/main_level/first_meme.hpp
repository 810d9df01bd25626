// A new game's first meme: an affordable one, sent down the road on the player's side a little
// ahead of the player's house, with the road still empty around it, so that the first purchase
// is a short walk away.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/template.hpp"

namespace engine {
class Transform;
}

namespace content {

class FirstMeme : public engine::Behaviour {
  public:
    engine::Template meme;
    // Its heading, and the line it walks along.
    engine::Ref<engine::Transform> road;
    engine::Ref<engine::Transform> playerHouse;
    // Across the road from its middle toward the player's house.
    float lane = 2.0f;
    // How far before the house it starts.
    float lead = 14.0f;

    // Runs after the houses have been dealt, so the house stands where it will stay.
    void Start() override;
};

}  // namespace content
