/*
 * Combines a behaviour's own flag with its object's active state, and passes its routines to the
 * world's scheduler under its handle.
 */
#include "engine/scene/behaviour.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Needs the new enabled_, so the flag is set first.
    if (!destroyed()) world().SetEffective(*this, enabled_ && gameObject().activeInHierarchy());
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // A refused routine has not run at all: it starts suspended, and its frame is destroyed with
    // the parameter.
    if (destroyed() || !gameObject().activeInHierarchy()) {
        world().log().Warning("Routine could not start: object '" + gameObject().name + "' is inactive");
        return {};
    }
    return world().routines().Start(handle(), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle h) { world().routines().Stop(h); }
void Behaviour::StopAllRoutines() { world().routines().StopAll(handle()); }

}  // namespace engine
