/*
 * Holds a line's points and tells the world's RenderRegistry when the line becomes active or
 * inactive.
 */
#include "engine/render/line_renderer.hpp"

#include <string>

#include "engine/render/render_registry.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// A negative count is taken as 0. Shrinking drops points from the end; growing keeps the ones
// already set.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        world().log().Error("LineRenderer on '" + gameObject().name + "': point " +
                            std::to_string(index) + " outside 0.." +
                            std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

// An index out of range gives a default Vec3 without logging, unlike SetPosition.
Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::OnActiveChanged(bool active) { world().Service<RenderRegistry>().Track(*this, active); }

}  // namespace engine
