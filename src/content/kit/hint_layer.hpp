// The look of the first-run hints, shared by the levels that tell them: a layer over a HUD
// canvas with the text box, its "tap to close" line and the frame drawn round a target.
#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class FirstRunHints;
}

namespace content {

// Waits hidden while a child of `panels` takes the screen.
game::FirstRunHints& BuildHintLayer(engine::World& world, engine::Transform& canvas,
                                    engine::Transform* panels);

}  // namespace content
