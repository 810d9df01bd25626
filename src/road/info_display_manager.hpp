// Shows the memes' floating labels near the camera, hides the far ones and turns the shown ones
// toward the camera, spreading the work over frames. One manager per World.
#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class InfoObjectMeme;

class InfoDisplayManager : public engine::Behaviour {
  public:
    // The manager in charge in `world`, or null.
    static InfoDisplayManager* Instance(engine::World& world);

    int updatesPerFrame = 20;
    float activationDistance = 30.0f;
    float rotationUpdateInterval = 0.2f;
    // One pass closes rotationSpeed × rotationUpdateInterval of the angle (1 by default: all).
    float rotationSpeed = 5.0f;
    engine::Ref<engine::Transform> playerCamera;
    int currentIndex = 0;
    float rotationTimer = 0.0f;

    // Appends without checking for duplicates.
    void RegisterInfoObject(InfoObjectMeme* infoObj);
    // Removes the first occurrence, if any.
    void UnregisterInfoObject(InfoObjectMeme* infoObj);
    // The registered labels in the order they came, which the distance pass goes round.
    const std::vector<engine::Ref<InfoObjectMeme>>& activeInfoObjects();

    void Awake() override;
    void Update() override;

    // Calls `f` with each label that may show: every label as it registers and each one the
    // distance pass finds near, less those found hidden since. Any other label is hidden.
    template <class F>
    void ForEachMayShow(F&& f) const {
        for (const ShownLabel& s : shown_)
            if (InfoObjectMeme* label = s.label.get()) f(*label);
    }

  private:
    // Within the distance at which labels show.
    bool Near(const InfoObjectMeme& label, engine::Vec3 camera) const;
    void DistancePass(engine::Vec3 camera);
    // Takes the labels unregistered since out of the list in one pass, as one erase each
    // would have: a crowd's memes leave a few each frame, and each erase walked the list.
    void TakeOutLeavers();
    void TurningPass(engine::Vec3 camera);
    void Shown(InfoObjectMeme* label);

    // Labels that may be shown: every label as it registers, and each one the distance pass
    // finds near; the turning pass walks these and drops the hidden, so that its cost follows
    // the shown labels and not all of them.
    struct ShownLabel {
        engine::Ref<InfoObjectMeme> label;
        uint64_t key;  // its handle, in shownKeys_
    };
    std::vector<ShownLabel> shown_;
    std::unordered_set<uint64_t> shownKeys_;
    std::vector<engine::Ref<InfoObjectMeme>> labels_;
    std::vector<uint64_t> leaving_;  // handle keys unregistered, not yet taken out
    std::vector<uint64_t> leavingBits_;  // by handle index, set only while taking them out
};

// Turns `label` at once or part way to face `target` horizontally; a target straight above or
// below gives no heading and leaves it alone.
void TurnTowardFlat(engine::Transform& label, engine::Vec3 target, float factor);

}  // namespace game
