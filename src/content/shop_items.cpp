/*
 * Turns the shop's fixed list of save keys into full items, and gives each item a sprite. The word
 * that starts a key decides label, type and colour, while the position in the list decides price,
 * strength and sprite name. Reordering the keys therefore changes what items cost and how hard
 * they hit.
 */
#include "content/shop_items.hpp"

#include "economy/manager_ui.hpp"
#include "engine/render/sprite_registry.hpp"
#include "engine/scene/world.hpp"
#include "player/third_person_controller.hpp"

namespace content {

namespace {

using game::ThirdPersonController;

struct Look {
    const char* label;
    int type;
    engine::Color color;
};

// By the word in the key: what the item is.
Look LookOf(const std::string& key) {
    // rfind with position 0 is a prefix test, so whatever follows the word in the key is ignored.
    if (key.rfind("Baseball", 0) == 0)
        return {"Bat", ThirdPersonController::kItemBat, {0.7f, 0.5f, 0.3f, 1}};
    if (key.rfind("Slap", 0) == 0)
        return {"Slap", ThirdPersonController::kItemBat, {0.95f, 0.75f, 0.6f, 1}};
    if (key.rfind("Coil", 0) == 0)
        return {"Coil", ThirdPersonController::kItemJump, {0.3f, 0.85f, 0.45f, 1}};
    if (key.rfind("Glove", 0) == 0)
        return {"Glove", ThirdPersonController::kItemSpeed, {0.95f, 0.3f, 0.3f, 1}};
    if (key.rfind("Brush", 0) == 0)
        return {"Brush", ThirdPersonController::kItemBat, {0.4f, 0.6f, 0.95f, 1}};
    if (key.rfind("Plunger", 0) == 0)
        return {"Plunger", ThirdPersonController::kItemBat, {0.85f, 0.2f, 0.25f, 1}};
    if (key.rfind("Clown", 0) == 0)
        return {"Clown horn", ThirdPersonController::kItemSpeedAndJump, {1, 0.85f, 0.2f, 1}};
    if (key.rfind("Tor", 0) == 0)
        return {"Torch", ThirdPersonController::kItemSpeed, {1, 0.55f, 0.15f, 1}};
    // Any key that matched no prefix above ends up here, so a new kind of item needs its own test
    // before this line.
    return {"Slipper", ThirdPersonController::kItemSpeedAndJump, {0.6f, 0.4f, 0.9f, 1}};
}

}  // namespace

const std::vector<ShopItem>& ShopItems() {
    // The lambda runs once, on the first call; later calls return the same list.
    static const std::vector<ShopItem> items = [] {
        std::vector<ShopItem> out;
        // Places open two per rebirth; each pair costs about what a player earns by then.
        float price = 20000;
        int n = 0;
        for (const char* key : game::ManagerUI::kShopItemKeys) {
            Look look = LookOf(key);
            // Strength uses n before it is incremented: 18 for item 0, 20 for item 1, 22 for item
            // 2.
            out.push_back({key, look.label, look.type, price, look.color,
                           18.0f + 2.0f * static_cast<float>(n)});
            // The price triples after every second item: items 0 and 1 cost 20000, 2 and 3 cost
            // 60000, 4 and 5 cost 180000.
            if (++n % 2 == 0) price *= 3;
        }
        return out;
    }();
    return items;
}

std::string ItemSprite(int index) {
    return "Item" + std::to_string(index);
}

void RegisterItemSprites(engine::World& world) {
    auto& sprites = world.Service<engine::SpriteRegistry>();
    const auto& items = ShopItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // The shape tells the type: diamond for bats, triangle for jump, and star for both speed
        // and speed with jump.
        engine::SpriteShape shape =
            items[i].type == ThirdPersonController::kItemBat    ? engine::SpriteShape::Diamond
            : items[i].type == ThirdPersonController::kItemJump ? engine::SpriteShape::Triangle
                                                                : engine::SpriteShape::Star;
        // The name comes from ItemSprite, as it does for callers, so the two cannot drift apart.
        sprites.Register({ItemSprite(static_cast<int>(i)), items[i].color, shape});
    }
}

}  // namespace content
