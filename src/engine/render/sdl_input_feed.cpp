/*
 * Translates one SDL event at a time into calls on Input, keeping just enough state to pair each
 * press with its release. Mouse and touch positions are first converted to drawable pixels with
 * the origin at the bottom left, then passed on as numbered fingers. Stick axes arrive in separate
 * events, so the last value of each is kept in stick_ and both are sent together. The controller
 * handles opened here are owned by this object and must be closed while SDL's controller subsystem
 * is still running.
 */
#include "engine/render/sdl_input_feed.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/input/input.hpp"

namespace engine {
namespace {

// Letters, 1 to 9 and F1 to F12 are mapped by offset, so Key must list each of those runs without
// gaps and in SDL's order: scancode C is A + 2 and becomes Key::A + 2. Zero has its own case
// because SDL places it after 9. Keys with no match give Key::None, which Handle drops.
Key ToKey(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return Key::None;
    }
}

// Sticks rest a little off centre; below this they read as zero.
constexpr float kDeadZone = 0.2f;

// A raw 3276 is about 0.1 and reads as 0, while 16384 gives about 0.5. The clamp matters at the
// negative end: -32768 / 32767 is slightly below -1.
float StickAxis(int16_t raw) {
    float v = static_cast<float>(raw) / 32767.0f;
    if (std::fabs(v) < kDeadZone) return 0;
    return mathf::Clamp(v, -1.0f, 1.0f);
}

}  // namespace

SdlInputFeed::~SdlInputFeed() { CloseControllers(); }

// Clearing the map makes a second call harmless, which matters because the destructor calls this
// again after an explicit close.
void SdlInputFeed::CloseControllers() {
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    stick_ = {};
}

// With an 800x600 window on a 1600x1200 drawable, the mouse at (400, 150) becomes (800, 900). A
// window size of zero falls back to a factor of 1 instead of dividing by zero.
Vec2 SdlInputFeed::ToScreen(float x, float y, Vec2 screen, Vec2 windowSize) const {
    float sx = windowSize.x > 0 ? screen.x / windowSize.x : 1;
    float sy = windowSize.y > 0 ? screen.y / windowSize.y : 1;
    // SDL counts from the top; the game from the bottom.
    return {x * sx, screen.y - y * sy};
}

void SdlInputFeed::Handle(const SDL_Event& e, Input& input, Vec2 screen, Vec2 windowSize, bool pointerFree) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the event; just the first one counts as a press.
            if (!e.key.repeat)
                if (Key k = ToKey(e.key.keysym.scancode); k != Key::None) input.PressKey(k);
            break;
        case SDL_KEYUP:
            if (Key k = ToKey(e.key.keysym.scancode); k != Key::None) input.ReleaseKey(k);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // already a finger
            Vec2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), screen, windowSize);
            input.MoveMouse(p);
            // The mouse moves its finger while the left button is held; plain hovering creates no
            // touch.
            if (mouseDown_) input.SetTouch(kMouseFinger, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), screen, windowSize);
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // Presses are dropped while the overlay holds the pointer, but releases pass, so a
            // drag that began in the game can still end over the overlay.
            if (down && !pointerFree) break;
            input.MoveMouse(p);
            input.SetMouseButton(button, down);
            if (button != 0) break;
            // mouseDown_ keeps the touch balanced: a release whose press was dropped above ends no
            // touch.
            if (down && !mouseDown_) {
                mouseDown_ = true;
                input.SetTouch(kMouseFinger, p);
            } else if (!down && mouseDown_) {
                mouseDown_ = false;
                input.EndTouch(kMouseFinger, p);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions come normalised to the window.
            Vec2 p{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
            int64_t key = static_cast<int64_t>(e.tfinger.fingerId);
            auto it = fingers_.find(key);
            if (e.type == SDL_FINGERDOWN) {
                // A finger that lands while the overlay holds the pointer gets no entry in
                // fingers_, so its later motion and lift are ignored too.
                if (!pointerFree) break;
                if (it == fingers_.end()) it = fingers_.emplace(key, nextFinger_++).first;
                input.SetTouch(it->second, p);
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    input.SetTouch(it->second, p);
                } else {
                    input.EndTouch(it->second, p);
                    fingers_.erase(it);
                    // Numbers are handed out upwards and restart at 1 once no finger is left. If
                    // fingers 1 and 2 are down and 1 lifts, the next gets 3, so it cannot clash
                    // with 2.
                    if (fingers_.empty()) nextFinger_ = 1;
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // The added event carries a device index, but the removed event carries an instance
            // id, so the map is keyed by the instance id.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                // An unplugged stick sends no final centring event, so the movement is zeroed
                // here; otherwise the last direction would stay held.
                stick_ = {};
                input.SetMoveAction({});
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = StickAxis(e.caxis.value);
            // Stick up reads negative in SDL; forward is positive for the game.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -StickAxis(e.caxis.value);
            UpdateStick(input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: input.SetJumpAction(down); break;
                case SDL_CONTROLLER_BUTTON_X: input.SetAttackAction(down); break;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: input.SetSprintAction(down); break;
                default: break;
            }
            break;
        }
        default: break;
    }
}

void SdlInputFeed::UpdateStick(Input& input) {
    Vec2 v = stick_;
    // Both axes at full give (1, 1), of length 1.41; it is scaled to about (0.71, 0.71) so that
    // diagonals are not faster. Shorter vectors keep their length, so a gentle push stays gentle.
    if (v.SqrMagnitude() > 1) v = v.Normalized();
    input.SetMoveAction(v);
}

// Touches are cancelled rather than ended, so Input can tell an interruption from a real lift.
// Clearing the state here also means that a late release event for one of these fingers finds
// nothing to end.
void SdlInputFeed::ReleaseAll(Input& input) {
    if (mouseDown_) {
        mouseDown_ = false;
        input.CancelTouch(kMouseFinger);
        input.SetMouseButton(0, false);
    }
    for (auto& [sdlId, finger] : fingers_) input.CancelTouch(finger);
    fingers_.clear();
    nextFinger_ = 1;
}

}  // namespace engine
