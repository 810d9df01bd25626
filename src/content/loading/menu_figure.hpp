// The character shown while the game loads: a figure with every piece of its random outfit
// (shoes, wings, masks, head skins, glasses, beard, moustaches, a duck) hidden until the
// outfit component dresses it, spinning slowly on the spot.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

engine::GameObject& BuildMenuFigure(engine::World& world);

}  // namespace content
