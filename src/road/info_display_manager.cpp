#include "road/info_display_manager.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/core/mathf.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "road/info_object_meme.hpp"

namespace game {

using engine::Quat;
using engine::Vec3;

namespace {

// The manager in charge, kept per World so two worlds never share one.
struct InfoDisplaySlot {
    explicit InfoDisplaySlot(engine::World&) {}
    engine::Ref<InfoDisplayManager> instance;
};

}  // namespace

InfoDisplayManager* InfoDisplayManager::Instance(engine::World& world) {
    auto* slot = world.FindService<InfoDisplaySlot>();
    return slot ? slot->instance.get() : nullptr;
}

void InfoDisplayManager::Awake() {
    auto& slot = world().Service<InfoDisplaySlot>();
    InfoDisplayManager* current = slot.instance.get();
    if (current && current != this)
        world().Destroy(this);  // only the component; its object stays
    else
        slot.instance = this;
    if (engine::Camera* camera = engine::Camera::Main(world())) playerCamera = &camera->transform();
}

void InfoDisplayManager::RegisterInfoObject(InfoObjectMeme* infoObj) {
    labels_.emplace_back(infoObj);
    Shown(infoObj);
}

void InfoDisplayManager::Shown(InfoObjectMeme* label) {
    uint64_t key = label->handle().key();
    if (shownKeys_.insert(key).second) shown_.push_back({engine::Ref<InfoObjectMeme>(label), key});
}

void InfoDisplayManager::UnregisterInfoObject(InfoObjectMeme* infoObj) {
    // By handle: a label leaving in OnDestroy no longer resolves through its Ref.
    leaving_.push_back(infoObj->handle().key());
}

const std::vector<engine::Ref<InfoObjectMeme>>& InfoDisplayManager::activeInfoObjects() {
    TakeOutLeavers();
    return labels_;
}

void InfoDisplayManager::TakeOutLeavers() {
    if (leaving_.empty()) return;
    std::sort(leaving_.begin(), leaving_.end());
    // A bit per handle index marks the few to look for, so that the walk reads only the list.
    for (uint64_t key : leaving_) {
        const size_t word = size_t(key >> 32) / 64;
        if (word >= leavingBits_.size()) leavingBits_.resize(word + 1, 0);
        leavingBits_[word] |= uint64_t(1) << ((key >> 32) % 64);
    }
    // Each key takes out its first occurrence only; a key taken twice takes out two.
    std::vector<uint8_t> taken(leaving_.size(), 0);
    size_t untaken = leaving_.size();
    std::erase_if(labels_, [&](const engine::Ref<InfoObjectMeme>& r) {
        const engine::Handle h = r.handle();
        const size_t word = h.index / 64;
        if (!untaken || word >= leavingBits_.size() || !(leavingBits_[word] >> (h.index % 64) & 1))
            return false;
        auto it = std::lower_bound(leaving_.begin(), leaving_.end(), h.key());
        for (; it != leaving_.end() && *it == h.key(); ++it) {
            uint8_t& t = taken[size_t(it - leaving_.begin())];
            if (t) continue;
            t = 1;
            --untaken;
            return true;
        }
        return false;
    });
    for (uint64_t key : leaving_) leavingBits_[size_t(key >> 32) / 64] = 0;
    leaving_.clear();
}

void InfoDisplayManager::Update() {
    TakeOutLeavers();
    if (labels_.empty()) return;  // rotationTimer stays frozen too
    engine::Transform* camera = playerCamera.get();
    if (!camera) return;
    Vec3 eye = camera->position();
    DistancePass(eye);
    TurningPass(eye);
}

bool InfoDisplayManager::Near(const InfoObjectMeme& label, Vec3 camera) const {
    return (label.transform().position() - camera).SqrMagnitude() <=
           activationDistance * activationDistance;
}

void InfoDisplayManager::DistancePass(Vec3 camera) {
    for (int i = 0; i < updatesPerFrame; ++i) {
        if (currentIndex >= static_cast<int>(labels_.size())) currentIndex = 0;
        // A label that no longer exists still uses up its share of the budget.
        if (InfoObjectMeme* label = labels_[static_cast<size_t>(currentIndex)].get()) {
            bool near = Near(*label, camera);
            engine::GameObject& go = label->gameObject();
            if (go.activeSelf() != near) go.SetActive(near);
            if (near) Shown(label);
        }
        ++currentIndex;
    }
}

void InfoDisplayManager::TurningPass(Vec3 camera) {
    rotationTimer += world().time().deltaTime;
    if (rotationTimer < rotationUpdateInterval) return;
    rotationTimer = 0.0f;
    float factor = engine::mathf::Clamp01(rotationSpeed * rotationUpdateInterval);
    for (size_t i = 0; i < shown_.size();) {
        InfoObjectMeme* label = shown_[i].label.get();
        // A far one is hidden here as the distance pass would, which may be thousands of labels
        // away from it: memes spawning far off would otherwise pile up in this list.
        if (label && label->gameObject().activeSelf() && !Near(*label, camera))
            label->gameObject().SetActive(false);
        if (!label || !label->gameObject().activeSelf()) {
            // Hidden or gone: the distance pass brings it back when it is near again.
            shownKeys_.erase(shown_[i].key);
            shown_[i] = shown_.back();
            shown_.pop_back();
            continue;
        }
        // One whose canvas the layout hid is turned when it shows again.
        engine::Transform* canvas = label->canvasTransform.get();
        if (label->gameObject().activeInHierarchy() && (!canvas || canvas->gameObject().activeSelf()))
            TurnTowardFlat(label->transform(), camera, factor);
        ++i;
    }
}

void TurnTowardFlat(engine::Transform& label, Vec3 target, float factor) {
    Vec3 flat = target - label.position();
    flat.y = 0.0f;
    if (flat.Magnitude() < 0.00001f) return;
    label.SetRotation(Quat::Slerp(label.rotation(), Quat::LookRotation(flat), factor));
}

}  // namespace game
