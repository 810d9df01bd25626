/*
 * Poses are stored relative to the parent, and world values are worked out on each read by
 * recursing up the parents, so moving a parent rewrites no child. World setters convert into the
 * parent's space and store the local value. Every pose or parent change ends in MarkChanged, which
 * stamps the transform from a per-thread counter and tells its watcher. SetParent keeps both ends
 * of the link in step, then has the World recompute which objects are active.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Where pointers are 8 bytes; the layout note in the header counts on it.
static_assert(sizeof(void*) != 8 || sizeof(Transform) == 128);

ChildList::~ChildList() {
    if (block_) FreeObject(block_, Bytes(block_->capacity));
}

// A negative index given to GetChild arrives here as a huge size_t, so it throws too.
Transform* ChildList::at(size_t i) const {
    if (i >= size()) throw std::out_of_range("Transform child index out of range");
    return Items(block_)[i];
}

void ChildList::push_back(Transform* t) {
    if (!block_ || block_->size == block_->capacity) {
        // 1, 3, 7, 15...: each block a whole size of the object storage.
        uint32_t capacity = block_ ? block_->capacity * 2 + 1 : 1;
        // With 8-byte pointers, the 8-byte header plus items makes 16, 32, 64 and 128 bytes for
        // capacities 1, 3, 7 and 15.
        auto* grown = static_cast<Block*>(AllocateObject(Bytes(capacity)));
        grown->size = 0;
        grown->capacity = capacity;
        if (block_) {
            // begin() and end() read block_, so it must still be the old block here.
            std::copy(begin(), end(), Items(grown));
            grown->size = block_->size;
            FreeObject(block_, Bytes(block_->capacity));
        }
        block_ = grown;
    }
    Items(block_)[block_->size++] = t;
}

// Later items move down and the capacity stays: erasing b from a, b, c leaves a, c with size 2.
void ChildList::erase(Transform* t) {
    if (!block_) return;
    Transform** items = Items(block_);
    block_->size = uint32_t(std::remove(items, items + block_->size, t) - items);
}

const std::string& Component::tag() const { return gameObject_->tag; }

namespace {
// Stamps start at 1, so the first change on a thread already reads as new.
constinit thread_local uint64_t changeEpoch = 1;

// Watchers by number, for this thread: one per World's physics, so a few at a time. Freed
// numbers are taken again first.
constexpr uint32_t kMaxWatchers = 1024;
constinit thread_local TransformWatcher* watchers[kMaxWatchers] = {};
constinit thread_local uint32_t watchersUsed = 1;
}  // namespace

TransformWatcher::TransformWatcher() {
    uint32_t n = 1;
    while (n < watchersUsed && watchers[n]) ++n;
    // Tested before the write, as a full table has no entry at this index. Number 0 means none, so
    // 1023 watchers fit.
    if (n == kMaxWatchers) throw std::length_error("too many transform watchers on one thread");
    if (n == watchersUsed) ++watchersUsed;
    watchers[n] = this;
    number_ = n;
}

TransformWatcher::~TransformWatcher() { watchers[number_] = nullptr; }

TransformWatcher* Transform::watcher() const { return watcherNumber_ ? watchers[watcherNumber_] : nullptr; }

uint64_t Transform::ChangeEpoch() { return changeEpoch; }

void Transform::MarkChanged() {
    // Stamped before the call, so a watcher that reads the stamp sees the new one.
    changeStamp_ = ++changeEpoch;
    if (watcherNumber_) watchers[watcherNumber_]->TransformChanged(watchToken_);
}

// Looks at direct children only; the first to join wins among equal names.
Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name == childName) return c;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as its own child, which is how SetParent also refuses to parent it to itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the links change, because these getters walk through parent_.
    Vec3 p = position();
    Quat r = rotation();
    Vec3 s = lossyScale();
    if (parent_) {
        parent_->children_.erase(this);
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 6 under a parent of scale 2 gives local 3; a zero parent axis gives 0
        // instead of a division by zero.
        localScale_ = {ps.x != 0 ? s.x / ps.x : 0, ps.y != 0 ? s.y / ps.y : 0, ps.z != 0 ? s.z / ps.z : 0};
        localRotation_ = parent_ ? Quat::Inverse(parent_->rotation()) * r : r;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    }
    // Needed even when the local pose stays: the world pose now follows other ancestors, whose
    // stamps may be older.
    MarkChanged();
    world().RefreshActive(gameObject());
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    MarkChanged();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkChanged();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkChanged();
}
void Transform::SetRotation(Quat q) {
    localRotation_ = (parent_ ? Quat::Inverse(parent_->rotation()) * q : q).Normalized();
    MarkChanged();
}
void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    // Both parts are stored before the single mark, so a watcher hears of one change, not two.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = (parent_ ? Quat::Inverse(parent_->rotation()) * q : q).Normalized();
    MarkChanged();
}

void Transform::Translate(Vec3 delta, Space space) {
    // Turned but not scaled: a delta of 1 moves 1 world unit whatever the scale.
    if (space == Space::Self) delta = rotation() * delta;
    SetPosition(position() + delta);
}

void Transform::Rotate(Vec3 euler, Space space) {
    Quat q = Quat::Euler(euler);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 d = worldPoint - position();
    // At zero distance there is no direction to face, so the rotation stays.
    if (d.SqrMagnitude() > 0) SetRotation(Quat::LookRotation(d, up));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then turn, then shift: with no turn, scale 2 and position 5, local 1 becomes 7.
    Vec3 p = localPosition_ + localRotation_ * Vec3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost ancestor first: 7 becomes (7 - 5) / 2 = 1. An
// axis of zero scale yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 w) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(w) : w;
    Vec3 q = Quat::Inverse(localRotation_) * (p - localPosition_);
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return Vec3::Scale(q, {inv(localScale_.x), inv(localScale_.y), inv(localScale_.z)});
}

}  // namespace engine
