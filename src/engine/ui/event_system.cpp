// Pointer event routing: hit tests front to back, then down/drag/up/click to the handlers.
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <set>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/component_types.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace engine {

namespace {

// The isBehaviour() test must come first, as it is what makes the static_cast valid. A component
// that is not a Behaviour never counts as live.
bool Live(const Component& c) {
    if (!c.isBehaviour()) return false;
    auto& b = static_cast<const Behaviour&>(c);
    return !b.destroyed() && b.isActiveAndEnabled();
}

bool IsPointerHandler(Component& c) {
    return ComponentCast<PointerDownHandler>(&c) || ComponentCast<PointerUpHandler>(&c) ||
           ComponentCast<DragHandler>(&c) || ComponentCast<PointerClickHandler>(&c);
}

GameObject* Parent(GameObject* go) {
    Transform* parent = go->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// A UI element stops a tap when it shows a raycast-target graphic or handles pointer events.
bool IsHitTarget(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (!Live(*c)) continue;
        if (auto* g = ComponentCast<Graphic>(c.get())) {
            if (g->raycastTarget) return true;
            // A graphic with raycastTarget off is passed over without asking whether it handles
            // pointer events too; another component on the object can still make it a target.
            continue;
        }
        if (IsPointerHandler(*c)) return true;
    }
    return false;
}

template <class H>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.components())
        if (Live(*c) && ComponentCast<H>(c.get())) return true;
    return false;
}

// The hit object or its nearest ancestor with a live handler of this kind.
template <class H>
GameObject* FindHandler(GameObject* start) {
    // Starts at the hit object and climbs, so a tap on a label inside a button reaches the button.
    // The caller may pass an object that has gone inactive, in which case there is no handler.
    for (GameObject* go = start; go; go = Parent(go)) {
        if (!go->activeInHierarchy()) return nullptr;
        if (HasHandler<H>(*go)) return go;
    }
    return nullptr;
}

// Calls every live handler of the object; a handler may deactivate or destroy things.
template <class H, class F>
void Execute(GameObject* go, F&& call) {
    if (!go || go->destroyed()) return;
    // The targets are gathered as Refs before the first call, because a handler may change the
    // object's component list during the walk. Each is then checked again: the Ref turns null if
    // an earlier handler destroyed the component, and Live fails if it was disabled.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (Live(*c) && ComponentCast<H>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (c && Live(*c)) call(*ComponentCast<H>(c));
    }
}

// Passive when the nearest object up the chain that handles pointer events is marked so; a
// plain blocking image (a panel's background) is not.
bool IsPassive(GameObject* start) {
    for (GameObject* go = start; go; go = Parent(go)) {
        const auto& parts = go->components();
        // The iterator form: the browser build's standard library has no ranges algorithms.
        bool handles = std::any_of(parts.begin(), parts.end(), [](const auto& c) {
            return Live(*c) && IsPointerHandler(*c);
        });
        // The nearest handling object decides alone; a passive element higher up does not make a
        // button on top of it passive.
        if (handles) return HasHandler<PassiveScreenElement>(*go);
    }
    return false;
}

}  // namespace

EventSystem::EventSystem(World& world) : System(world) {}

// Walks canvases and their elements in reverse drawing order, so the first result is the topmost
// one. It gathers every hit instead of stopping at the first, and PickAt relies on the front
// entry.
void EventSystem::RaycastScreen(Vec2 p, std::vector<RaycastResult>& out) const {
    auto* registry = world_.FindService<CanvasRegistry>();
    if (!registry) return;
    auto order = registry->DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Canvas& canvas = **it;
        if (canvas.effectiveMode() == RenderMode::WorldSpace) continue;
        Camera* cam = canvas.eventCamera();
        // Overlays have no camera and pass; a camera canvas whose camera is off takes no taps.
        if (cam && !cam->isActiveAndEnabled()) continue;
        auto elements = CanvasRegistry::Elements(canvas);
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            RectTransform& rt = **e;
            if (!IsHitTarget(rt.gameObject())) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(rt, p, cam)) continue;
            RaycastResult r;
            r.gameObject = &rt.gameObject();
            r.camera = cam;
            Vec2 canvasPoint;
            float distance = 0;
            RectTransformUtility::ScreenPointToCanvasPoint(rt, p, cam, canvasPoint, distance);
            r.distance = distance;
            r.worldPosition = canvas.CanvasToWorld(canvasPoint);
            out.push_back(r);
        }
    }
}

void EventSystem::RaycastWorld(Vec2 p, std::vector<RaycastResult>& out) const {
    // Only the results added from here on are sorted below, which keeps the screen hits that
    // RaycastAll put in earlier ahead of everything in the world.
    size_t first = out.size();
    auto* registry = world_.FindService<CanvasRegistry>();
    if (registry) {
        auto order = registry->DrawOrder();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            Canvas& canvas = **it;
            if (canvas.effectiveMode() != RenderMode::WorldSpace) continue;
            Camera* cam = canvas.eventCamera();
            // Unlike an overlay, a world-space canvas cannot be hit without a camera to aim
            // through.
            if (!cam || !cam->isActiveAndEnabled()) continue;
            auto elements = CanvasRegistry::Elements(canvas);
            for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
                RectTransform& rt = **e;
                if (!IsHitTarget(rt.gameObject())) continue;
                Vec2 canvasPoint;
                float distance = 0;
                if (!RectTransformUtility::ScreenPointToCanvasPoint(rt, p, cam, canvasPoint, distance))
                    continue;
                if (!rt.canvasRect().Contains(canvasPoint)) continue;
                // Matches the reach of the camera's view: elements beyond the far plane take no
                // taps.
                if (distance > cam->farClipPlane) continue;
                RaycastResult r;
                r.gameObject = &rt.gameObject();
                r.camera = cam;
                r.distance = distance;
                r.worldPosition = canvas.CanvasToWorld(canvasPoint);
                r.inWorld = true;
                out.push_back(r);
            }
        }
    }
    RaycastPhysics(p, out);
    // Nearest first; at equal distance a canvas stays above a collider, and order is kept.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // A button and a collider both at distance 5 come out button first. Two
                         // elements of one canvas at the same distance keep the front-to-back
                         // order in which they were added, which needs the stable sort.
                         if (a.distance != b.distance) return a.distance < b.distance;
                         return !a.fromPhysics && b.fromPhysics;
                     });
}

void EventSystem::RaycastPhysics(Vec2 p, std::vector<RaycastResult>& out) const {
    auto* physics = world_.FindService<Physics>();
    if (!physics) return;
    Camera* cam = worldCamera ? worldCamera.get() : Camera::Main(world_);
    if (!cam || !cam->isActiveAndEnabled()) return;
    Ray ray = cam->ScreenPointToRay(p);
    RaycastHit hit;
    // With a near plane at 0.5 and a far plane at 100, the ray is 99.5 units long. The mask passed
    // with it holds only the layers present in both eventMask and the camera's cullingMask, so a
    // collider the camera does not draw is not tapped.
    float range = cam->farClipPlane - cam->nearClipPlane;
    if (!physics->Raycast(ray.origin, ray.direction, hit, range, eventMask & cam->cullingMask)) return;
    if (!hit.collider) return;
    RaycastResult r;
    r.gameObject = &hit.collider->gameObject();
    r.camera = cam;
    r.distance = hit.distance;
    r.worldPosition = hit.point;
    r.fromPhysics = true;
    r.inWorld = true;
    out.push_back(r);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 p) const {
    std::vector<RaycastResult> out;
    RaycastScreen(p, out);
    RaycastWorld(p, out);
    return out;
}

float EventSystem::ClickSlop() const {
    // Scales the allowed finger travel with the shorter screen side, so turning the device does
    // not change it. A fraction of 0.02 on a 1920x1080 screen gives 21.6 pixels, unless
    // kMinClickSlop is larger.
    const Screen& screen = world_.Service<Screen>();
    float shorter = static_cast<float>(std::min(screen.width, screen.height));
    return std::max(kMinClickSlop, clickSlopFraction * shorter);
}

void EventSystem::AddPressClaimer(Component& claimer) {
    // Claimers of objects long gone (an earlier scene's) make no list grow without end.
    std::erase_if(claimers_, [](const Ref<Component>& c) { return !c; });
    // Order matters: Claim asks from the front, and the first claimer to accept wins.
    claimers_.emplace_back(&claimer);
}

// Decides who gets a press. In falling priority: a screen element that is not passive, a world hit
// with a click handler, a claimer, the passive screen element, then whatever else was hit in the
// world. When a world button or claimer wins over a passive element, that element goes along as
// passiveUnder, so HandOver can give it the press later.
EventSystem::Pick EventSystem::PickAt(Vec2 p, bool askClaimers) const {
    std::vector<RaycastResult> screen;
    RaycastScreen(p, screen);
    // Screen-space canvases cover the world, except where they only turn the camera.
    if (!screen.empty() && !IsPassive(screen.front().gameObject)) return {screen.front(), {}};
    std::optional<RaycastResult> passive;
    if (!screen.empty()) passive = screen.front();
    std::vector<RaycastResult> world;
    RaycastWorld(p, world);
    // Only the nearest world hit is asked, so a button behind a wall's collider is not reached.
    bool worldButton = !world.empty() && FindHandler<PointerClickHandler>(world.front().gameObject);
    if (worldButton) return {world.front(), passive};
    // Down alone asks the claimers. Raycast passes false, so moving, hovering and lifting see only
    // what is really under the finger.
    if (askClaimers)
        if (auto claimed = Claim(p)) return {claimed, passive};
    if (passive) return {passive, {}};
    if (!world.empty()) return {world.front(), {}};
    return {};
}

std::optional<RaycastResult> EventSystem::Claim(Vec2 p) const {
    for (const auto& ref : claimers_) {
        Component* c = ref.get();
        if (!c || !Live(*c) || !c->gameObject().activeInHierarchy()) continue;
        // PressClaimer is reached by a cross-cast from Component; one that does not implement it
        // gives null and is skipped.
        auto* claimer = dynamic_cast<PressClaimer*>(c);
        if (!claimer || !claimer->ClaimsPress(p)) continue;
        RaycastResult r;
        r.gameObject = &c->gameObject();
        r.camera = worldCamera ? worldCamera.get() : Camera::Main(world_);
        r.worldPosition = c->transform().position();
        r.inWorld = true;
        return r;
    }
    return std::nullopt;
}

std::optional<RaycastResult> EventSystem::Raycast(Vec2 p) const { return PickAt(p, false).hit; }

// Answers for the last position stored for a finger that is down. Elements of screen and world
// canvases count, a bare collider does not. Up erases the pointer before it calls handlers, so the
// answer is already false inside OnPointerUp and OnPointerClick.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    auto hit = Raycast(it->second.position);
    return hit && !hit->fromPhysics;
}

PointerEventData EventSystem::MakeData(int id, const PointerState& s, Vec2 position, Vec2 delta,
                                       const std::optional<RaycastResult>& current) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    e.delta = delta;
    e.pressPosition = s.pressPosition;
    e.pressEventCamera = s.pressCamera.get();
    e.enterEventCamera = current ? current->camera : nullptr;
    // Falls back to the click target, so pressing a button that has no down handler still reports
    // the button.
    e.pointerPress = s.downTarget ? s.downTarget.get() : s.clickTarget.get();
    e.pointerCurrent = current ? current->gameObject : nullptr;
    e.worldPosition = current ? current->worldPosition : Vec3{};
    e.dragging = s.dragging;
    return e;
}

void EventSystem::Down(int id, Vec2 position) {
    PointerState& s = pointers_[id];
    // Clears whatever an earlier press with the same finger id left, such as its travel or
    // dragging flag.
    s = PointerState{};
    s.position = position;
    s.pressPosition = position;
    s.pressTime = world_.time().unscaledTime;
    Pick pick = PickAt(position, true);
    auto& hit = pick.hit;
    // The pointer stays tracked even when nothing was hit; its targets are null, so later moves
    // and the lift call no handler.
    if (!hit) return;
    s.worldPress = hit->inWorld;
    if (pick.passiveUnder) {
        s.passiveUnder = pick.passiveUnder->gameObject;
        s.passiveCamera = pick.passiveUnder->camera;
    }
    s.pressHit = hit->gameObject;
    s.pressCamera = hit->camera;
    // Each kind of handler is looked up on its own and may be a different object: for a button
    // inside a scrolling panel, the click can go to the button and the drag to the panel.
    s.downTarget = FindHandler<PointerDownHandler>(hit->gameObject);
    s.dragTarget = FindHandler<DragHandler>(hit->gameObject);
    s.upTarget = FindHandler<PointerUpHandler>(hit->gameObject);
    s.clickTarget = FindHandler<PointerClickHandler>(hit->gameObject);
    // Built after the targets are set, because MakeData reads pointerPress from them.
    PointerEventData e = MakeData(id, s, position, {}, hit);
    Execute<PointerDownHandler>(s.downTarget.get(), [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(int id, Vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& s = it->second;
    Vec2 delta = position - s.position;
    // A finger at rest sends no drag events.
    if (delta.x == 0 && delta.y == 0) return;
    s.position = position;
    // Keeps the farthest distance from the press, not the current one. A finger that strays 50
    // pixels and comes back still has a travel of 50, which Up compares with the slop.
    s.travel = std::max(s.travel, (position - s.pressPosition).Magnitude());
    // Must run before dragTarget is read, so that the move which crosses the slop already drags
    // the element underneath.
    if (s.passiveUnder && s.travel > ClickSlop()) HandOver(id, s);
    GameObject* target = s.dragTarget.get();
    if (!target || !target->activeInHierarchy()) return;
    s.dragging = true;
    PointerEventData e = MakeData(id, s, position, delta, Raycast(position));
    Execute<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::HandOver(int id, PointerState& s) {
    // The finger left the world button: no click, and the area under it takes the press as if
    // it had landed there, so a drag from a button still turns the camera or walks.
    GameObject* under = s.passiveUnder.get();
    // Cleared at once, so a press is handed over only one time.
    s.passiveUnder = nullptr;
    GameObject* up = s.upTarget.get();
    if (up && up->activeInHierarchy()) {
        // The targets are still in place here, so the button's handler sees itself as the object
        // pressed. It gets an up to match its down before the other element gets its own down.
        PointerEventData e = MakeData(id, s, s.position, {}, std::nullopt);
        Execute<PointerUpHandler>(up, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    }
    // From here the press has no targets. If the element underneath is gone or inactive, the
    // finger does nothing more until it lifts. With worldPress off, a later click has to meet the
    // screen rule in Up.
    s.clickTarget = nullptr;
    s.worldPress = false;
    s.downTarget = s.dragTarget = s.upTarget = nullptr;
    if (!under || !under->activeInHierarchy()) return;
    s.pressHit = under;
    s.pressCamera = s.passiveCamera;
    s.downTarget = FindHandler<PointerDownHandler>(under);
    s.dragTarget = FindHandler<DragHandler>(under);
    s.upTarget = FindHandler<PointerUpHandler>(under);
    s.clickTarget = FindHandler<PointerClickHandler>(under);
    RaycastResult at;
    at.gameObject = under;
    at.camera = s.passiveCamera.get();
    // Reports the original press position, although the finger has already moved on, so the new
    // target sees the press where it began.
    PointerEventData e = MakeData(id, s, s.pressPosition, {}, at);
    Execute<PointerDownHandler>(s.downTarget.get(), [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Up(int id, Vec2 position, bool canceled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Delivers the last stretch of movement first: it can send a final drag, adds to the travel
    // tested below and can still trigger HandOver. The state is therefore copied only afterwards.
    Move(id, position);
    PointerState s = it->second;
    pointers_.erase(it);
    auto current = Raycast(position);
    PointerEventData e = MakeData(id, s, position, {}, current);
    GameObject* up = s.upTarget.get();
    if (up && up->activeInHierarchy())
        Execute<PointerUpHandler>(up, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // A cancelled press still sends OnPointerUp, so that pressed handlers can let go, but never a
    // click.
    if (canceled) return;
    GameObject* click = s.clickTarget.get();
    if (!click || !click->activeInHierarchy()) return;
    // Compares click handlers, not hit objects: pressing a button's label and lifting over its
    // icon still counts as the same button.
    bool over = current && FindHandler<PointerClickHandler>(current->gameObject) == click;
    if (s.worldPress) {
        // A world object may have walked on under a tap that stayed put.
        bool quick = world_.time().unscaledTime - s.pressTime <= clickMaxSeconds;
        // With clickMaxSeconds at 0.5, a press of 0.2 seconds clicks even if the object has moved
        // away, while one of 2 seconds clicks only if the object is still under the finger. Too
        // much travel rules out both. A claimed press follows the same rule, and as lifting does
        // not ask claimers, it often depends on being quick.
        if (!(over || quick) || s.travel > ClickSlop()) return;
    } else if (!over) {
        // A click on the screen needs the finger to lift over the element that took the press.
        return;
    }
    Execute<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
}

void EventSystem::BeginFrame() { Process(world_.Service<Input>().touches()); }

void EventSystem::Process(const std::vector<Touch>& touches) {
    if (!enabled) {
        // Drops the presses without calling any handler. A finger still down when the system is
        // enabled again is ignored until it starts a new touch.
        pointers_.clear();
        return;
    }
    std::set<int> seen;
    for (const Touch& t : touches) {
        int id = t.fingerId;
        seen.insert(id);
        bool known = pointers_.count(id) != 0;
        switch (t.phase) {
            case TouchPhase::Began:
                // A finger that was never released is lifted first.
                if (known) Up(id, pointers_[id].position, true);
                Down(id, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A touch whose start was not processed has no state and is left alone.
                if (known) Move(id, t.position);
                break;
            case TouchPhase::Ended:
                // Up returns by itself for an id it does not know, so no check is needed here.
                Up(id, t.position, false);
                break;
            case TouchPhase::Canceled:
                Up(id, t.position, true);
                break;
        }
    }
    // A finger that vanished from the list without an end is treated as cancelled.
    std::vector<int> lost;
    // Collects the ids first, because Up erases from pointers_ and would upset the loop. With
    // fingers 1 and 2 tracked and only 2 in the list, finger 1 is lifted.
    for (const auto& [id, state] : pointers_)
        if (!seen.count(id)) lost.push_back(id);
    // Passing the stored position makes the movement zero, so the lift sends no extra drag.
    for (int id : lost) Up(id, pointers_[id].position, true);
}

}  // namespace engine
