/*
 * Unit lifecycle calls keep the list current, and MovingObject reports each tag change before
 * making it. While watchers_ is above zero, a unit's first report queues a Change and raises
 * rosterChanged_, which holds back repeats until TakeChanges empties the queue and lowers it.
 */
#include "road/meme_roster.hpp"

#include "engine/core/slot_list.hpp"
#include "road/moving_object.hpp"

namespace game {

void MemeRoster::Watch() {
    // A later watcher joins the list already running, so nothing queued is lost.
    if (watchers_++ > 0) return;
    changes_.clear();
    for (MovingObject* unit : units_) {
        unit->rosterChanged_ = false;
        Retagging(*unit, "");
    }
}

void MemeRoster::StopWatching() {
    if (watchers_ == 0 || --watchers_ > 0) return;
    for (MovingObject* unit : units_) unit->rosterChanged_ = false;
    changes_.clear();
}

std::vector<MemeRoster::Change> MemeRoster::TakeChanges() {
    std::vector<Change> out;
    out.swap(changes_);
    for (const Change& c : out)
        if (MovingObject* unit = c.unit.get()) unit->rosterChanged_ = false;
    return out;
}

void MemeRoster::Add(MovingObject& unit) {
    engine::AddTo(units_, unit);
    Retagging(unit, "");
}

void MemeRoster::Remove(MovingObject& unit) {
    engine::RemoveFrom(units_, unit);
}

void MemeRoster::ListenForLeavingRoad(const void* owner, std::function<void(MovingObject&)> heard) {
    leavingRoad_.push_back({owner, std::move(heard)});
}

void MemeRoster::Unlisten(const void* owner) {
    std::erase_if(leavingRoad_, [owner](const Listener& l) { return l.owner == owner; });
}

void MemeRoster::LeavingRoad(MovingObject& unit) {
    // `heard` must not add or remove listeners: this loop is walking the vector.
    for (const Listener& l : leavingRoad_) l.heard(unit);
}

void MemeRoster::Retagging(MovingObject& unit, const std::string& before) {
    // Meme to MemeSteal to Memebase between two takes leaves one entry, with Meme as `before`.
    if (watchers_ == 0 || unit.rosterChanged_) return;
    unit.rosterChanged_ = true;
    changes_.push_back({engine::Ref<MovingObject>(unit), before});
}

}  // namespace game
