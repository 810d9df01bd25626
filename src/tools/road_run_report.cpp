/*
 * Turns the state of the scene into counts by comparing it, late in the frame, with what was
 * remembered from the tick before. Units are followed by handle, which lets the report notice them
 * appearing, sitting down and vanishing. A snapshot of the other objects is taken at the end of
 * the tick and serves both the next tick and the final text. The spawn counts are then held
 * against the catalogue's weights, and the summary is printed on destruction if asked for.
 */
#include "tools/road_run_report.hpp"

#include <cmath>
#include <cstdio>

#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/scene/world.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"
#include "tools/road_run_buyer.hpp"

namespace content {

using game::MovingObject;

namespace {

// Cuts the result at 255 characters, so long reports are put together from several calls. The
// arguments go straight to snprintf: strings have to be passed as c_str() and types must match the
// format.
std::string Format(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

}  // namespace

void RoadRunReport::Start() {
    // Takes over the state found at the start, so a festival already running is not logged as a
    // phase that has just begun.
    if (game::RandomSpawner* s = spawner.get()) lastFestival_ = s->isFestivalActive;
    TakeSnapshot();
}

// A reference that no longer resolves skips its block and leaves the earlier figures standing,
// which is what keeps the summary usable during teardown.
void RoadRunReport::TakeSnapshot() {
    last.time = world().time().time;
    last.frames = world().time().frameCount;
    if (const RoadRunBuyer* b = buyer.get()) {
        last.hasBuyer = true;
        last.purchases = b->purchases;
        last.sales = b->sales;
        last.refusedNoMoney = b->refusedNoMoney;
        last.refusedNoSpace = b->refusedNoSpace;
        last.rivalClaims = b->rivalClaims;
        last.spent = b->spent;
        last.collected = b->collected;
        if (const game::ManagerUI* w = b->wallet.get()) last.balance = w->currentMoney;
    }
    if (const game::TargetPointManager* h = home.get()) {
        last.homeMemes = h->objectsMeme.size();
        last.homeSlots = h->activeCount();
    }
    if (const game::TargetPointManager* r = rival.get()) {
        last.rivalMemes = r->objectsMeme.size();
        last.rivalSlots = r->activeCount();
        last.rivalNumber = r->numHousePerson;
    }
}

// The order matters: units are tracked first, then the vanished ones are judged by the flags their
// last tracking left, and the snapshot comes last. The eviction check therefore uses the rival's
// number from the previous snapshot.
void RoadRunReport::LateUpdate() {
    for (MovingObject* unit : world().FindObjectsOfType<MovingObject>()) Track(*unit);

    // Units that went: a road unit at the end of the road, a rival's seated unit evicted.
    for (auto it = watched_.begin(); it != watched_.end();) {
        // The reference turns false once the unit is gone. Its tag can no longer be read then, so
        // onRoad and seatedIn have to answer for it.
        if (it->second.unit) {
            ++it;
            continue;
        }
        if (it->second.onRoad) ++reachedRoadEnd;
        if (it->second.seatedIn != 0 && it->second.seatedIn == last.rivalNumber) ++evictions;
        // erase() returns the next entry, which is why the loop header has no increment; advancing
        // there as well would skip an entry.
        it = watched_.erase(it);
    }

    game::RandomSpawner* s = spawner.get();
    if (s) {
        // Only a tick that takes the tier sets its timer back up; the tier may come due and be
        // taken within one frame, so its ready flag alone would miss some.
        if (s->type5Timer > lastType5Timer_) ++type5Taken;
        if (s->type6Timer > lastType6Timer_) ++type6Taken;
        // Stored only after the comparison. With an interval of 60, a timer going from 0.1 back to
        // 60 counts as one take, while the countdown from 60 to 59.9 counts as none.
        lastType5Timer_ = s->type5Timer;
        lastType6Timer_ = s->type6Timer;
        type5Pending = s->type5Ready;
        type6Pending = s->type6Ready;
    }
    if (s && s->isFestivalActive != lastFestival_) {
        lastFestival_ = s->isFestivalActive;
        phases.push_back({world().time().time, lastFestival_});
        if (printAtEnd)
            std::printf("[%7.1f s] festival %s\n", world().time().time,
                        lastFestival_ ? "starts" : "ends");
    }
    TakeSnapshot();
}

// Classifies a unit when it is first seen and follows its seat from then on. A unit first met with
// neither the road nor the seated tag is watched but counted as neither spawned nor stocked.
void RoadRunReport::Track(MovingObject& unit) {
    auto [it, fresh] = watched_.try_emplace(unit.handle());
    Watched& w = it->second;
    if (fresh) {
        w.unit = &unit;
        if (unit.CompareTag(MovingObject::kTagRoad)) {
            // Seen in the frame it was cloned: the spawner runs before the late tick.
            ++spawns[unit.nameMeme];
            game::RandomSpawner* s = spawner.get();
            if (s && s->isFestivalActive) ++spawnsDuringFestival;
            if (const RoadMeme* m = FindRoadMeme(unit.nameMeme); m && m->tier == RoadTier::Festival)
                ++festivalTierSpawns;
        } else if (unit.CompareTag(MovingObject::kTagSeated)) {
            ++stocked[unit.numPersonMeme];
            // Marks the seat as already counted; otherwise the check further down would book the
            // same unit as a seating too.
            w.seatedIn = unit.numPersonMeme;
        }
    }
    w.onRoad = unit.CompareTag(MovingObject::kTagRoad);
    // The seated tag alone is not enough, the unit must also have arrived. While it has the tag
    // but has not arrived, seatedIn keeps its value.
    bool seated = unit.CompareTag(MovingObject::kTagSeated) && unit.hasReachedTarget;
    if (seated && w.seatedIn != unit.numPersonMeme) {
        ++seatings[unit.numPersonMeme];
        w.seatedIn = unit.numPersonMeme;
    } else if (!unit.CompareTag(MovingObject::kTagSeated)) {
        w.seatedIn = 0;  // walking or carried: the next seating counts again
    }
}

// Goes through the catalogue rather than the spawn map, so a spawned name that the catalogue lacks
// is counted in no tier.
int RoadRunReport::TierTotal(RoadTier tier) const {
    int total = 0;
    for (const RoadMeme& m : RoadMemes())
        if (m.tier == tier)
            if (auto it = spawns.find(m.name); it != spawns.end()) total += it->second;
    return total;
}

// With weights 3 and 1 and 40 spawns, the first meme has p = 0.75, expects 30 and has a sigma of
// sqrt(40 * 0.75 * 0.25) = 2.74. Counts from 22 to 38 then agree.
std::vector<RoadRunReport::TierRow> RoadRunReport::TierRows(RoadTier tier) const {
    float weights = 0;
    for (const RoadMeme& m : RoadMemes())
        if (m.tier == tier) weights += m.weight;
    int n = TierTotal(tier);
    std::vector<TierRow> rows;
    for (const RoadMeme& m : RoadMemes()) {
        if (m.tier != tier) continue;
        TierRow row;
        row.name = m.name;
        auto it = spawns.find(m.name);
        row.observed = it == spawns.end() ? 0 : it->second;
        double p = weights > 0 ? m.weight / weights : 0;
        row.expected = n * p;
        row.sigma = std::sqrt(n * p * (1 - p));
        // The tiny margin covers rounding where sigma is 0, as in a tier without spawns or with a
        // single meme.
        row.agrees = std::fabs(row.observed - row.expected) <= 3 * row.sigma + 1e-9;
        rows.push_back(row);
    }
    return rows;
}

// The random shares get three sigma of leeway, but the rare tiers must match exactly: as many
// spawns as takes. With 100 festival spawns, 35 to 65 from the festival tier pass (50 +- 3 * 5);
// with none, 0 against 0 passes.
bool RoadRunReport::WeightsAgree() const {
    for (RoadTier tier : {RoadTier::Common, RoadTier::Type5, RoadTier::Type6, RoadTier::Festival})
        for (const TierRow& row : TierRows(tier))
            if (!row.agrees) return false;
    if (TierTotal(RoadTier::Type5) != type5Taken || TierTotal(RoadTier::Type6) != type6Taken)
        return false;
    // Half of the festival's ticks, on average, go to its own tier.
    double n = spawnsDuringFestival;
    return std::fabs(festivalTierSpawns - n / 2) <= 3 * std::sqrt(n / 4) + 1e-9;
}

// Reads only the report's own counters, the last snapshot and the catalogue, not the live
// references, so it can be called after the other objects have gone.
std::string RoadRunReport::Summary() const {
    std::string out = Format("road run: %.1f s of game time, %ld frames\n", last.time, last.frames);
    int total = 0;
    for (const auto& [name, count] : spawns) total += count;
    out += Format("spawns: %d\n", total);
    for (RoadTier tier : {RoadTier::Common, RoadTier::Type5, RoadTier::Type6, RoadTier::Festival}) {
        out += Format("  %-8s %4d", TierName(tier), TierTotal(tier));
        if (tier == RoadTier::Type5 || tier == RoadTier::Type6)
            out += Format(
                "  (taken by %d ticks%s)", tier == RoadTier::Type5 ? type5Taken : type6Taken,
                (tier == RoadTier::Type5 ? type5Pending : type6Pending) ? ", due again now" : "");
        out += "\n";
        for (const TierRow& row : TierRows(tier))
            out += Format("    %-18s %4d  expected %7.1f +- %5.1f  %s\n", row.name.c_str(),
                          row.observed, row.expected, row.sigma,
                          row.agrees ? "ok" : "OUTSIDE 3 sigma");
    }
    // Prints one sigma, while WeightsAgree allows three, so a count outside the printed range can
    // still be accepted. Both places use the same formula and need changing together.
    double n = spawnsDuringFestival;
    out += Format("  during festivals %d, of them festival tier %d, expected %.1f +- %.1f\n",
                  spawnsDuringFestival, festivalTierSpawns, n / 2, std::sqrt(n / 4));
    out += Format("weights agree: %s\n", WeightsAgree() ? "yes" : "no");
    if (last.hasBuyer)
        out += Format(
            "purchases: %d (spent %.1f), sales: %d, refused: %d no money, %d no space, "
            "handed to the rival: %d, income collected: %.1f, balance: %.1f\n",
            last.purchases, last.spent, last.sales, last.refusedNoMoney, last.refusedNoSpace,
            last.rivalClaims, last.collected, last.balance);
    for (const auto& [person, count] : seatings)
        out += Format("seatings in house %d: %d\n", person, count);
    for (const auto& [person, count] : stocked)
        out += Format("stocked in house %d: %d\n", person, count);
    out += Format("evictions from the rival's house: %d\n", evictions);
    out += Format("memes that reached the end of the road: %d\n", reachedRoadEnd);
    out += Format("player's house: %zu memes on %d slots; rival's house: %zu memes on %d slots\n",
                  last.homeMemes, last.homeSlots, last.rivalMemes, last.rivalSlots);
    out += "festival phases:";
    if (phases.empty()) out += " none";
    for (const Phase& p : phases)
        out += Format(" %s at %.1f s;", p.festival ? "starts" : "ends", p.time);
    out += "\n";
    return out;
}

void RoadRunReport::OnDestroy() {
    if (printAtEnd) std::fputs(Summary().c_str(), stdout);
}

}  // namespace content
