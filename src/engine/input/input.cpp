// Turns the events fed since the last frame into this frame's input state.
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"

namespace engine {

// KeyBits is two 64-bit words and neither Bit nor SetBit checks the index, so a larger enum needs
// a larger array.
static_assert(static_cast<unsigned>(Key::Count) <= 128, "Key bits hold 128 keys");

Input::Input(World& world) : System(world) {}

// The key's number picks word and bit: 70 is bit 6 of word 1.
void Input::SetBit(KeyBits& bits, Key key, bool on) {
    auto i = static_cast<unsigned>(key);
    uint64_t mask = uint64_t{1} << (i % 64);
    if (on)
        bits[i / 64] |= mask;
    else
        bits[i / 64] &= ~mask;
}

void Input::PressKey(Key key) {
    if (key == Key::None || key >= Key::Count) return;
    // Compared with what has been fed so far, not with the current frame, so a repeated press of a
    // held key makes no second down. The test has to come before the held bit is set.
    if (!Bit(pendingHeld_, key)) SetBit(pendingDown_, key, true);
    SetBit(pendingHeld_, key, true);
}

void Input::ReleaseKey(Key key) {
    if (key == Key::None || key >= Key::Count) return;
    // Only a held key gives an up. After a press and a release between frames, down and up are
    // both set and held is clear.
    if (Bit(pendingHeld_, key)) SetBit(pendingUp_, key, true);
    SetBit(pendingHeld_, key, false);
}

void Input::SetTouch(int fingerId, Vec2 position) {
    // Only queued here; whether it is a press or a move depends on the touches known when
    // ApplyTouches runs.
    pendingTouches_.push_back({fingerId, position, true, 0});
}

void Input::EndTouch(int fingerId, std::optional<Vec2> position) {
    // Without a position the flag is false, and the touch ends where it last was.
    pendingTouches_.push_back({fingerId, position.value_or(Vec2{}), position.has_value(), 1});
}

void Input::CancelTouch(int fingerId) {
    pendingTouches_.push_back({fingerId, {}, false, 2});
}

void Input::SetAxis(const std::string& name, float value) {
    axes_[name] = value;
}
void Input::ClearAxis(const std::string& name) {
    axes_.erase(name);
}

void Input::MoveMouse(Vec2 position) {
    // The last position fed wins, so several moves between frames become one delta.
    pendingMouse_ = position;
    mouseMoved_ = true;
}

void Input::SetMouseButton(int button, bool pressed) {
    if (button < 0 || button > 7) return;
    auto bit = static_cast<uint8_t>(1u << button);
    // Same edge rule as PressKey, with one bit for each of the eight buttons.
    if (pressed && !(pendingMouseHeld_ & bit)) pendingMouseDown_ |= bit;
    if (!pressed && (pendingMouseHeld_ & bit)) pendingMouseUp_ |= bit;
    pendingMouseHeld_ = pressed ? (pendingMouseHeld_ | bit) : (pendingMouseHeld_ & ~bit);
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < 8 && ((mouseHeld_ >> button) & 1);
}
bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 8 && ((mouseDown_ >> button) & 1);
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 8 && ((mouseUp_ >> button) & 1);
}

void Input::SetMoveAction(Vec2 value) {
    // Kept until set again: BeginFrame does not clear the direct action values.
    directMove_ = value;
}
void Input::SetJumpAction(bool pressed) {
    directJump_ = pressed;
}
void Input::SetSprintAction(bool pressed) {
    directSprint_ = pressed;
}
void Input::SetAttackAction(bool pressed) {
    directAttack_ = pressed;
}

float Input::GetAxis(std::string_view name) const {
    // A value held by SetAxis comes before keys and mouse, even when it is 0. The map's
    // std::less<> lets find take the string_view without building a string.
    if (auto it = axes_.find(name); it != axes_.end()) return it->second;
    // Two keys for one side count once and opposite sides cancel: D with the right arrow gives 1,
    // A with D gives 0.
    auto keys = [this](Key neg1, Key neg2, Key pos1, Key pos2) {
        float v = 0;
        if (GetKey(pos1) || GetKey(pos2)) v += 1;
        if (GetKey(neg1) || GetKey(neg2)) v -= 1;
        return v;
    };
    if (name == "Horizontal") return keys(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    if (name == "Vertical") return keys(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    if (name == "Mouse X") return mouseDelta_.x * mouseAxisScale;
    if (name == "Mouse Y") return mouseDelta_.y * mouseAxisScale;
    return 0.0f;
}

void Input::ApplyTouches() {
    // A touch that ended last frame leaves the list now.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Positions at the start of the frame, index for index with touches_. So it is filled after
    // the erase above, and each new touch must be pushed to both.
    std::vector<Vec2> before;
    for (Touch& t : touches_) {
        before.push_back(t.position);
        t.phase = TouchPhase::Stationary;
    }
    std::vector<PendingTouch> events;
    // The queue is emptied first because defer refills it for the next frame while the loop walks
    // the old events.
    events.swap(pendingTouches_);
    std::vector<int> deferred;
    auto defer = [&](const PendingTouch& e) {
        pendingTouches_.push_back(e);
        if (std::find(deferred.begin(), deferred.end(), e.fingerId) == deferred.end())
            deferred.push_back(e.fingerId);
    };
    for (const PendingTouch& e : events) {
        if (std::find(deferred.begin(), deferred.end(), e.fingerId) != deferred.end()) {
            defer(e);  // keeps one finger's events in order
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (it == touches_.end()) {
            if (e.end != 0) continue;  // lifting a finger that is not down
            touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            before.push_back(e.position);
            continue;
        }
        // Every phase is seen for at least one frame: a lift right after the press, or a new
        // press right after a lift, waits for the next frame.
        bool ended = it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled;
        // Press, lift and press of one finger fed together take three frames: Began, then Ended,
        // then Began again.
        if (ended || (it->phase == TouchPhase::Began && e.end != 0)) {
            defer(e);
            continue;
        }
        // Also applies in the Began frame: the position moves on, but the phase stays Began and
        // the delta reads zero. A lift with a position still gets its delta below.
        if (e.hasPosition) it->position = e.position;
        if (e.end == 1) it->phase = TouchPhase::Ended;
        if (e.end == 2) it->phase = TouchPhase::Canceled;
    }
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (t.phase == TouchPhase::Began) {
            t.deltaPosition = {};
            continue;
        }
        t.deltaPosition = t.position - before[i];
        // Judged on the net motion, so a finger that moved and came back within the frame stays
        // Stationary.
        if (t.phase == TouchPhase::Stationary && !(t.deltaPosition == Vec2{}))
            t.phase = TouchPhase::Moved;
    }
}

void Input::UpdateActions() {
    Vec2 keyMove{GetAxis("Horizontal"), GetAxis("Vertical")};
    // The keyboard composite is normalised so diagonals are not faster.
    Vec2 move = keyMove.SqrMagnitude() > 0 ? keyMove.Normalized() : directMove_;
    bool jump = GetKey(Key::Space) || directJump_;
    bool sprint = GetKey(Key::LeftShift) || GetKey(Key::RightShift) || directSprint_;
    bool attack = directAttack_;

    bool moveChanged = !(move == move_);
    bool jumpChanged = jump != jump_, sprintChanged = sprint != sprint_,
         attackChanged = attack != attack_;
    // Stored before any handler runs, so a handler that reads move() or jump() gets the new
    // values.
    move_ = move;
    jump_ = jump;
    sprint_ = sprint;
    attack_ = attack;
    if (!moveChanged && !jumpChanged && !sprintChanged && !attackChanged) return;

    // Targets are gathered before the first call, so what handlers do to the scene cannot disturb
    // this loop. Whether a behaviour is active and enabled is tested here and not again.
    std::vector<Ref<Behaviour>> targets;
    for (InputActionHandler* h : world_.FindObjectsOfType<InputActionHandler>())
        if (auto* b = dynamic_cast<Behaviour*>(h); b && b->isActiveAndEnabled())
            targets.emplace_back(b);
    for (const Ref<Behaviour>& ref : targets) {
        // A handler may disable or destroy another one.
        auto* h = dynamic_cast<InputActionHandler*>(ref.get());
        // dynamic_cast of a null pointer is null, so a target that is gone is skipped. The ref is
        // tested again before each later call because the previous one may have destroyed its own
        // object.
        if (!h) continue;
        if (moveChanged) h->OnMove(move);
        if (jumpChanged && ref) h->OnJump(jump);
        if (sprintChanged && ref) h->OnSprint(sprint);
        if (attackChanged && ref) h->OnAttack(attack);
    }
}

void Input::BeginFrame() {
    down_ = pendingDown_;
    up_ = pendingUp_;
    // Copied but not cleared, unlike down and up: a key stays held across frames until it is
    // released.
    held_ = pendingHeld_;
    pendingDown_ = {};
    pendingUp_ = {};

    // Needs the old mousePosition_, so it comes before the update. From (100, 50) to (130, 40) the
    // delta is (30, -10), and at a scale of 0.1 "Mouse X" reads 3.
    mouseDelta_ = mouseMoved_ ? pendingMouse_ - mousePosition_ : Vec2{};
    if (mouseMoved_) mousePosition_ = pendingMouse_;
    mouseMoved_ = false;
    mouseHeld_ = pendingMouseHeld_;
    mouseDown_ = pendingMouseDown_;
    mouseUp_ = pendingMouseUp_;
    pendingMouseDown_ = pendingMouseUp_ = 0;

    ApplyTouches();
    // Last, since it reads the keys and mouse state set above and its handlers may read any of
    // this frame's input.
    UpdateActions();
}

}  // namespace engine
