// An animator controller: a game resource describing parameters, states (clips with lengths
// and events) and the transitions between them. Shared read-only by every animator using it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// `If` holds for a set bool or trigger; Greater/Less/Equals/NotEqual compare floats and ints.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0.0f;
};

// Calls the named operation on the object's behaviours when the clip passes `time` seconds.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName{};
};

struct AnimatorState {
    std::string name{};
    float length = 1.0f;  // clip length in seconds
    bool loop = true;
    float speed = 1.0f;
    // A float parameter that multiplies `speed` (empty: none).
    std::string speedParameter{};
    std::vector<AnimationEvent> events{};
};

struct AnimatorTransition {
    // The state it leaves; empty for any state (it never re-enters the state it targets).
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of `from` before which it waits
};

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    std::string defaultState{};  // empty: the first state
    std::vector<AnimatorTransition> transitions{};

    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* entryState() const;
};

// The id of a parameter or state name; the same name gives the same id in every controller.
int StringToHash(std::string_view name);

// A skeleton description; swapping it keeps the animator's state.
struct Avatar {
    std::string name{};
};

}  // namespace engine
