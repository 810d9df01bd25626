/*
 * Keeps sprites in a std::map, whose entries stay put, so returned references survive later
 * additions, and registering a name again changes its sprite in place.
 */
#include "engine/render/sprite_registry.hpp"

namespace engine {

const Sprite& SpriteRegistry::Register(Sprite sprite) {
    std::string name = sprite.name;
    return sprites_[name] = std::move(sprite);
}

const Sprite* SpriteRegistry::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
