// The World's meme units, listed as they wake and go, so that whoever looks at the memes never
// searches the scene for them. For one watcher it also keeps which units changed tag since the
// watcher last looked, and the tag each wore then.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.hpp"

namespace engine {
class World;
}

namespace game {

class MovingObject;

class MemeRoster {
  public:
    struct Change {
        engine::Ref<MovingObject> unit;
        // The tag worn when the watcher last looked; empty for a unit it has not seen yet.
        std::string before;
    };

    explicit MemeRoster(engine::World& /*world*/) {}

    // Awake units not yet destroyed, in no particular order.
    const std::vector<MovingObject*>& units() const { return units_; }

    // Starts keeping changes; the units there are now count as not seen yet. Changes are kept
    // only while someone watches, so a level without a watcher keeps none. There is one list of
    // changes: two watchers at once (a level going while the next comes) share it.
    void Watch();
    void StopWatching();
    // The units that came or changed tag since the last call, each once.
    std::vector<Change> TakeChanges();

    // Tells `heard` of every unit that stops walking the road, by a change of tag or by going,
    // as it happens; until Unlisten with the same owner.
    void ListenForLeavingRoad(const void* owner, std::function<void(MovingObject&)> heard);
    void Unlisten(const void* owner);

  private:
    friend class MovingObject;
    void Add(MovingObject& unit);
    void Remove(MovingObject& unit);
    // Called before the tag changes from `before`.
    void Retagging(MovingObject& unit, const std::string& before);
    void LeavingRoad(MovingObject& unit);

    std::vector<MovingObject*> units_;
    std::vector<Change> changes_;
    int watchers_ = 0;
    struct Listener {
        const void* owner;
        std::function<void(MovingObject&)> heard;
    };
    std::vector<Listener> leavingRoad_;
};

}  // namespace game
