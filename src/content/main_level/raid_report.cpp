/*
 * Keeps a running tally of the contest by looking at the scene once per frame, after the other
 * updates. Memes are judged from the tag changes the roster has collected since Awake asked it to
 * watch; bots and the player are judged by comparing their house and knockback state with the ones
 * stored a frame earlier. The counts are keyed by house person number, and Summary turns them into
 * text, which OnDestroy prints if asked.
 */
#include "content/main_level/raid_report.hpp"

#include <cmath>
#include <cstdio>

#include "economy/target_point_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "player/third_person_controller.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"
#include "road/meme_roster.hpp"
#include "road/moving_object.hpp"

namespace content {

using game::MovingObject;

namespace {

// A house whose button is unset or gone counts as open, so nothing is recorded as happening behind
// its door.
bool Shut(const RaidReport::Watched& h) {
    const game::ButtonHouse* b = h.button.get();
    return b && !b->isDoorOpen;
}

}  // namespace

bool RaidReport::Inside(const Watched& house, const engine::BoxCollider* box, const engine::Transform& who) {
    const game::TargetPointManager* base = house.base.get();
    if (!base || !box) return false;
    const engine::Transform& t = base->transform();
    // Working in the base's local space lets the box's centre and size be compared directly,
    // whichever way the house is turned.
    engine::Vec3 p = t.InverseTransformPoint(who.position()) - box->center;
    // The volume stops short of the door: a character standing in the doorway when it shuts
    // has not come in, and one past the door's plane has.
    float front = box->size.z / 2;
    // Only the front face moves to the door; the back and sides stay with the box. With a centre
    // at z 0, a depth of 10 and the door at local z 7, the accepted range is -5 to 7 instead of -5
    // to 5. This relies on the door lying toward local +z.
    if (const engine::Transform* door = house.doorway.get())
        front = t.InverseTransformPoint(door->position()).z - box->center.z;
    return std::abs(p.x) <= box->size.x / 2 && std::abs(p.y) <= box->size.y / 2 &&
           p.z >= -box->size.z / 2 && p.z <= front;
}

void RaidReport::LateUpdate() {
    const float dt = world().time().deltaTime;
    seconds += dt;
    // Tried every frame until at least one base is found, then never refilled. It has to run
    // before WatchMemes, which needs playerPerson_ to recognise a theft from the player.
    if (persons_.empty())
        for (const Watched& h : houses)
            if (const auto* base = h.base.get()) {
                persons_.push_back(base->numHousePerson);
                if (base->isPlayerHouse()) playerPerson_ = base->numHousePerson;
            }
    for (const Watched& h : houses)
        if (const auto* base = h.base.get(); base && base->isPlayerHouse() && Shut(h))
            playerLockedSeconds += dt;
    WatchMemes();
    for (const auto& bot : bots)
        if (const game::BotMoveAI* b = bot.get())
            WatchCharacter(b->handle(), b->transform(), b->isKnockbackActive);
    if (const game::ThirdPersonController* p = player.get())
        WatchCharacter(p->handle(), p->transform(), p->isKnockbackActive);
}

void RaidReport::Awake() {
    world().Service<game::MemeRoster>().Watch();
}

void RaidReport::WatchMemes() {
    // Only the memes that came or changed tag since last frame can tell anything new; each is
    // judged by the tag it wore then and the one it wears now.
    for (const game::MemeRoster::Change& change : world().Service<game::MemeRoster>().TakeChanges()) {
        const MovingObject* meme = change.unit.get();
        // A meme that has been destroyed or hidden since its tag changed is dropped, so that
        // change adds to no count.
        if (!meme || meme->gameObject().destroyed() || !meme->gameObject().activeInHierarchy()) continue;
        const std::string& now = meme->tag();
        const std::string& last = change.before;
        // On a grab from the road numPersonMeme is the claimant, and person 1 is left out: a claim
        // by 3 adds one, a claim by 1 adds nothing.
        if (now == MovingObject::kTagTransit && last == MovingObject::kTagRoad &&
            meme->numPersonMeme != 1)
            ++roadGrabs;
        if (now == MovingObject::kTagTransit && last == MovingObject::kTagSeated) {
            // The owner is still the victim while the meme is carried.
            const int victim = meme->numPersonMeme;
            ++steals[victim];
            // The negative start value marks "no theft yet", so later thefts leave the first time
            // alone.
            if (victim == playerPerson_ && firstPlayerSteal < 0) firstPlayerSteal = seconds;
            for (const Watched& h : houses)
                if (const auto* base = h.base.get(); base && base->numHousePerson == victim && Shut(h))
                    ++stealsWhileLocked[victim];
        }
    }
}

// Counts transitions, not states: a character that stays in a shut house, or stays knocked back,
// for many frames adds one at most. The key must stay the same for a character from frame to
// frame, since its earlier state is found by it.
void RaidReport::WatchCharacter(engine::Handle key, const engine::Transform& who, bool knockedBack) {
    int in = 0;
    bool shut = false;
    // The houses' volumes, found once: a house keeps its box.
    if (boxes_.size() != houses.size()) {
        boxes_.clear();
        for (const Watched& h : houses) {
            const auto* base = h.base.get();
            // A missing base still gets an empty entry, because boxes_ is read by the same index
            // as houses.
            boxes_.emplace_back(base ? base->gameObject().GetComponent<engine::BoxCollider>() : nullptr);
        }
    }
    for (size_t i = 0; i < houses.size(); ++i)
        if (const Watched& h = houses[i]; const auto* base = h.base.get()) {
            // There is no early exit, so where volumes overlap the last matching house wins; with
            // no match the character is in house 0, meaning none.
            if (!Inside(h, boxes_[i].get(), who)) continue;
            in = base->numHousePerson;
            shut = Shut(h);
        }
    // On first sight this stores the current state and sets fresh, so a character that begins
    // inside a shut house or already knocked back is not counted.
    auto [it, fresh] = characters_.try_emplace(key, in, knockedBack);
    auto& [lastIn, lastKnocked] = it->second;
    if (!fresh) {
        // Going from 0 to 2 with door 2 shut adds an entry for house 2, and so does going straight
        // from 3 to 2. Staying in 2, leaving to 0, or being inside already when the door shuts
        // adds none.
        if (in != 0 && in != lastIn && shut) ++lockedEntries[in];
        if (knockedBack && !lastKnocked) ++knockbacks;
    }
    lastIn = in;
    lastKnocked = knockedBack;
}

int RaidReport::totalLockedEntries() const {
    int n = 0;
    for (const auto& [house, count] : lockedEntries) n += count;
    return n;
}

std::string RaidReport::Summary() const {
    // Looks up without inserting, which operator[] would do and a const map forbids; a house with
    // no events reads as 0.
    auto count = [](const std::map<int, int>& m, int key) {
        auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    };
    // Keeps one decimal by cutting, not rounding: 83.479 becomes "83.479000", the point is at
    // index 2, and the first four characters give "83.4".
    std::string out = "rivals: " + std::to_string(seconds).substr(0, std::to_string(seconds).find('.') + 2) +
                      " s, grabs from the road " + std::to_string(roadGrabs) + ", knockbacks " +
                      std::to_string(knockbacks) + ", entries into locked houses " +
                      std::to_string(totalLockedEntries()) + "\n";
    for (int person : persons_) {
        out += "rivals: house " + std::to_string(person) + (person == playerPerson_ ? " (player)" : "") +
               ": steals " + std::to_string(count(steals, person)) + ", while locked " +
               std::to_string(count(stealsWhileLocked, person)) + ", locked entries " +
               std::to_string(count(lockedEntries, person)) + "\n";
    }
    char line[96];
    if (firstPlayerSteal >= 0) {
        std::snprintf(line, sizeof line, "rivals: first theft from the player at %.1f s\n",
                      firstPlayerSteal);
        out += line;
    }
    std::snprintf(line, sizeof line, "rivals: player's door locked %.1f s\n", playerLockedSeconds);
    return out + line;
}

void RaidReport::OnDestroy() {
    // Ends the watch begun in Awake, whether or not the report is printed.
    world().Service<game::MemeRoster>().StopWatching();
    if (printAtEnd) std::fputs(Summary().c_str(), stdout);
}

}  // namespace content
