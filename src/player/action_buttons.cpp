/*
 * Lets a tap count although the button has just moved away from under it. Each ActionButton
 * records where it was on screen in recent frames, together with the player's objMeme at that
 * time. ActionTapGrace registers as a press claimer, searches those records for the pressed point
 * and passes the click on to the player as a late tap. A click that lands on the button itself
 * goes straight to the player's matching action.
 */
#include "player/action_buttons.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/event_system.hpp"
#include "road/moving_object.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

void ActionButton::Start() {
    if (ThirdPersonController* configured = Player.get())
        Player = configured->gameObject().GetComponent<ThirdPersonController>();
}

void ActionButton::Update() {
    // Before this frame's late step moves the holder: the pose drawn last frame, which is the
    // one the player aimed at.
    double now = world().time().unscaledTime;
    while (!_seen.empty() && now - _seen.front().realTime > kKeepSeconds) _seen.pop_front();
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    engine::Camera* cam = engine::Camera::Main(world());
    ThirdPersonController* player = Player.get();
    if (!box || !cam || !player) return;
    Seen s;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sides: i = 5 is binary 101 and gives x +0.5, y -0.5,
        // z +0.5. The eight values cover every corner of the box once.
        Vec3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        Vec3 local = box->center + Vec3{corner.x * box->size.x, corner.y * box->size.y, corner.z * box->size.z};
        Vec3 p = cam->WorldToScreenPoint(transform().TransformPoint(local));
        // Behind the camera: no honest outline to keep.
        if (p.z <= cam->nearClipPlane) return;
        Vec2 q{p.x, p.y};
        // The first corner sets both ends of the outline; starting from zero instead would stretch
        // it to the screen's origin.
        s.min = i == 0 ? q : Vec2{std::min(s.min.x, q.x), std::min(s.min.y, q.y)};
        s.max = i == 0 ? q : Vec2{std::max(s.max.x, q.x), std::max(s.max.y, q.y)};
    }
    s.realTime = now;
    s.meme = player->objMeme;
    _seen.push_back(s);
}

void ActionButton::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    ThirdPersonController* player = Player.get();
    if (!player) return;
    switch (action()) {
        case MemeAction::Buy: player->ButtonBuyMeme(); break;
        case MemeAction::Sell: player->ButtonMemeSell(); break;
        case MemeAction::Steal: player->StealMeme(); break;
    }
}

void ActionTapGrace::Start() { world().Service<engine::EventSystem>().AddPressClaimer(*this); }

// Of all the outlines that contain the point and are young enough, the newest wins. With
// graceSeconds at 0.3 and the time at 10.4, an outline from 10.0 is too old and one from 10.2 is
// taken. On equal times the button listed first keeps the claim. Raising graceSeconds above
// kKeepSeconds gains little, since older outlines have been removed by then.
bool ActionTapGrace::ClaimsPress(Vec2 p) {
    double now = world().time().unscaledTime;
    // Cleared before the search, so a press that matches nothing leaves no target from an earlier
    // one.
    _button = nullptr;
    _meme = nullptr;
    double newest = -1;
    for (const auto& ref : buttons) {
        ActionButton* b = ref.get();
        if (!b) continue;
        for (const ActionButton::Seen& s : b->seen()) {
            if (now - s.realTime > graceSeconds || s.realTime <= newest) continue;
            if (p.x < s.min.x || p.x > s.max.x || p.y < s.min.y || p.y > s.max.y) continue;
            newest = s.realTime;
            _button = b;
            _meme = s.meme;
        }
    }
    return static_cast<bool>(_button);
}

// The action is read from the button now, but the meme is the one recorded with the outline, since
// the player may have another by this time. Both are cleared at the end, so one claimed press
// gives at most one late tap.
void ActionTapGrace::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    ActionButton* b = _button.get();
    ThirdPersonController* player = b ? b->Player.get() : nullptr;
    if (player) player->LateTap(b->action(), _meme.get());
    _button = nullptr;
    _meme = nullptr;
}

}  // namespace game
