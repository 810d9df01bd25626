// Per-World input: touches, named axes, keys and the move/jump/sprint/attack actions.
// Sources (the window, game pads, tests) feed events between frames through the same calls;
// BeginFrame turns them into this frame's state and tells the action handlers what changed.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/system.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels from the bottom left of the screen
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// clang-format off
enum class Key : uint8_t {
    None,
    Tab, Escape, Space, Return, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};
// clang-format on

// Implemented by behaviours that take the input actions; each call carries the new value and
// comes in BeginFrame of the frame after the value changed. Reaches every active and enabled
// behaviour that implements it.
class InputActionHandler {
  public:
    virtual ~InputActionHandler() = default;
    virtual void OnMove(Vec2 /*value*/) {}
    virtual void OnJump(bool /*pressed*/) {}
    virtual void OnSprint(bool /*pressed*/) {}
    virtual void OnAttack(bool /*pressed*/) {}
};

class Input : public System {
  public:
    explicit Input(World& world);
    // First in BeginFrame, so the UI and the game read this frame's input.
    int order() const override { return -1000; }
    void BeginFrame() override;

    // Reading (state of the current frame).
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    // "Horizontal", "Vertical" (keys, else the value set), "Mouse X", "Mouse Y" (mouse motion
    // this frame, else the value set); 0 for an unknown name.
    float GetAxis(std::string_view name) const;
    bool GetKeyDown(Key key) const { return Bit(down_, key); }
    bool GetKey(Key key) const { return Bit(held_, key); }
    bool GetKeyUp(Key key) const { return Bit(up_, key); }
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Current action values (keyboard bindings combined with the directly set values).
    Vec2 move() const { return move_; }
    bool jump() const { return jump_; }
    bool sprint() const { return sprint_; }
    bool attack() const { return attack_; }

    // Feeding, between frames.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // Down and up before the next frame: that frame sees both.
    void TapKey(Key key) {
        PressKey(key);
        ReleaseKey(key);
    }
    // A finger goes down (first call for an id) or moves to `position`.
    void SetTouch(int fingerId, Vec2 position);
    // The finger lifts (at `position` if given); the touch reads Ended for one frame.
    void EndTouch(int fingerId, std::optional<Vec2> position = std::nullopt);
    void CancelTouch(int fingerId);
    // Holds a named axis at `value` until set again; ClearAxis returns it to its own source.
    void SetAxis(const std::string& name, float value);
    void ClearAxis(const std::string& name);
    void MoveMouse(Vec2 position);
    void SetMouseButton(int button, bool pressed);
    // Game pads and tests; the keyboard bindings (WASD or arrows, Space, Shift) add to these.
    void SetMoveAction(Vec2 value);
    void SetJumpAction(bool pressed);
    void SetSprintAction(bool pressed);
    void SetAttackAction(bool pressed);

    // "Mouse X" per pixel of mouse motion.
    float mouseAxisScale = 0.1f;

  private:
    using KeyBits = std::array<uint64_t, 2>;
    static bool Bit(const KeyBits& bits, Key key) {
        auto i = static_cast<unsigned>(key);
        return (bits[i / 64] >> (i % 64)) & 1u;
    }
    static void SetBit(KeyBits& bits, Key key, bool on);

    struct PendingTouch {
        int fingerId;
        Vec2 position;
        bool hasPosition;
        int end;  // 0 moving, 1 ended, 2 cancelled
    };
    void ApplyTouches();
    void UpdateActions();

    // This frame.
    std::vector<Touch> touches_;
    KeyBits down_{}, held_{}, up_{};
    Vec2 mousePosition_, mouseDelta_;
    uint8_t mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;
    Vec2 move_;
    bool jump_ = false, sprint_ = false, attack_ = false;

    // Fed since the last frame.
    std::vector<PendingTouch> pendingTouches_;
    KeyBits pendingDown_{}, pendingUp_{}, pendingHeld_{};
    Vec2 pendingMouse_;
    bool mouseMoved_ = false;
    uint8_t pendingMouseHeld_ = 0, pendingMouseDown_ = 0, pendingMouseUp_ = 0;
    std::map<std::string, float, std::less<>> axes_;
    Vec2 directMove_;
    bool directJump_ = false, directSprint_ = false, directAttack_ = false;
};

}  // namespace engine
