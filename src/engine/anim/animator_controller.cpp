// Name hashing and state look-up of animator controllers.
#include "engine/anim/animator_controller.hpp"

namespace engine {

int StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, which saved ids rely on.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::entryState() const {
    if (const AnimatorState* s = FindState(defaultState); s && !defaultState.empty()) return s;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
