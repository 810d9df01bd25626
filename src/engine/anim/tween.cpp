// The tween runner: playing, looping, sequencing and killing tweens on transforms.
#include "engine/anim/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// Stores tweens and sequences as nodes in one list, while the Tween and Sequence handles carry an
// id that is looked up on each use, so a handle whose node is gone does nothing. Animate gives
// time to the top-level nodes through Advance. Goto turns that time into a loop, a fraction and an
// eased value and writes the transform; for a sequence, GotoTimeline places the steps by calling
// Goto on them. Killing or completing a node just marks it, and Animate erases marked nodes after
// its walk.
enum Kind { kRotate, kMoveY, kSequence };
}

float Evaluate(Ease ease, float t) {
    t = mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * mathf::kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * mathf::kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(mathf::kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) * 0.5f;
    }
    return t;
}

// One node type serves both: a tween uses the target and the from and to values, a sequence uses
// steps and lastAppendStart.
struct Tweens::Node {
    struct Step {
        Node* node;  // null for an interval
        float start;
        int doneLoop = -1;  // the timeline loop in which it last completed
    };

    uint32_t id = 0;
    int kind = kRotate;
    Ref<Transform> target;
    Quat fromRotation, toRotation;
    SlerpArc arc;  // from fromRotation to toRotation, once started
    float fromY = 0, toY = 0;
    float duration = 0;  // one loop; for a sequence, its timeline
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    float elapsed = 0;
    // Set by the first Goto, which reads the from values; it also closes a sequence to new steps.
    bool started = false;
    bool finished = false;  // completed or killed
    Node* parent = nullptr;
    std::vector<Step> steps;
    // Where the latest Append or interval began, which is where a Join starts.
    float lastAppendStart = 0;

    bool infinite() const { return loops < 0; }
    // A sequence step plays its loops once through; an endless step counts as one loop.
    float fullDuration() const { return duration * static_cast<float>(std::max(loops, 1)); }
    // One step with a lost target, at any depth, makes the whole sequence gone, and Animate then
    // ends it without calling onComplete.
    bool Gone() const {
        if (kind != kSequence) return !target;
        for (const Step& s : steps)
            if (s.node && s.node->Gone()) return true;
        return false;
    }
    bool Touches(const Transform* t) const {
        if (kind != kSequence) return target.get() == t;
        for (const Step& s : steps)
            if (s.node && s.node->Touches(t)) return true;
        return false;
    }
};

Tweens::Tweens(World& world) : System(world) {}
Tweens::~Tweens() = default;

Tweens::Node* Tweens::Find(uint32_t id) const {
    // Steps live as nodes too, so one search finds either. Ids rise in creation order and
    // removal keeps the order, so the list stays sorted by id.
    auto it = std::lower_bound(nodes_.begin(), nodes_.end(), id,
                               [](const auto& n, uint32_t key) { return n->id < key; });
    return it != nodes_.end() && (*it)->id == id ? it->get() : nullptr;
}

Tweens::Node& Tweens::Create(int kind, Transform* target) {
    auto node = std::make_unique<Node>();
    node->id = nextId_++;
    node->kind = kind;
    node->target = Ref<Transform>(target);
    // The list owns nodes by pointer, so growing it leaves Node references valid. Animate relies
    // on this when a callback creates tweens.
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

Tween Tweens::LocalRotate(Transform& target, Vec3 euler, float duration) {
    Tweens& self = target.world().Service<Tweens>();
    Node& n = self.Create(kRotate, &target);
    n.toRotation = Quat::Euler(euler);
    // With no duration, the first advance lands on the target and completes a tween that is not
    // endless.
    n.duration = std::max(0.0f, duration);
    return Tween(&self, n.id);
}

Tween Tweens::MoveY(Transform& target, float y, float duration) {
    Tweens& self = target.world().Service<Tweens>();
    Node& n = self.Create(kMoveY, &target);
    n.toY = y;
    n.duration = std::max(0.0f, duration);
    return Tween(&self, n.id);
}

Sequence Tweens::NewSequence(World& world) {
    Tweens& self = world.Service<Tweens>();
    return Sequence(&self, self.Create(kSequence, nullptr).id);
}

int Tweens::Kill(Transform& target) {
    Tweens* self = target.world().FindService<Tweens>();
    if (!self) return 0;
    int killed = 0;
    // A step cannot be stopped alone: if one touches the transform, its whole top-level sequence
    // ends and counts as one.
    for (auto& n : self->nodes_)
        if (!n->parent && !n->finished && n->Touches(&target)) {
            // Marked and not erased, because a completion callback may call this while Animate is
            // indexing the list.
            n->finished = true;
            ++killed;
        }
    return killed;
}

int Tweens::activeCount() const {
    return static_cast<int>(std::count_if(
        nodes_.begin(), nodes_.end(), [](const auto& n) { return !n->parent && !n->finished; }));
}

void Tweens::AddStep(uint32_t sequence, uint32_t step, bool join) {
    Node* seq = Find(sequence);
    Node* child = Find(step);
    if (!seq || !child || seq->finished || child->finished || seq->kind != kSequence ||
        child == seq || child->parent || seq->started) {
        world_.log().Warning(
            "Tween step ignored: the sequence has started or the step is not free");
        return;
    }
    child->parent = seq;
    // Appending 2 seconds and then 1 second gives starts 0 and 2 and a duration of 3. Joining 4
    // seconds now starts at 2 and stretches the duration to 6.
    float start = join ? seq->lastAppendStart : seq->duration;
    if (!join) seq->lastAppendStart = start;
    seq->steps.push_back({child, start});
    seq->duration = std::max(seq->duration, start + child->fullDuration());
}

void Tweens::AddInterval(uint32_t sequence, float seconds) {
    Node* seq = Find(sequence);
    if (!seq || seq->finished || seq->kind != kSequence || seq->started) return;
    seq->lastAppendStart = seq->duration;
    seq->duration += std::max(0.0f, seconds);
}

// Places a node at `time` seconds since it started, across its loops.
void Tweens::Goto(Node& n, float time) {
    // The from values are read at the first placement, not at creation, so a step sets out from
    // where earlier steps left the transform.
    if (!n.started) {
        n.started = true;
        if (Transform* t = n.target.get()) {
            n.fromRotation = t->localRotation();
            n.fromY = t->position().y;
        }
        if (n.kind == kRotate) n.arc = SlerpArc(n.fromRotation, n.toRotation);
    }
    int loop = 0;
    float local = time;
    if (n.duration > 0) {
        // With duration 2 and 3 loops, time 5 is loop 2 at local 1. Time 6 would be loop 3, so it
        // is held to loop 2 at local 2.
        loop = static_cast<int>(std::floor(time / n.duration));
        if (!n.infinite() && loop >= n.loops) loop = std::max(n.loops, 1) - 1;
        local = time - static_cast<float>(loop) * n.duration;
        // A loop's end belongs to that loop, so completing lands on the end, not a restart.
        if (loop > 0 && local <= 0) {
            --loop;
            local = n.duration;
        }
    }
    float fraction = n.duration > 0 ? mathf::Clamp01(local / n.duration) : 1.0f;
    // Odd loops are mirrored before easing, so the way back retraces the same curve.
    if (n.loopType == LoopType::Yoyo && (loop & 1)) fraction = 1.0f - fraction;
    float eased = Evaluate(n.ease, fraction);

    if (n.kind == kSequence) {
        // An ease on a sequence bends its whole timeline, on top of the steps' own eases.
        GotoTimeline(n, eased * n.duration, loop);
        return;
    }
    Transform* t = n.target.get();
    if (!t) return;
    if (n.kind == kRotate) {
        t->SetLocalRotation(n.arc.At(eased));
    } else {
        // Read afresh on each placement so that x and z changes made elsewhere are kept.
        Vec3 p = t->position();
        p.y = n.fromY + (n.toY - n.fromY) * eased;
        t->SetPosition(p);
    }
}

// Steps after `position` that already ran are rewound first (latest first), then every step
// that has begun is placed in timeline order, so the step playing at `position` wins.
void Tweens::GotoTimeline(Node& seq, float position, int loop) {
    // This matters when the timeline moves back, at a loop restart or on a yoyo's return. With two
    // steps on one transform, the earlier step is written last and its value stands.
    for (auto it = seq.steps.rbegin(); it != seq.steps.rend(); ++it)
        if (it->node && it->start > position && it->node->started) Goto(*it->node, 0.0f);
    for (Node::Step& s : seq.steps) {
        if (!s.node || s.start > position) continue;
        float full = s.node->fullDuration();
        float local = std::min(position - s.start, full);
        Goto(*s.node, local);
        // Steps do not report completion on a yoyo's way back.
        bool forward = seq.loopType == LoopType::Restart || !(loop & 1);
        // A completed step is placed again on later frames; doneLoop keeps its callback from
        // running twice in the same timeline loop.
        if (forward && local >= full && s.doneLoop != loop) {
            s.doneLoop = loop;
            if (s.node->onComplete) {
                // A copy, since the callback may replace onComplete through a handle and a later
                // loop may need it again.
                auto cb = s.node->onComplete;
                cb();
            }
        }
    }
}

void Tweens::Advance(Node& n, float dt) {
    float before = n.elapsed;
    n.elapsed += dt;
    if (n.kind == kSequence && n.loopType == LoopType::Restart && n.duration > 0) {
        // Crossing into a new loop finishes the old one first, so its last steps end in place.
        int from = static_cast<int>(std::floor(before / n.duration));
        int to = static_cast<int>(std::floor(n.elapsed / n.duration));
        if (!n.infinite()) to = std::min(to, n.loops);
        // With duration 2, a frame from 1.9 to 2.1 first places loop 0 at 2, and Goto then places
        // loop 1 at 0.1. A frame that spans several loops finishes just the one it began in.
        if (to > from && n.started) GotoTimeline(n, n.duration, from);
    }
    if (!n.infinite() && n.elapsed >= n.fullDuration()) {
        // The end value is in place before onComplete runs.
        Goto(n, n.fullDuration());
        Finish(n);
        return;
    }
    Goto(n, n.elapsed);
}

void Tweens::Finish(Node& n) {
    // Marked before the callback, so within it the tween already reads as inactive and a Kill
    // through its handle does nothing.
    n.finished = true;
    if (n.onComplete) {
        auto cb = std::move(n.onComplete);
        cb();
    }
}

void Tweens::Animate() {
    float dt = world_.time().deltaTime;
    // Tweens made by a completion callback wait for the next frame.
    size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        Node& n = *nodes_[i];
        // Steps have no clock of their own; their sequence places them.
        if (n.parent || n.finished) continue;
        if (n.Gone()) {
            n.finished = true;
            continue;
        }
        Advance(n, dt);
    }
    // A step goes with its sequence.
    for (auto& n : nodes_)
        if (n->parent && n->parent->finished) n->finished = true;
    std::erase_if(nodes_, [](const auto& n) { return n->finished; });
}

namespace detail {

template <class Self>
Self& TweenOps<Self>::SetEase(Ease ease) {
    if (owner_)
        if (auto* n = owner_->Find(id_)) n->ease = ease;
    return self();
}

template <class Self>
Self& TweenOps<Self>::SetLoops(int loops, LoopType type) {
    if (owner_)
        if (auto* n = owner_->Find(id_)) {
            // Any negative count is stored as -1, for endless, and 0 becomes 1.
            n->loops = loops < 0 ? -1 : std::max(loops, 1);
            n->loopType = type;
            if (n->parent) {
                // The sequence already counted this step's length.
                Tweens::Node* seq = n->parent;
                // The duration can only grow here, and the steps' starts stay put: raising a 1
                // second step to 3 loops does not delay a step that starts at 1.
                for (const auto& s : seq->steps)
                    if (s.node)
                        seq->duration = std::max(seq->duration, s.start + s.node->fullDuration());
            }
        }
    return self();
}

template <class Self>
Self& TweenOps<Self>::OnComplete(std::function<void()> callback) {
    if (owner_)
        if (auto* n = owner_->Find(id_)) n->onComplete = std::move(callback);
    return self();
}

template <class Self>
bool TweenOps<Self>::IsActive() const {
    if (!owner_) return false;
    auto* n = owner_->Find(id_);
    // A step's own flag is set later, in Animate, so its sequence's flag is checked too.
    return n && !n->finished && !(n->parent && n->parent->finished);
}

template <class Self>
void TweenOps<Self>::Kill(bool complete) {
    if (!IsActive()) return;
    auto* n = owner_->Find(id_);
    if (n->parent) return;  // steps live and die with their sequence
    if (complete) {
        // An endless tween has no last loop, so it completes at the end of its first.
        owner_->Goto(*n, n->infinite() ? n->duration : n->fullDuration());
        owner_->Finish(*n);
    } else {
        // The transform stays where it is and onComplete is not called.
        n->finished = true;
    }
}

// The member templates are defined in this source file, so both handle types are instantiated here
// for other files to link against.
template class TweenOps<Tween>;
template class TweenOps<Sequence>;

}  // namespace detail

Sequence& Sequence::Append(Tween tween) {
    if (owner_) owner_->AddStep(id_, tween.id(), false);
    return *this;
}

// A Join does not move the shared start, so several in a row begin together; on an empty sequence
// they begin at 0.
Sequence& Sequence::Join(Tween tween) {
    if (owner_) owner_->AddStep(id_, tween.id(), true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (owner_) owner_->AddInterval(id_, seconds);
    return *this;
}

}  // namespace engine
