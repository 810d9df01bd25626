/*
 * Pins the two ends of a line to two objects, rewriting both points each frame after the Update
 * calls.
 */
#include "road/arrow.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

void Arrow::Start() {
    lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->SetPositionCount(2);
        line->SetEnabled(true);
    }
}

void Arrow::LateUpdate() {
    engine::GameObject* from = startObject.get();
    engine::GameObject* to = endObject.get();
    engine::LineRenderer* line = lineRenderer.get();
    // With an end missing, the line keeps its last points and stays enabled.
    if (!from || !to || !line) return;
    line->SetPosition(0, from->transform().position());
    line->SetPosition(1, to->transform().position());
}

}  // namespace game
