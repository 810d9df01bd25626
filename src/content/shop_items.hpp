// The shop's 22 hand-held items in the shop's numbering (item n is save key n): what each one
// is called, does, costs and looks like. The character holds them, the shop sells them, and the
// rebirth panel shows the two that the next rebirth opens.
#pragma once
#include <string>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {
class World;
}

namespace content {

struct ShopItem {
    // The save key, from the shop's fixed list.
    const char* key;
    const char* label;
    // As the character's hand operations read it: bat, speed, jump, both.
    int type;
    float price;
    engine::Color color;
    // Knockback force of a weapon's hit.
    float strength;
};

const std::vector<ShopItem>& ShopItems();

// The sprite of item `index`, registered by RegisterItemSprites.
std::string ItemSprite(int index);
void RegisterItemSprites(engine::World& world);

}  // namespace content
