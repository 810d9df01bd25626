// Sprites by name: the game's pictures are coloured icons (a shape and a colour), registered
// by the content and looked up by the UI drawing through the name an image carries.
#pragma once
#include <map>
#include <string>

#include "engine/core/color.hpp"

namespace engine {

class World;

enum class SpriteShape { Square, Circle, Diamond, Triangle, Star, Heart };

struct Sprite {
    std::string name;
    Color color = Color::White();
    SpriteShape shape = SpriteShape::Square;
};

class SpriteRegistry {
public:
    explicit SpriteRegistry(World&) {}

    // Replaces a sprite registered under the same name.
    const Sprite& Register(Sprite sprite);
    // Null when no sprite has that name.
    const Sprite* Find(const std::string& name) const;
    size_t size() const { return sprites_.size(); }

private:
    std::map<std::string, Sprite> sprites_;
};

}  // namespace engine
