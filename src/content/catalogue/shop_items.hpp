// The shop's 22 hand-held items in the shop's numbering (item n is save key n): what each one
// is called, does, costs and looks like. The character holds them, the shop sells them, and the
// rebirth panel shows the two that the next rebirth opens. Places open two per rebirth; each pair
// costs about what a player earns by then.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {
class World;
}

namespace content {

struct ShopItem {
    // The save key, from the shop's fixed list.
    std::string key;
    std::string label;
    // As the character's hand operations read it: bat, speed, jump, both.
    int type;
    float price;
    engine::Color color;
    // Knockback force of a weapon's hit.
    float strength;
};

inline constexpr const char* kShopItemsFile = "shop_items.json";

// The keys must be the shop's fixed list, in its order, since saves store items by number.
std::vector<ShopItem> ReadShopItems(std::string_view file, std::string_view text);
const std::vector<ShopItem>& ShopItems();

// The sprite of item `index`, registered by RegisterItemSprites.
std::string ItemSprite(int index);
void RegisterItemSprites(engine::World& world);

}  // namespace content
