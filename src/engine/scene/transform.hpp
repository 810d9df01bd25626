// Position, rotation and scale in a parent-child hierarchy. Every GameObject has one.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/quat.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class Space { Self, World };

// Told when a watched transform itself changes, not when an ancestor does: the physics world
// re-poses only the colliders that moved instead of asking every one.
// A transform keeps a small number for its watcher, not a pointer, so the number and the token
// share the pose's cache line.
class TransformWatcher {
public:
    virtual void TransformChanged(uint32_t token) = 0;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

protected:
    TransformWatcher();
    ~TransformWatcher();

private:
    friend class Transform;
    uint32_t number_;  // in this thread's table of watchers; 0 is none
};

class Transform;

// A transform's children, in the order they joined. One pointer in the transform, so most
// transforms, which have none, keep no list at all, and the ones that do keep its length with
// its items in one piece of object storage.
class ChildList {
public:
    ChildList() = default;
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    Transform* const* begin() const { return block_ ? Items(block_) : nullptr; }
    Transform* const* end() const { return block_ ? Items(block_) + block_->size : nullptr; }
    size_t size() const { return block_ ? block_->size : 0; }
    bool empty() const { return size() == 0; }
    Transform* operator[](size_t i) const { return Items(block_)[i]; }
    // Throws std::out_of_range past the end.
    Transform* at(size_t i) const;

    void push_back(Transform* t);
    // Removes every entry equal to `t`, keeping the others' order.
    void erase(Transform* t);

private:
    struct Block {
        uint32_t size;
        uint32_t capacity;
    };
    static Transform** Items(Block* b) { return reinterpret_cast<Transform**>(b + 1); }
    static size_t Bytes(uint32_t capacity) { return sizeof(Block) + capacity * sizeof(Transform*); }
    Block* block_ = nullptr;
};

class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    const ChildList& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    Transform* Find(const std::string& childName) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    // Keeps the world pose by default, as re-parenting in the editor does.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Quat::Inverse(rotation()) * world; }

    // Bumped whenever this transform or an ancestor changes; consumers keep the last value seen.
    // A change stamps only the transform itself, so moving a figure costs the same however
    // many parts it has; the reader takes the newest stamp on the way up.
    uint64_t changeStamp() const {
        uint64_t s = changeStamp_;
        for (const Transform* t = parent_; t; t = t->parent_) s = t->changeStamp_ > s ? t->changeStamp_ : s;
        return s;
    }

    // The number the latest transform change on this thread took. A World lives on one thread,
    // so its transforms' stamps never repeat, and a change finds the count without its World.
    static uint64_t ChangeEpoch();

    // Asks ahead for what a pose read or change touches, for callers walking many transforms.
    void PrefetchPose() const { __builtin_prefetch(&parent_); }

    // One watcher per transform, or none; `token` comes back with each call.
    void SetWatcher(TransformWatcher* watcher, uint32_t token) {
        watcherNumber_ = watcher ? watcher->number_ : 0;
        watchToken_ = token;
    }
    TransformWatcher* watcher() const;
    uint32_t watchToken() const { return watchToken_; }

private:
    friend class GameObject;
    friend class World;
    void MarkChanged();

    // 128 bytes, which the object storage hands out on 128-byte boundaries: two cache lines.
    // The first holds the object's own fields; the second everything a walk up the parents
    // reads (parent, pose, stamp) and what a change writes and tells, so each ancestor costs
    // one line and a change touches no other.
    ChildList children_;
    Transform* parent_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    uint64_t changeStamp_ = 1;
    uint32_t watcherNumber_ = 0;
    uint32_t watchToken_ = 0;
};

}  // namespace engine
