/*
 * Reads the shop's items from a data table and registers a sprite for each. An item's place in the
 * list is its identity: ReadShopItems holds the list to the order of ManagerUI::kShopItemKeys, and
 * ItemSprite builds the sprite name from the same index. ShopItems keeps the built-in table after
 * the first read.
 */
#include "content/catalogue/shop_items.hpp"

#include "content/catalogue/data_reader.hpp"
#include "economy/manager_ui.hpp"
#include "engine/render/sprite_registry.hpp"
#include "engine/scene/world.hpp"
#include "player/third_person_controller.hpp"

namespace content {

namespace {

using game::ThirdPersonController;

struct HandType {
    const char* name;
    int type;
};

constexpr HandType kHandTypes[] = {{"bat", ThirdPersonController::kItemBat},
                                   {"speed", ThirdPersonController::kItemSpeed},
                                   {"jump", ThirdPersonController::kItemJump},
                                   {"speed and jump", ThirdPersonController::kItemSpeedAndJump}};

// Looks the text up in kHandTypes. As nothing is returned after Fail, this relies on Fail not
// coming back.
int TypeOf(DataEntry& entry) {
    std::string name = entry.Text("type");
    for (const HandType& t : kHandTypes)
        if (name == t.name) return t.type;
    entry.Fail("\"type\" must be one of \"bat\", \"speed\", \"jump\", \"speed and jump\", not \"" +
               name + "\"");
}

}  // namespace

std::vector<ShopItem> ReadShopItems(std::string_view file, std::string_view text) {
    DataReader reader(file, text);
    std::vector<DataEntry> entries = reader.root().List("items");
    reader.root().Finish();
    const auto& keys = game::ManagerUI::kShopItemKeys;
    // Has to come before the loop, which uses an entry's index to read keys.
    if (entries.size() != keys.size())
        reader.root().Fail("\"items\" must list the shop's " + std::to_string(keys.size()) +
                           " items, not " + std::to_string(entries.size()));
    std::vector<ShopItem> items;
    for (size_t i = 0; i < entries.size(); ++i) {
        DataEntry& e = entries[i];
        ShopItem item;
        item.key = e.Text("key");
        // The right keys in another order are refused too. Places are counted from 1 in the
        // message, so entry 0 is reported as place 1.
        if (item.key != keys[i])
            e.Fail("\"key\" must be \"" + std::string(keys[i]) + "\", the save key of place " +
                   std::to_string(i + 1));
        item.label = e.Text("label");
        item.type = TypeOf(e);
        item.price = e.Number("price", kPositive);
        item.color = e.ColorOf("color");
        item.strength = e.Number("strength", kNotNegative);
        e.Finish();
        items.push_back(std::move(item));
    }
    return items;
}

const std::vector<ShopItem>& ShopItems() {
    static const std::vector<ShopItem> items =
        ReadShopItems(kShopItemsFile, BuiltInTable(kShopItemsFile));
    return items;
}

// Counts from zero: the first item's sprite is "Item0".
std::string ItemSprite(int index) {
    return "Item" + std::to_string(index);
}

void RegisterItemSprites(engine::World& world) {
    auto& sprites = world.Service<engine::SpriteRegistry>();
    const auto& items = ShopItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // Bat gives a diamond and jump alone a triangle; speed, and speed with jump, share the
        // star, so between those two the colour has to tell them apart.
        engine::SpriteShape shape =
            items[i].type == ThirdPersonController::kItemBat    ? engine::SpriteShape::Diamond
            : items[i].type == ThirdPersonController::kItemJump ? engine::SpriteShape::Triangle
                                                                : engine::SpriteShape::Star;
        sprites.Register({ItemSprite(static_cast<int>(i)), items[i].color, shape});
    }
}

}  // namespace content
