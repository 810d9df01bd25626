// The main level's shop on the wallet: the items panel (22 places, each covered until a rebirth
// opens it, a buy control over its equip button), the show/hide toggle of the item in hand, the
// skins panel with its video locks, and the pool of the rivals' names with their labels.
#include <array>
#include <string>

#include "content/catalogue/meme_template.hpp"
#include "content/catalogue/shop_items.hpp"
#include "content/kit/change_person.hpp"
#include "content/kit/figure.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/sounds.hpp"
#include "content/kit/ui_kit.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "content/main_level/skin_preview.hpp"
#include "economy/button_equip.hpp"
#include "economy/button_name_item.hpp"
#include "economy/manager_ui.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "persistence/preference_keys.hpp"
#include "player/third_person_controller.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;
using engine::World;

namespace {

constexpr Color kPlace{0.18f, 0.2f, 0.3f, 1};
// The alpha of 0.78 is what leaves the place dimly visible under its cover.
constexpr Color kCover{0.06f, 0.06f, 0.1f, 0.78f};
constexpr Color kLockedPrice{1, 0.85f, 0.3f, 1};

// The list is built on the first call and kept for the whole run, so returning a reference is
// fine.
const std::vector<std::string>& RivalNames() {
    static const std::vector<std::string> names = {
        "Bobby", "Kiki",  "Max",  "Lulu", "Ziggy", "Momo", "Pip",   "Nova",
        "Rocco", "Tilly", "Gus",  "Bea",  "Dex",   "Fifi", "Hank",  "Ivy",
        "Jojo",  "Milo",  "Nina", "Otto", "Pogo",  "Rosa", "Sunny", "Toto"};
    return names;
}

// One place: picture, name, the equip button, the buy control over it, and the cover on top.
void ShopPlace(World& world, game::ManagerUI& wallet, Transform& grid, int i, Vec2 at) {
    // The index is not checked, so it must lie within ShopItems(). Each call appends one entry to
    // txtBtn, bntDeactivate and panelBlockSlot, so places must be built in order from 0; otherwise
    // those entries stop matching the numItem and idButton stored on the buttons.
    const ShopItem& item = ShopItems()[static_cast<size_t>(i)];
    engine::Image& place =
        UiPanel(world, item.key.c_str(), grid, {.offset = at, .size = {160, 176}}, kPlace);
    engine::Image& icon =
        UiPanel(world, "Icon", place.transform(),
                {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -8}, .size = {64, 64}},
                Color::White());
    icon.sprite = ItemSprite(i);
    // The picture is decoration and must not catch the pointer.
    icon.raycastTarget = false;
    auto& name =
        UiRect(world, "Name", place.transform(),
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -74}, .size = {156, 34}});
    UiText(world, name.transform(), item.label, 24, TextAnchor::MiddleCenter, Color::White());

    // The equip button, the buy button and the price on the cover share this rectangle. So the buy
    // button hides the equip button exactly, and the locked price appears where the buy button
    // will be.
    const content::Place control{
        .anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 8}, .size = {144, 56}};
    // The button starts with no caption and no handler: the caption is made below so the wallet
    // can keep hold of it, and the handler needs the component that can only be added once the
    // button exists.
    engine::Button& equip = UiButton(world, "EquipButton", place.transform(), control,
                                     {0.25f, 0.55f, 0.95f, 1}, "", 0, nullptr);
    auto& equipper = equip.gameObject().AddComponent<game::ButtonEquip>();
    equipper.managerUI = &wallet;
    equipper.numItem = i;
    equipper.isTypeItem = item.type;
    engine::Ref<game::ButtonEquip> e(&equipper);
    equip.onClick.push_back([e] {
        if (auto* b = e.get()) b->GetItem();
    });
    wallet.txtBtn.emplace_back(&UiText(world, equip.transform(), game::ManagerUI::kEquipText, 28,
                                       TextAnchor::MiddleCenter, Color::White()));

    engine::Button& buy =
        UiButton(world, "BuyButton", place.transform(), control, {0.25f, 0.7f, 0.35f, 1},
                 PriceText(item.price, world.locale()), 28, nullptr);
    // The seller carries the price, index and key of the item, so a press needs nothing but the
    // component itself.
    auto& seller = buy.gameObject().AddComponent<game::ButtonNameItem>();
    seller.managerUI = &wallet;
    seller.summMoney = item.price;
    seller.idButton = i;
    seller.nameItem = item.key;
    engine::Ref<game::ButtonNameItem> n(&seller);
    buy.onClick.push_back([n] {
        if (auto* b = n.get()) b->GetName();
    });
    // The wallet gets the whole buy object, because switching it off is what uncovers the equip
    // button beneath.
    wallet.bntDeactivate.emplace_back(buy.gameObject());

    // It keeps taps off the place but lets the item show through, and says what opens it and
    // what it will cost. Two places open per rebirth.
    engine::Image& cover = UiPanel(world, "Cover", place.transform(), {}, kCover);
    // The empty placement is only a start; stretching makes the cover fill the place and take the
    // taps meant for the buttons below.
    cover.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    auto& why =
        UiRect(world, "Why", cover.transform(),
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -6}, .size = {150, 66}});
    // Integer division pairs the places: 0 and 1 read rebirth 1, 2 and 3 read rebirth 2, and 21
    // reads rebirth 11. This is only the text, so the rule that removes covers has to use the same
    // pairing.
    UiText(world, why.transform(), "Opens at rebirth " + std::to_string(i / 2 + 1), 22,
           TextAnchor::MiddleCenter, Color::White());
    auto& price = UiRect(world, "Price", cover.transform(), control);
    UiText(world, price.transform(), PriceText(item.price, world.locale()), 28,
           TextAnchor::MiddleCenter, kLockedPrice);
    wallet.panelBlockSlot.emplace_back(cover.gameObject());
}

// Needs the wallet and the HUD's panel layer, and the item sprites must already be registered
// because the places ask for them while being built.
void ItemsPanel(MainLevel& level) {
    World& world = level.world;
    game::ManagerUI& wallet = *level.wallet;
    engine::Ref<game::ManagerUI> shop(&wallet);
    CardPanel panel =
        MakeCardPanel(world, *level.hud.panels, "ShopPanel", "SHOP", {700, 1190}, [shop] {
            if (auto* s = shop.get()) s->ClosePanelItems();
        });
    wallet.panelItems = panel.root;
    auto& grid =
        UiRect(world, "Grid", *panel.card,
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -100}, .size = {680, 1080}});
    constexpr int kColumns = 4;
    int count = static_cast<int>(ShopItems().size());
    for (int i = 0; i < count; ++i) {
        // The columns sit at -252, -84, 84 and 252, and the first row at 455. Index 5 is column 1,
        // row 1, so it lands at (-84, 273). Steps of 168 and 182 leave gaps of 8 and 6 around a
        // 160 by 176 place.
        float x = (static_cast<float>(i % kColumns) - 1.5f) * 168;
        float y = 455 - static_cast<float>(i / kColumns) * 182;
        ShopPlace(world, wallet, grid.transform(), i, {x, y});
    }
    // Shows or hides the item in hand; it appears once something is equipped.
    engine::Button& toggle =
        UiButton(world, "ShowItemButton", *panel.card,
                 {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {250, 20}, .size = {160, 60}},
                 game::ManagerUI::kShownColor, "SHOW/HIDE", 24, [shop] {
                     if (auto* s = shop.get()) s->ButtonChangeSword();
                 });
    wallet.btnChangerSword = &toggle.gameObject();
    // The wallet keeps the button's own image so it can recolour it; the button is created in the
    // colour for a shown item.
    wallet.colorImage = toggle.gameObject().GetComponent<engine::Image>();
    toggle.gameObject().SetActive(false);
    SideButton(world, level.hud, 0, "SHOP", {0.95f, 0.55f, 0.2f, 0.95f}, [shop] {
        if (auto* s = shop.get()) s->OpenPanelItems();
    });
}

// A character swapped in the pause menu wears the chosen skin, and skin 0 becomes its own look.
void FollowCharacterChoice(MainLevel& level, std::vector<engine::Ref<SkinPreview>> previews) {
    // The character choice is made by the menus, so they must be built before the shop for the two
    // to be linked.
    if (!level.menus.person) return;
    World& world = level.world;
    engine::Ref<game::ManagerUI> shop(level.wallet);
    const Player& p = level.player;
    // The renderers are copied into references because the callback runs long after the level has
    // been put together and does not keep the level itself. The world is captured by reference and
    // has to outlive the callback.
    std::array<engine::Ref<engine::SkinnedMeshRenderer>, 2> torso{p.torso[0], p.torso[1]};
    std::array<engine::Ref<engine::MeshRenderer>, 2> hair{p.hair[0], p.hair[1]};
    level.menus.person->onChanged.push_back([&world, shop, previews, torso, hair](int figure) {
        game::ManagerUI* wallet = shop.get();
        // Entry 0 of both lists is written below, so empty lists have to be ruled out first.
        if (!wallet || wallet->skins.empty() || wallet->skinHair.empty()) return;
        const FigureLook& own = PlayerLook(figure);
        // Skin 0 is replaced before the previews are redrawn; the other way round, the first
        // preview would show the previous character's colours.
        wallet->skins[0] = Paint(world, own.shirt);
        wallet->skinHair[0] = Paint(world, own.hair);
        // SkinsPanel fills skins and skinHair in step, so one bound covers both.
        for (size_t i = 0; i < previews.size() && i < wallet->skins.size(); ++i)
            if (SkinPreview* preview = previews[i].get())
                preview->Show(own, wallet->skins[i]->color, wallet->skinHair[i]->color);
        // The wallet must point at the new figure's renderers before the current skin is loaded,
        // or the colours would go to the figure just put away. The figure number indexes arrays of
        // two, so it has to be 0 or 1.
        wallet->skinDefault = torso[static_cast<size_t>(figure)];
        wallet->skinDefaultHair = hair[static_cast<size_t>(figure)];
        wallet->LoadCurrentPerson();
    });
}

constexpr Color kSkinCard{0.25f, 0.27f, 0.36f, 1};

// Skin 0 is the character's own look; the last two are unlocked by a rewarded video.
void SkinsPanel(MainLevel& level) {
    World& world = level.world;
    game::ManagerUI& wallet = *level.wallet;
    engine::Ref<game::ManagerUI> shop(&wallet);
    // The figure the stored choice shows wears the skins.
    int figure = world.Service<engine::PreferenceStore>().GetInt(game::prefs::kPers) == 1 ? 1 : 0;
    // Only a stored 1 selects the second figure; a value such as 7 falls back to 0, which keeps
    // these lookups inside the arrays.
    wallet.skinDefault = level.player.torso[figure];
    wallet.skinDefaultHair = level.player.hair[figure];
    const FigureLook& own = PlayerLook(figure);
    // A row's position is the skin's number, passed on to the wallet by the buttons, so reordering
    // the rows changes which skin a number means.
    const struct {
        Color shirt, hair;
        bool locked;
    } skins[] = {{own.shirt, own.hair, false},
                 {{0.3f, 0.8f, 0.4f, 1}, {0.1f, 0.1f, 0.12f, 1}, false},
                 {{0.95f, 0.85f, 0.25f, 1}, {0.2f, 0.45f, 0.9f, 1}, false},
                 {{0.6f, 0.4f, 0.9f, 1}, {0.95f, 0.95f, 0.95f, 1}, false},
                 {{0.1f, 0.1f, 0.12f, 1}, {1, 0.82f, 0.15f, 1}, true},
                 {{1, 1, 1, 1}, {0.95f, 0.3f, 0.6f, 1}, true}};
    CardPanel panel =
        MakeCardPanel(world, *level.hud.panels, "SkinsPanel", "SKINS", {640, 620}, [shop] {
            if (auto* s = shop.get()) s->ClosePanelPerson();
        });
    wallet.panelPerson = panel.root;
    int i = 0;
    std::vector<engine::Ref<SkinPreview>> previews;
    // Each pass adds one entry to skins, skinHair, doneImages and videoImages, which keeps all
    // four lists indexed by skin number.
    for (const auto& skin : skins) {
        wallet.skins.push_back(Paint(world, skin.shirt));
        wallet.skinHair.push_back(Paint(world, skin.hair));
        // Three skins to a row: skin 4 is column 1, row 1, and so sits at (0, -120).
        Vec2 at{(static_cast<float>(i % 3) - 1) * 196, 110 - static_cast<float>(i / 3) * 230};
        // The callback copies i, so each button keeps its own number although the counter moves
        // on.
        engine::Button& pick =
            UiButton(world, "Skin", *panel.card, {.offset = at, .size = {180, 210}}, kSkinCard, "",
                     0, [shop, i] {
                         if (auto* s = shop.get()) s->ChangePerson(i);
                     });
        previews.emplace_back(MakeSkinPreview(world, pick.transform(), own, skin.shirt, skin.hair));
        engine::Image& done =
            UiPanel(world, "Chosen", pick.transform(),
                    {.anchor = {1, 1}, .pivot = {1, 1}, .offset = {-6, -6}, .size = {46, 46}},
                    Color::White());
        done.sprite = kSpriteStar;
        // The star lies over the button's corner, and without this it could swallow taps meant for
        // the button.
        done.raycastTarget = false;
        done.gameObject().SetActive(false);
        wallet.doneImages.emplace_back(done.gameObject());
        GameObject* lock = nullptr;
        if (skin.locked) {
            engine::Button& video = UiButton(world, "VideoLock", pick.transform(), {},
                                             {0, 0, 0, 0.7f}, "WATCH AD", 26, [shop, i] {
                                                 if (auto* s = shop.get())
                                                     s->ButtonRewardADSPerson(i);
                                             });
            // The lock fills the whole button, so a tap on a locked skin asks for the video
            // instead of choosing the skin.
            video.gameObject().GetComponent<engine::RectTransform>()->Stretch();
            lock = &video.gameObject();
        }
        // Unlocked skins add an empty entry to hold their place, so readers of this list must
        // expect null.
        wallet.videoImages.emplace_back(lock);
        ++i;
    }
    // The previews are handed over only after the loop has collected them all; the local list is
    // not used again.
    FollowCharacterChoice(level, std::move(previews));
    SideButton(world, level.hud, 1, "SKINS", {0.6f, 0.4f, 0.9f, 0.95f}, [shop] {
        if (auto* s = shop.get()) s->OpenPanelPerson();
    });
}

}  // namespace

// Runs once the wallet, player, camera rig, HUD, menus and bot labels are in the level.
// Registering the sprites comes first because ItemsPanel looks them up.
void AddShop(MainLevel& level) {
    World& world = level.world;
    RegisterItemSprites(world);
    game::ManagerUI& wallet = *level.wallet;
    wallet.Player = level.player.controller;
    wallet.camV = level.rig;
    wallet.clipChanger = GameSounds(world).click;
    wallet.clipButton = GameSounds(world).click;
    ItemsPanel(level);
    SkinsPanel(level);
    wallet.strNamesBot = RivalNames();
    // The labels are added in the level's own order of bots, beside the pool of names the wallet
    // draws on.
    for (engine::Text* name : level.botNames) wallet.txtNamesBot.emplace_back(name);
}

}  // namespace content
