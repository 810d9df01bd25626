// Tweens: rotate and move-vertically tweens with eases, sequences, loops and completion
// callbacks, driven by scaled time in the Animate phase. Handles are small values; a tween
// whose target is destroyed dies silently.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class Transform;
class Tweens;
class World;

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad };
enum class LoopType { Restart, Yoyo };

// The eased fraction for a linear fraction t in [0, 1].
float Evaluate(Ease ease, float t);

namespace detail {
// The fluent setters shared by tweens and sequences; they do nothing on a dead handle.
template <class Self>
class TweenOps {
  public:
    // Linear unless set.
    Self& SetEase(Ease ease);
    // `loops` plays in all; -1 loops without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& OnComplete(std::function<void()> callback);

    // Playing or waiting to play (not completed, not killed, not inside a finished sequence).
    bool IsActive() const;
    // Stops it; with `complete` it first jumps to its end and calls its completion callback.
    void Kill(bool complete = false);

    uint32_t id() const { return id_; }
    explicit operator bool() const { return IsActive(); }

  protected:
    TweenOps() = default;
    TweenOps(Tweens* owner, uint32_t id) : owner_(owner), id_(id) {}
    Self& self() { return static_cast<Self&>(*this); }

    friend class ::engine::Tweens;
    Tweens* owner_ = nullptr;
    uint32_t id_ = 0;
};
}  // namespace detail

class Tween : public detail::TweenOps<Tween> {
  public:
    Tween() = default;

  private:
    friend class Tweens;
    using TweenOps::TweenOps;
};

// Steps placed on a timeline: Append after everything so far, Join alongside the last
// appended step, AppendInterval to wait. A step's start value is taken when the sequence first
// reaches it, so later steps start where earlier ones ended.
class Sequence : public detail::TweenOps<Sequence> {
  public:
    Sequence() = default;
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);

  private:
    friend class Tweens;
    using TweenOps::TweenOps;
};

// The per-World tween runner (Animate phase). Create tweens through the static helpers, which
// find the runner of the target's World.
class Tweens : public System {
  public:
    explicit Tweens(World& world);
    ~Tweens() override;
    int order() const override { return 100; }  // after the animators
    void Animate() override;

    // Turns the local rotation to `euler` degrees by the shortest way.
    static Tween LocalRotate(Transform& target, Vec3 euler, float duration);
    // Moves the world y position to `y`.
    static Tween MoveY(Transform& target, float y, float duration);
    static Sequence NewSequence(World& world);

    // Kills every tween on `target` (and every sequence with a step on it) without completing;
    // returns how many top-level tweens died.
    static int Kill(Transform& target);

    // Top-level tweens alive (sequences count once).
    int activeCount() const;

  private:
    template <class Self>
    friend class detail::TweenOps;
    friend class Sequence;
    struct Node;

    Node* Find(uint32_t id) const;
    Node& Create(int kind, Transform* target);
    void Advance(Node& node, float dt);
    void Goto(Node& node, float time);
    void GotoTimeline(Node& sequence, float position, int loop);
    void Finish(Node& node);
    void AddStep(uint32_t sequence, uint32_t step, bool join);
    void AddInterval(uint32_t sequence, float seconds);

    std::vector<std::unique_ptr<Node>> nodes_;
    uint32_t nextId_ = 1;
};

}  // namespace engine
