// The menu character's random outfit. Colours go to the shared materials, so everything
// wearing one of them changes with it.
#include "content/loading/menu_player.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// Null for an index outside the list, so an empty list yields nothing whatever was drawn. The
// pointer goes into the vector and holds only while that is not resized.
template <class T>
const T* At(const std::vector<T>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
}

void Activate(engine::GameObject* object) {
    if (object) object->SetActive(true);
}

engine::MeshRenderer* RendererOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

// An int8_t holds results up to 127, so n must not exceed 128.
int menuPlayer::Draw(int n) {
    numRan = static_cast<int8_t>(world().random().Range(0, n));
    return numRan;
}

bool menuPlayer::Chance() {
    return Draw(9) <= 4;
}

// An empty or short list still takes its draw, so the rest of the outfit draws the same numbers.
const engine::Color* menuPlayer::DrawColor() {
    return At(colRan, Draw(static_cast<int>(colRan.size())));
}

void menuPlayer::ActivateRandom(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    if (const auto* object = At(objects, Draw(static_cast<int>(objects.size()))))
        Activate(object->get());
}

// The colour is drawn before the object is looked at, so a missing one uses up the same number of
// draws.
void menuPlayer::PaintRandom(engine::GameObject* object) {
    const engine::Color* color = DrawColor();
    engine::MeshRenderer* renderer = RendererOf(object);
    if (color && renderer && renderer->sharedMaterial) renderer->sharedMaterial->color = *color;
}

void menuPlayer::Start() {
    for (const auto& shoe : crocs) Activate(shoe.get());
    const engine::MaterialRef* shoeMaterial = At(matCrocs, Draw(static_cast<int>(matCrocs.size())));
    // Only the first two shoes are given the drawn material, and both point to the same one.
    for (int i = 0; i < 2 && shoeMaterial; ++i)
        if (const auto* shoe = At(crocs, i))
            if (engine::MeshRenderer* renderer = RendererOf(shoe->get()))
                renderer->sharedMaterial = *shoeMaterial;

    if (const engine::Color* color = DrawColor(); color && meshBody) meshBody->color = *color;
    if (const engine::Color* color = DrawColor(); color && meshFoot) meshFoot->color = *color;

    if (Chance()) {
        Activate(wings.get());
        PaintRandom(wings.get());
    }
    // A draw of 5 to 8 leads to a mask and ends the outfit here. The other five in nine go on to
    // the head skin; glasses then need a second chance, 25 in 81 overall.
    if (!Chance()) {
        ActivateRandom(mask);
        return;
    }
    ActivateRandom(headSkin);
    if (Chance()) ActivateRandom(glass);
    if (Chance()) {
        Activate(beard.get());
        PaintRandom(beard.get());
    }
    if (Chance()) Activate(duck.get());
    if (Chance()) {
        // Picked here rather than through ActivateRandom, because the same object has to be
        // painted too.
        const auto* moustache = At(us, Draw(static_cast<int>(us.size())));
        engine::GameObject* object = moustache ? moustache->get() : nullptr;
        Activate(object);
        PaintRandom(object);
    }
}

}  // namespace game
