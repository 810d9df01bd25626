// The main level's rebirth: the panel that shows the current stage's two memes, the balance
// against its requirement and the next rebirth's rewards, the gift window, the multiplier over
// the player's house, and the button that opens the panel.
#include <string>
#include <vector>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/meme_template.hpp"
#include "content/catalogue/shop_items.hpp"
#include "content/kit/sounds.hpp"
#include "content/kit/ui_kit.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;
using engine::World;

namespace {

constexpr Color kCaption{0.85f, 0.9f, 1, 1};

// The balance each stage asks for: what the rebirth into the next stage costs, and for the
// stages without a reward a figure beyond the last cost.
const std::vector<double>& RequiredCash() {
    // Indexed by stage and rising throughout. The list is built on the first call and shared
    // afterwards.
    static const std::vector<double> cash = {1e6, 3e6,    12.5e6, 35e6, 1e8,    3.5e8, 1e9,
                                             5e9, 2.5e10, 2.5e11, 1e12, 2.5e12, 5e12,  1e13};
    return cash;
}

// The one place where a meme's sprite name is formed. Registration and the stage tables both go
// through it, so the name looked up is the name registered.
std::string MemeSprite(const std::string& name) {
    return "Meme" + name;
}

// Gives each game meme a plain circle in its body colour as its picture. A required meme whose
// name is missing from the catalogue would get no sprite here.
void RegisterMemeSprites(World& world) {
    auto& sprites = world.Service<engine::SpriteRegistry>();
    for (const MemeKind& kind : GameMemes())
        sprites.Register({MemeSprite(kind.name), kind.body, engine::SpriteShape::Circle});
}

// The per-stage arrays of the base: balances, pictures and names of the two memes, and the
// bonus and weapon that the next rebirth brings.
void StageTables(World& world, game::TargetPointManager& base) {
    // The arrays filled below are read side by side, so they must grow together. Apart from the
    // balances they are only appended to, and a second call on the same base would double their
    // entries.
    base.reqCash = RequiredCash();
    // The text is formatted here with the locale in force during the build, one string for each
    // balance and in the same order.
    for (double cash : base.reqCash) base.txtReqCash.push_back(PriceText(cash, world.locale()));
    // Entries land in the order the stages are walked, so an array position matches a stage's
    // place in that walk, whatever its key is.
    for (const auto& [stage, names] : base.requiredMemes) {
        base.slotCurrent1.push_back(MemeSprite(names.first));
        base.slotCurrent2.push_back(MemeSprite(names.second));
        base.txtSlotCurrent1.push_back(names.first);
        base.txtSlotCurrent2.push_back(names.second);
        base.bonusUnlock.push_back(kSpriteStar);
        // The weapon's item number is twice the stage: stage 3 shows the sprite of item 6.
        base.slapType.push_back(ItemSprite(2 * stage));
    }
}

// Builds one row of the card: the caption on the left and an empty text on the right, which is
// returned for the caller to fill. The offset y is measured from the card's top edge, so lower
// rows have more negative values. An icon is made only when the caller passes a place to store it.
engine::Text& Line(World& world, Transform& card, const char* caption, float y,
                   engine::Image** icon = nullptr) {
    auto& row =
        UiRect(world, caption, card,
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, y}, .size = {560, 56}});
    UiText(world, row.transform(), caption, 30, TextAnchor::MiddleLeft, kCaption);
    // The icon is 50 wide and its right edge lies 200 in from the row's end, so it covers the
    // strip from 250 to 200 and leaves the last 200 to the value.
    if (icon) {
        *icon = &UiPanel(
            world, "Icon", row.transform(),
            {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .offset = {-200, 0}, .size = {50, 50}},
            Color::White());
        (*icon)->raycastTarget = false;
    }
    return UiText(world, row.transform(), "", 32, TextAnchor::MiddleRight, kMoneyGold);
}

// One required meme: its picture, its name and the tick shown while it sits in the base.
void Wanted(World& world, Transform& card, float x, engine::Ref<engine::Image>& picture,
            engine::Ref<engine::Text>& name, engine::Ref<GameObject>& tick) {
    // The frame is 250 wide and centred on x. With x at -140 and 140 the two frames cover -265 to
    // -15 and 15 to 265, which leaves a gap of 30 and fits the card's 640.
    engine::Image& frame =
        UiPanel(world, "Wanted", card,
                {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {x, -110}, .size = {250, 250}},
                {0.18f, 0.2f, 0.3f, 1});
    // Decoration only: with raycasts off, the image does not catch taps meant for controls.
    frame.raycastTarget = false;
    engine::Image& image = UiPanel(world, "Picture", frame.transform(),
                                   {.offset = {0, 20}, .size = {150, 150}}, Color::White());
    image.raycastTarget = false;
    // The picture and name stay blank here; the base receives references to them and fills them
    // from the stage tables.
    picture = &image;
    auto& label =
        UiRect(world, "Name", frame.transform(),
               {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 8}, .size = {240, 44}});
    name = &UiText(world, label.transform(), "", 30, TextAnchor::MiddleCenter, Color::White());
    engine::Image& done =
        UiPanel(world, "Done", frame.transform(),
                {.anchor = {1, 1}, .pivot = {1, 1}, .offset = {-6, -6}, .size = {60, 60}},
                {0.4f, 1, 0.4f, 1});
    done.sprite = kSpriteStar;
    done.raycastTarget = false;
    // Hidden from the start, so no meme looks delivered before the base has been searched. The
    // base gets the object rather than the image, which lets it show or hide the tick as a whole.
    done.gameObject().SetActive(false);
    tick = &done.gameObject();
}

// Builds the card and hands its changing parts to the base, which owns the rebirth rules, while
// the wallet gets the root to open and close. The button callbacks outlive this call, so they
// capture checked references instead of the parameters.
void Panel(MainLevel& level, game::TargetPointManager& base, game::ManagerUI& wallet) {
    World& world = level.world;
    engine::Ref<game::ManagerUI> shop(&wallet);
    engine::Ref<game::TargetPointManager> home(&base);
    CardPanel panel =
        MakeCardPanel(world, *level.hud.panels, "RebirthPanel", "REBIRTH", {640, 900}, [shop] {
            if (auto* s = shop.get()) s->ClosePanelRebith();
        });
    wallet.panelRebith = panel.root;
    Transform& card = *panel.card;
    Wanted(world, card, -140, base.slotMeme1, base.txtSlot1, base.doneImage1);
    Wanted(world, card, 140, base.slotMeme2, base.txtSlot2, base.doneImage2);

    auto& bar =
        UiRect(world, "Cash", card,
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -390}, .size = {560, 40}});
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    // Shows progress; the player does not drag it.
    slider.interactable = false;
    base.sliderCash = &slider;
    // The rows are 56 high. The first starts 10 below the bar, which ends at -430, and from the
    // second on they step by 60, leaving 4 between them. A row added in between means shifting
    // those below it.
    base.txtCurrentCash = &Line(world, card, "Balance", -440);
    base.txtMultiX = &Line(world, card, "New multiplier", -510);
    base.txtCashUnlock = &Line(world, card, "Gift", -570);
    // Line stores the icons through plain pointers, so they are caught in locals first and then
    // given to the base. The value texts of these two rows are dropped, as the picture is the
    // value.
    engine::Image* bonus = nullptr;
    engine::Image* weapon = nullptr;
    Line(world, card, "Bonus", -630, &bonus);
    Line(world, card, "New weapons", -690, &weapon);
    base.bonusIcon = bonus;
    base.slapIcon = weapon;
    auto& missing =
        UiRect(world, "Missing", card,
               {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 140}, .size = {600, 44}});
    base.txtRebirthMissing = &UiText(world, missing.transform(), "", 28, TextAnchor::MiddleCenter, {1, 0.55f, 0.5f, 1});
    // Starts empty and hidden, so the card opens without a complaint until the base has something
    // to report.
    base.txtRebirthMissing->gameObject().SetActive(false);
    // The button tests no requirement itself; whether a rebirth may happen is left to the base.
    UiButton(world, "RebirthButton", card,
             {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 30}, .size = {420, 100}},
             {0.95f, 0.45f, 0.2f, 1}, "REBIRTH", 46, [home] {
                 if (auto* h = home.get()) h->Rebirth();
             });

    SideButton(world, level.hud, 2, "REBIRTH", {0.95f, 0.35f, 0.35f, 0.95f}, [shop, home] {
        auto* s = shop.get();
        auto* h = home.get();
        // Both are checked before either is used, so the panel cannot open without the search that
        // refreshes it.
        if (!s || !h) return;
        s->OpenPanelRebith();
        // The ticks, the balance and the flag as they stand when the panel opens.
        h->MemeSearch();
    });
}

void GiftWindow(MainLevel& level, game::TargetPointManager& base) {
    World& world = level.world;
    engine::Ref<game::TargetPointManager> home(&base);
    // Shared by the card's own close control and the OK button, so both ways out run the same
    // closing code in the base.
    auto close = [home] {
        if (auto* h = home.get()) h->ClosePanelGift();
    };
    CardPanel window =
        MakeCardPanel(world, *level.hud.panels, "GiftWindow", "REBIRTH!", {560, 420}, close);
    auto& text = UiRect(world, "Gift", *window.card, {.offset = {0, 20}, .size = {500, 120}});
    base.txtWindowGift = &UiText(world, text.transform(), "", 72, TextAnchor::MiddleCenter, kMoneyGold);
    UiButton(world, "OkButton", *window.card,
             {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 30}, .size = {240, 90}},
             {0.25f, 0.75f, 0.35f, 1}, "OK", 44, close);
    base.windowGiftRebith = window.root;

    // A child of the house, as is the multiplier sign below. The deal moves the house after the
    // build, and an object placed in the world on its own would stay behind at the old spot.
    GameObject& burst = world.CreateObject("RebirthBurst", &level.playerHouse.root->transform());
    burst.transform().SetLocalPosition({0, 2, -2});
    auto& fx = burst.AddComponent<engine::ParticleSystem>();
    fx.count = 60;
    fx.duration = 2;
    // Looping means the burst does not end by itself after its two seconds; whoever plays it also
    // has to stop it.
    fx.loop = true;
    fx.startSpeed = 6;
    fx.color = {1, 0.5f, 0.9f, 1};
    base.vfxWin = &fx;
    base.clipWin = GameSounds(world).win;
    base.sound = level.sound;

    engine::Canvas& sign = WorldCanvas(world, "Multiplier", &level.playerHouse.root->transform(),
                                       {0, 4.4f, 4.1f}, {300, 80}, 0.012f);
    base.txtMultiX3d = &UiText(world, sign.transform(), "", 64, TextAnchor::MiddleCenter, kMoneyGold);
}

}  // namespace

// Needs the wallet and the HUD's panels, so it runs after AddWallet and AddUi. The base and the
// wallet are dereferenced without a check.
void AddRebirth(MainLevel& level) {
    game::TargetPointManager& base = *level.playerHouse.base;
    base.managerUI = level.wallet;
    RegisterMemeSprites(level.world);
    StageTables(level.world, base);
    Panel(level, base, *level.wallet);
    GiftWindow(level, base);
}

}  // namespace content
