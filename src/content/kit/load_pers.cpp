// The stored character choice applied to the player's animator and models.
#include "content/kit/load_pers.hpp"

#include <algorithm>
#include <utility>

#include "engine/anim/animator_controllers.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "persistence/preference_keys.hpp"

namespace game {

void LoadPers::Awake() {
    auto& store = world().Service<engine::PreferenceStore>();
    int stored = store.HasKey(prefs::kPers) ? store.GetInt(prefs::kPers) : 0;
    numPers = static_cast<int8_t>(std::clamp(stored, -128, 127));
    // Compared before narrowing, so that no stray value wraps round to a valid choice.
    if (stored != 0 && stored != 1) return;

    bool second = numPers == 1;
    ApplyAnimator(second);
    if (second) {
        if (engine::GameObject* model = p1.get()) model->SetActive(false);
        if (engine::GameObject* model = p2.get()) model->SetActive(true);
    } else if (engine::GameObject* model = p1.get()) {
        model->SetActive(true);
    }
}

void LoadPers::ApplyAnimator(bool second) {
    engine::Animator* animator = anim.get();
    if (!animator) return;
    // A missing resource is logged by Load; the animator then keeps what the scene gave it.
    auto& controllers = world().Service<engine::AnimatorControllers>();
    if (auto controller = controllers.Load(second ? kPers2Controller : kPers1Controller))
        animator->SetRuntimeAnimatorController(std::move(controller));
    animator->SetAvatar(second ? pers2 : pers1);
}

void LoadPers::Apply(int choice) {
    if (choice != 0 && choice != 1) return;
    numPers = static_cast<int8_t>(choice);
    bool second = choice == 1;
    ApplyAnimator(second);
    if (engine::GameObject* model = p1.get()) model->SetActive(!second);
    if (engine::GameObject* model = p2.get()) model->SetActive(second);
}

}  // namespace game
