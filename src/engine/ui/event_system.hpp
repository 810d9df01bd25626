// Turns the touch list into pointer events for UI elements and world objects: down, drag, up
// and click, each sent to the topmost handler under the finger (drags and ups to the element
// that took the down). Screen-space canvases come first, by canvas order then hierarchy order;
// then the nearer of world-space canvases and colliders hit by a ray from the camera. A screen
// element that only turns the camera or starts the joystick lets a world-space button under it
// win; and a press on a world-space button is a click when lifted soon and near, wherever the
// button has moved meanwhile, since buttons that ride on walkers slip from under the finger.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/system.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

class Camera;
class GameObject;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    // The camera the hit was found through; null for an overlay.
    Camera* camera = nullptr;
    // Along the camera ray; 0 for screen-space canvases.
    float distance = 0;
    Vec3 worldPosition;
    bool fromPhysics = false;
    // Hit through the camera into the world (a world canvas, a collider, or a claimer).
    bool inWorld = false;
};

class EventSystem : public System {
public:
    explicit EventSystem(World& world);

    // After the input service has read this frame's touches.
    int order() const override { return 100; }
    void BeginFrame() override;
    void OnSceneUnload() override { pointers_.clear(); }

    // Off: no events are sent, and fingers held now are forgotten.
    bool enabled = true;
    // The camera that world-space taps aim through; the main camera when unset.
    Ref<Camera> worldCamera;
    // Layers that world-space taps can hit.
    uint32_t eventMask = 0xFFFFFFFFu;

    // A press on a world object is a click when lifted within this many real seconds and within
    // the slop of where it landed, wherever the object is by then.
    float clickMaxSeconds = 0.5f;
    // The slop, as a share of the screen's shorter side (never under kMinClickSlop pixels).
    float clickSlopFraction = 0.03f;
    static constexpr float kMinClickSlop = 8.0f;
    float ClickSlop() const;

    // Asked about presses that hit no world-space button, in the order added; a destroyed
    // claimer drops out by itself.
    void AddPressClaimer(Component& claimer);

    // Everything under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    std::optional<RaycastResult> Raycast(Vec2 screenPoint) const;
    // True while this finger is down over a UI element (screen or world canvas), not a collider.
    bool IsPointerOverGameObject(int pointerId) const;

    // One frame of the touch list; BeginFrame passes the input service's touches.
    void Process(const std::vector<Touch>& touches);

private:
    struct PointerState {
        Vec2 position;
        Vec2 pressPosition;
        double pressTime = 0;
        // The farthest the finger has been from where it landed.
        float travel = 0;
        bool worldPress = false;
        // The look area or joystick that a world button won the press from; it gets the press
        // back once the finger drags off.
        Ref<GameObject> passiveUnder;
        Ref<Camera> passiveCamera;
        Ref<Camera> pressCamera;
        Ref<GameObject> pressHit;
        Ref<GameObject> downTarget;
        Ref<GameObject> dragTarget;
        Ref<GameObject> upTarget;
        Ref<GameObject> clickTarget;
        bool dragging = false;
    };

    struct Pick {
        std::optional<RaycastResult> hit;
        std::optional<RaycastResult> passiveUnder;
    };
    Pick PickAt(Vec2 screenPoint, bool askClaimers) const;
    std::optional<RaycastResult> Claim(Vec2 screenPoint) const;
    void HandOver(int id, PointerState& state);

    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position, bool canceled);
    PointerEventData MakeData(int id, const PointerState& state, Vec2 position, Vec2 delta,
                              const std::optional<RaycastResult>& current) const;
    void RaycastScreen(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
    void RaycastWorld(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
    void RaycastPhysics(Vec2 screenPoint, std::vector<RaycastResult>& out) const;

    std::map<int, PointerState> pointers_;
    std::vector<Ref<Component>> claimers_;
};

}  // namespace engine
