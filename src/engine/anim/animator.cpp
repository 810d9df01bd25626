// Parameters, transitions and animation events of the animator component.
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Runs one state machine per component. Setters store parameters by name hash; each Advance tests
// the transitions against them, moves the state's time on, then sends the events in the span just
// crossed. Enter sets the state and its time together and marks the start time's events as due.
// The current state is a pointer into the shared controller, so the two have to be replaced
// together.
void Animator::OnActiveChanged(bool active) {
    AnimationSystem& system = world().Service<AnimationSystem>();
    if (active)
        system.Add(this);
    else
        system.Remove(this);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    std::vector<Param> old;
    // The old parameters are set aside so that params_ can be rebuilt in the new controller's
    // order, with matching values copied back.
    old.swap(params_);
    controller_ = std::move(controller);
    // The new controller may lack other parameters, so each id may warn once more.
    warned_.clear();
    warnedEvents_.clear();
    // The pointer leads into the previous controller, which may have just been freed, so it must
    // not outlive the swap.
    state_ = nullptr;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        Param param{StringToHash(p.name), p.name,       p.type,
                    p.defaultFloat,       p.defaultInt, p.defaultBool};
        // A trigger starts unset whatever its defaultBool says, yet one still pending under the
        // old controller is carried over below.
        if (p.type == AnimatorParameterType::Trigger) param.b = false;
        auto same = std::find_if(old.begin(), old.end(), [&](const Param& o) {
            return o.id == param.id && o.type == p.type;
        });
        if (same != old.end()) {
            param.f = same->f;
            param.i = same->i;
            param.b = same->b;
        }
        params_.push_back(std::move(param));
    }
    Enter(controller_->entryState(), 0.0f);
}

Animator::Param* Animator::Find(int id) {
    for (Param& p : params_)
        if (p.id == id) return &p;
    return nullptr;
}

const Animator::Param* Animator::Find(int id) const {
    for (const Param& p : params_)
        if (p.id == id) return &p;
    return nullptr;
}

void Animator::Warn(int id, const char* what) {
    // Setters run every frame; one line per parameter is enough.
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    std::string owner = "'" + gameObject().name + "'";
    if (!controller_)
        world().log().Warning("Animator on " + owner + " has no controller");
    else
        world().log().Warning("Animator on " + owner + ": parameter " + std::to_string(id) + " " +
                              what);
}

// Float and Int accept each other's setters, and so do Bool and Trigger. A mix of the two groups
// warns and gives null, and the setter then changes nothing.
Animator::Param* Animator::Writable(int id, AnimatorParameterType type) {
    Param* p = Find(id);
    if (!p) {
        Warn(id, "does not exist");
        return nullptr;
    }
    bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    bool pBoolish =
        p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
    bool numeric = !boolish && !pBoolish;
    if (p->type != type && !numeric && !(boolish && pBoolish)) {
        Warn(id, "has another type");
        return nullptr;
    }
    return p;
}

void Animator::SetFloat(int id, float value) {
    if (Param* p = Writable(id, AnimatorParameterType::Float)) {
        p->f = value;
        // Writing both fields lets GetInteger read a float parameter after a set, cut toward zero:
        // 2.7 gives 2.
        p->i = static_cast<int>(value);
    }
}

void Animator::SetInteger(int id, int value) {
    if (Param* p = Writable(id, AnimatorParameterType::Int)) {
        p->i = value;
        p->f = static_cast<float>(value);
    }
}

void Animator::SetBool(int id, bool value) {
    if (Param* p = Writable(id, AnimatorParameterType::Bool)) p->b = value;
}

void Animator::SetTrigger(int id) {
    if (Param* p = Writable(id, AnimatorParameterType::Trigger)) p->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Param* p = Writable(id, AnimatorParameterType::Trigger)) p->b = false;
}

float Animator::GetFloat(int id) const {
    const Param* p = Find(id);
    // An unknown id reads as 0 without a warning, unlike in the setters.
    return p ? p->f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const Param* p = Find(id);
    return p && p->b;
}

int Animator::GetInteger(int id) const {
    const Param* p = Find(id);
    return p ? p->i : 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!state_) return info;
    info.shortNameHash = StringToHash(state_->name);
    info.fullPathHash = StringToHash("Base Layer." + state_->name);
    info.length = state_->length;
    info.loop = state_->loop;
    info.speed = state_->speed;
    // The ratio is not wrapped: 2.5 seconds into a 1 second loop gives 2.5. A state without length
    // reports 1, which meets the default exit time at once.
    info.normalizedTime = state_->length > 0 ? stateTime_ / state_->length : 1.0f;
    return info;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
    // An unknown name leaves the current state and its time as they are.
    if (!s) {
        world().log().Warning("Animator on '" + gameObject().name + "': no state '" +
                              std::string(stateName) + "'");
        return;
    }
    Enter(s, normalizedTime);
}

void Animator::Enter(const AnimatorState* state, float normalizedTime) {
    state_ = state;
    // A start of 0.5 in a 4 second state begins at 2 seconds. A null state is accepted, and
    // Advance then returns early.
    stateTime_ = state ? normalizedTime * state->length : 0.0f;
    entered_ = true;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Param* p = Find(StringToHash(c.parameter));
    // A condition on a parameter that the controller lacks fails even for IfNot, so it blocks its
    // transition.
    if (!p) return false;
    bool boolish =
        p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
    // Ints are compared as floats, which hold whole numbers exactly up to 16777216.
    float v = p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return boolish && p->b;
        case AnimatorConditionMode::IfNot:
            return boolish && !p->b;
        case AnimatorConditionMode::Greater:
            return !boolish && v > c.threshold;
        case AnimatorConditionMode::Less:
            return !boolish && v < c.threshold;
        case AnimatorConditionMode::Equals:
            return !boolish && v == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return !boolish && v != c.threshold;
    }
    return false;
}

// Takes at most one transition per call, the first eligible one in the controller's order. If its
// target state does not exist, the current state stays and the triggers remain set.
bool Animator::TryTransition() {
    const AnimatorTransition* taken = nullptr;
    float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    auto eligible = [&](const AnimatorTransition& t) {
        // The time is not wrapped, so once a looping state has passed an exitTime of 0.75 this
        // test stays open in later loops.
        if (t.hasExitTime && normalized < t.exitTime) return false;
        // A transition without conditions is eligible at once, or from its exit time on.
        for (const AnimatorCondition& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    // Transitions from any state come first, as their usual job is to interrupt.
    for (const AnimatorTransition& t : controller_->transitions)
        if (t.from.empty() && t.to != state_->name && eligible(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (const AnimatorTransition& t : controller_->transitions)
            if (!t.from.empty() && t.from == state_->name && eligible(t)) {
                taken = &t;
                break;
            }
    if (!taken) return false;
    const AnimatorState* next = controller_->FindState(taken->to);
    if (!next) {
        world().log().Warning("Animator controller '" + controller_->name + "': no state '" +
                              taken->to + "'");
        return false;
    }
    // A trigger is used up by the transition it fires.
    for (const AnimatorCondition& c : taken->conditions)
        if (Param* p = Find(StringToHash(c.parameter));
            p && p->type == AnimatorParameterType::Trigger)
            p->b = false;
    Enter(next, 0.0f);
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || !state_) return;
    TryTransition();
    float rate = speed * state_->speed;
    if (!state_->speedParameter.empty()) rate *= GetFloat(StringToHash(state_->speedParameter));
    // Read after TryTransition, so a state entered in this step counts from its own start.
    float from = stateTime_;
    // A negative rate holds the state still; time does not run backwards.
    stateTime_ += std::max(0.0f, deltaTime * rate);
    // Only the first span after an entry includes its start. Later spans leave it out, so an event
    // exactly on the border of two frames fires once.
    bool inclusive = std::exchange(entered_, false);
    FireEvents(from, stateTime_, inclusive);
}

// Goes through the events in the order of the state's list, not sorted by time.
void Animator::FireEvents(float from, float to, bool inclusive) {
    // Copy what an event handler could change: it may swap the controller or destroy us.
    auto controller = controller_;
    const AnimatorState* state = state_;
    float len = state->length;
    std::vector<AnimationEvent> events = state->events;
    for (const AnimationEvent& e : events) {
        // An earlier handler may have called Play, and the remaining events belong to the state
        // that was left.
        if (destroyed() || state_ != state || controller_ != controller) return;
        // An event at 1.2 in a 1 second clip is moved to 1, where it can still be reached.
        float at = mathf::Clamp(e.time, 0.0f, std::max(len, 0.0f));
        bool due;
        if (!state->loop || len <= 0) {
            due = (inclusive ? from <= at : from < at) && at <= to;
        } else {
            // The first pass of `at` after `from`, in whichever loop it falls; at most once per
            // advance, however long the frame.
            float k = std::ceil((from - at) / len);
            float first = at + std::max(k, 0.0f) * len;
            // With len 1, at 0.25 and from 1.25, first is 1.25. The previous span already covered
            // that pass, so 2.25 is compared with to instead.
            if (!inclusive && first <= from) first += len;
            due = first <= to;
        }
        if (due) SendEvent(e);
    }
}

void Animator::SendEvent(const AnimationEvent& e) {
    // Refs are gathered before the first call, so a behaviour destroyed by an earlier receiver
    // reads empty and is skipped.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : gameObject().GetComponents<Behaviour>())
        if (b != this) receivers.emplace_back(b);
    bool handled = false;
    // Invoke stands to the left of the || so that one receiver handling the event does not keep it
    // from the next.
    for (const Ref<Behaviour>& r : receivers)
        if (Behaviour* b = r.get()) handled = b->Invoke(e.functionName) || handled;
    if (!handled && std::find(warnedEvents_.begin(), warnedEvents_.end(), e.functionName) ==
                        warnedEvents_.end()) {
        warnedEvents_.push_back(e.functionName);
        world().log().Warning("Animation event '" + e.functionName + "' on '" + gameObject().name +
                              "' has no receiver");
    }
}

}  // namespace engine
