/*
 * Enters a label in the manager's list on start, withdraws it on destruction, and can turn its
 * canvas.
 */
#include "road/info_object_meme.hpp"

#include "road/info_display_manager.hpp"

namespace game {

void InfoObjectMeme::Start() {
    // Without a manager the label is never hidden or turned.
    if (InfoDisplayManager* manager = InfoDisplayManager::Instance(world()))
        manager->RegisterInfoObject(this);
}

void InfoObjectMeme::OnDestroy() {
    // Looked up afresh, as the manager may already be gone.
    if (InfoDisplayManager* manager = InfoDisplayManager::Instance(world()))
        manager->UnregisterInfoObject(this);
}

void InfoObjectMeme::UpdateRotation(engine::Transform* target) {
    engine::Transform* canvas = canvasTransform.get();
    if (!canvas || !target) return;
    // Turns the canvas itself; the manager's passes turn the label's transform.
    TurnTowardFlat(*canvas, target->position(), 1.0f);
}

}  // namespace game
