// How well the main camera sees a figure this frame, so that a crowd's poses cost what is on
// screen: near figures are posed every frame, far ones now and then, unseen ones not at all.
// One per World; the camera's view is worked out once a frame, on the first ask.
#pragma once
#include <optional>

#include "engine/core/quat.hpp"
#include "engine/core/vec.hpp"
#include "engine/render/frustum.hpp"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace content {

class FigureSight {
  public:
    enum class Seen { No, Far, Near };

    explicit FigureSight(engine::World& world) : world_(world) {}

    // A figure whose bounding sphere is (centre, radius). With no main camera, everything
    // counts as near, so a world without a view still animates.
    Seen Of(engine::Vec3 centre, float radius);

  private:
    void Refresh();

    engine::World& world_;
    long frame_ = -1;
    // What the view was worked out from: while none of it changes, the view stands.
    struct From {
        const engine::Camera* camera = nullptr;
        engine::Vec3 position;
        engine::Quat rotation;
        float fieldOfView = 0, orthographicSize = 0, nearClip = 0, farClip = 0, aspect = 0;
        bool orthographic = false;
        // Exactly, not within the vectors' tolerance: a slow turn still moves the view.
        bool Same(const From& o) const;
    } from_;
    std::optional<engine::Frustum> frustum_;
    engine::Vec3 eye_;
    float nearSq_ = 0;
};

}  // namespace content
