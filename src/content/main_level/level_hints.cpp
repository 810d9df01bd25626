// The main level's first-run hints: how buying, the walk home and collecting work, then what
// the countdowns, the door button and the side buttons do, each pointed at once.
#include <memory>

#include "content/kit/first_run_hints.hpp"
#include "content/kit/hint_layer.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "player/third_person_controller.hpp"
#include "road/collect_money.hpp"
#include "road/meme_roster.hpp"
#include "road/moving_object.hpp"

namespace content {

using engine::Ref;
using engine::Vec3;
using engine::World;

namespace {

// Game seconds before the side buttons and countdowns are explained, so the first minute is
// about the road.
constexpr double kLaterHints = 40;

// Real seconds between two searches for the nearest meme; in between the one found is
// followed while it still matches, so a hint costs no scan of the scene every frame.
constexpr double kSearchSeconds = 0.25;

// What one caller of NearestMeme keeps between calls: the meme it follows and the time of its last
// search. Callers with different conditions need separate ones, since a meme found for one may not
// suit another.
struct MemeSearch {
    engine::Ref<game::MovingObject> found;
    double searchedAt = -1e9;
};

// The meme nearest to the character that `match` accepts, or none.
std::optional<Vec3> NearestMeme(World& world, const Ref<engine::Transform>& from,
                                const std::function<bool(const game::MovingObject&)>& match,
                                bool atCounter, MemeSearch& cache) {
    engine::Transform* self = from.get();
    if (!self) return std::nullopt;
    double now = world.time().unscaledTime;
    game::MovingObject* meme = cache.found.get();
    // A meme that is gone, hidden or no longer matches is dropped at once instead of at the next
    // timed search. One just bought, for example, stops being the target of the OnRoad hint on the
    // next call.
    bool stale = !meme || !meme->gameObject().activeInHierarchy() || !match(*meme);
    if (stale || now - cache.searchedAt >= kSearchSeconds) {
        cache.searchedAt = now;
        cache.found = {};
        float bestDistance = 0;
        for (game::MovingObject* m : world.Service<game::MemeRoster>().units()) {
            if (!m->gameObject().activeInHierarchy() || !match(*m)) continue;
            // Passed over during the search, so that a nearer meme without a counter doesn't hide
            // one further off that has it.
            if (atCounter && !m->collectMoney) continue;
            float d = Vec3::Distance(m->transform().position(), self->position());
            // The first candidate is taken whatever its distance, so the starting 0 in
            // bestDistance is never compared.
            if (!cache.found || d < bestDistance) {
                cache.found = m;
                bestDistance = d;
            }
        }
        meme = cache.found.get();
    }
    if (!meme) return std::nullopt;
    if (atCounter) {
        // Checked again, because a meme kept from an earlier search may have lost its counter
        // since.
        game::CollectMoney* counter = meme->collectMoney.get();
        if (!counter) return std::nullopt;
        return counter->transform().position();
    }
    // About the middle of its body.
    return meme->transform().position() + Vec3{0, 1, 0};
}

bool OnRoad(const game::MovingObject& m) { return m.tag() == game::MovingObject::kTagRoad; }
// Owner 1 is the player, the number AddPlayerActions puts in numPerson. The tag tells a meme on
// its way home from one that sits.
bool Bought(const game::MovingObject& m) {
    return m.numPersonMeme == 1 && m.tag() == game::MovingObject::kTagTransit;
}
// Leaves the tag out, so the first hint counts as done whether the meme is still walking or
// already seated.
bool Owned(const game::MovingObject& m) { return m.numPersonMeme == 1; }
bool Seated(const game::MovingObject& m) {
    return m.numPersonMeme == 1 && m.tag() == game::MovingObject::kTagSeated;
}

// Looked up once, while the list is built, so the element must exist by then. An unknown name
// gives an empty Ref, not an error.
Ref<engine::RectTransform> Element(World& world, const char* name) {
    engine::GameObject* go = world.Find(name);
    return go ? Ref<engine::RectTransform>(go->GetComponent<engine::RectTransform>())
              : Ref<engine::RectTransform>();
}

}  // namespace

// Call it once the HUD, the menus, the player and the player's house are in level: their pointers
// are taken here, and the canvas and player object are used without a check.
void AddHints(MainLevel& level) {
    World& world = level.world;
    auto& hints = BuildHintLayer(world, level.hud.canvas->transform(), level.hud.panels);
    hints.toggle = level.menus.hints;
    if (engine::Toggle* toggle = level.menus.hints) {
        // The callback holds a Ref and tests it, so a toggle that outlives the hints does nothing.
        Ref<game::FirstRunHints> self(&hints);
        toggle->onValueChanged.push_back([self](bool on) {
            if (auto* h = self.get()) h->SetHintsOn(on);
        });
    }

    Ref<engine::Transform> player(&level.player.object->transform());
    Ref<engine::Transform> door(level.playerHouse.buttonSpot);
    Ref<engine::Transform> home(level.playerHouse.home);
    Ref<game::FirstRunHints> self(&hints);
    // i is the zero-based place in the list below: 2 is the counter, 6 the shop, 7 the skins.
    // Adding, removing or moving an entry before these means changing the numbers.
    auto seen = [self](int i) { return [self, i] { return self && self->Seen(i); }; };
    // This closure and those from memes hold the World by reference, so it must outlive the hints.
    auto later = [&world] { return world.time().time >= kLaterHints; };
    // Each use of memes makes a cache of its own. It sits behind a shared_ptr so that copies of
    // the returned closure share one search, and so that the closure can change it though its call
    // is const.
    auto memes = [&world, player](auto match, bool atCounter) {
        return [&world, player, match, atCounter, cache = std::make_shared<MemeSearch>()] {
            return NearestMeme(world, player, match, atCounter, *cache);
        };
    };
    auto exists = [](auto point) { return [point] { return point().has_value(); }; };
    // Reads the position at each call, so the hint follows a transform that moves and has no point
    // once the Ref is empty.
    auto at = [](Ref<engine::Transform> t) {
        return [t]() -> std::optional<Vec3> {
            if (!t) return std::nullopt;
            return t->position();
        };
    };

    // The first three entries follow a meme through its states: on the road, walking home, seated
    // with a counter. The later ones wait for game time, for an earlier hint to be seen, or for
    // both.
    hints.hints = {
        {.text = "Walk up to a meme on the road and stand next to it, then tap BUY.",
         .done = exists(memes(Owned, false)),
         .worldPoint = memes(OnRoad, false)},
        {.text = "Your meme walks home to your base by itself and sits down there.",
         .ready = exists(memes(Bought, false)),
         .done = exists(memes(Seated, false)),
         .worldPoint = memes(Bought, false)},
        {.text = "It earns money every second. Walk over the counter at its feet to collect.",
         .ready = exists(memes(Seated, true)),
         .worldPoint = memes(Seated, true)},
        {.text = "When these timers run out, rare memes and a festival come down the road.",
         .ready = later,
         .element = Element(world, "Timers")},
        {.text = "The button at your door locks your base for a while, so nobody steals.",
         .ready = [seen, later] { return seen(2)() && later(); },
         .worldPoint = at(door)},
        {.text = "HOME takes you straight back to your base.",
         .ready = [later, player, home] {
             // Both Refs are tested before they are followed. The hint waits until the player is
             // more than 20 units from home; at exactly 20 it isn't ready.
             return later() && player && home &&
                    Vec3::Distance(player->position(), home->position()) > 20;
         },
         .element = Element(world, "HomeButton")},
        {.text = "SHOP sells bats and items to run faster and jump higher.",
         .ready = [seen, later] { return seen(2)() && later(); },
         .element = Element(world, "SHOP")},
        {.text = "SKINS changes how your character looks.",
         .ready = seen(6),
         .element = Element(world, "SKINS")},
        {.text = "REBIRTH trades two memes and money for a higher income multiplier.",
         .ready = seen(7),
         .element = Element(world, "REBIRTH")},
    };
}

}  // namespace content
