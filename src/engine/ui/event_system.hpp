// Turns the touch list into pointer events for UI elements and world objects: down, drag, up
// and click, each sent to the topmost handler under the finger (drags and ups to the element
// that took the down). Screen-space canvases come first, by canvas order then hierarchy order;
// then the nearer of world-space canvases and colliders hit by a ray from the camera.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/input/input.hpp"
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
        Ref<Camera> pressCamera;
        Ref<GameObject> pressHit;
        Ref<GameObject> downTarget;
        Ref<GameObject> dragTarget;
        Ref<GameObject> upTarget;
        Ref<GameObject> clickTarget;
        bool dragging = false;
    };

    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position, bool canceled);
    PointerEventData MakeData(int id, const PointerState& state, Vec2 position, Vec2 delta,
                              const std::optional<RaycastResult>& current) const;
    void RaycastScreen(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
    void RaycastWorld(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
    void RaycastPhysics(Vec2 screenPoint, std::vector<RaycastResult>& out) const;

    std::map<int, PointerState> pointers_;
};

}  // namespace engine
