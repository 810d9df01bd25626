/*
 * Shows one floating text at a time: Show places and activates the label and starts a countdown,
 * which Update spends on raising, fading and finally hiding it.
 */
#include "player/tap_popup.hpp"

#include "engine/render/text_mesh.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void TapPopup::Show(engine::Vec3 at, std::string text, engine::Color color) {
    engine::TextMesh* mesh = label.get();
    if (!mesh) return;
    mesh->transform().SetPosition(at);
    mesh->text = std::move(text);
    mesh->color = color;
    _color = color;
    mesh->gameObject().SetActive(true);
    _left = seconds;
}

void TapPopup::Update() {
    if (_left <= 0.0f) return;
    engine::TextMesh* mesh = label.get();
    if (!mesh) return;
    float dt = world().time().deltaTime;
    _left -= dt;
    if (_left <= 0.0f) {
        mesh->gameObject().SetActive(false);
        return;
    }
    mesh->transform().SetPosition(mesh->transform().position() + engine::Vec3{0.0f, riseSpeed * dt, 0.0f});
    // Fades over its last third.
    float fade = seconds > 0.0f ? _left / (seconds / 3.0f) : 1.0f;
    // Starts from the stored colour each frame, so the fade does not compound. With 1.2 seconds
    // the last third is 0.4, and 0.2 left gives half the alpha.
    mesh->color = _color;
    if (fade < 1.0f) mesh->color.a = _color.a * fade;
}

}  // namespace game
