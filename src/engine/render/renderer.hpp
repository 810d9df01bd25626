// What every drawn component shares: an enabled flag of its own and its place in the
// RenderRegistry's lists, which it joins while active.
#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled, on an object active in the hierarchy and not destroyed.
    bool visible() const { return enabled_ && !destroyed() && gameObject().activeInHierarchy(); }

    // Where the renderer keeps it in its list; owned by RenderRegistry.
    int registrySlot = -1;

private:
    bool enabled_ = true;
};

}  // namespace engine
