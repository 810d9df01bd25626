// The Animate-phase walk over animators and legacy animations.
#include "engine/anim/animation_system.hpp"

#include <algorithm>

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// Holds raw pointers to the active components and hands them the frame's delta, animators first
// and legacy animations second. Components sign in and out through OnActiveChanged, which can
// happen in the middle of the walk. Both lists therefore keep their indexes stable until the two
// loops are done.
template <class T>
void AddTo(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item, bool walking) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // Erasing during the walk would shift later entries down under its index, and the next
    // component would miss its frame.
    if (walking)
        *it = nullptr;
    else
        list.erase(it);
}
}  // namespace

void AnimationSystem::Add(Animator* a) {
    AddTo(animators_, a);
}
void AnimationSystem::Remove(Animator* a) {
    RemoveFrom(animators_, a, walking_);
}
void AnimationSystem::Add(Animation* a) {
    AddTo(animations_, a);
}
void AnimationSystem::Remove(Animation* a) {
    RemoveFrom(animations_, a, walking_);
}

void AnimationSystem::Animate() {
    float dt = world_.time().deltaTime;
    walking_ = true;
    // Ones that join during the walk start next frame.
    for (size_t i = 0, n = animators_.size(); i < n; ++i)
        if (Animator* a = animators_[i]; a && !a->destroyed()) a->Advance(dt);
    for (size_t i = 0, n = animations_.size(); i < n; ++i)
        if (Animation* a = animations_[i]; a && !a->destroyed()) a->Advance(dt);
    walking_ = false;
    std::erase(animators_, nullptr);
    std::erase(animations_, nullptr);
}

}  // namespace engine
