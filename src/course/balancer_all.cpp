// The spinner's late step, in the object's own frame.
#include "course/balancer_all.hpp"

#include "engine/scene/transform.hpp"

namespace game {

void BalancerAll::LateUpdate() {
    transform().Rotate({px, py, pz}, engine::Space::Self);
}

}  // namespace game
