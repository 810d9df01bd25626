#include "engine/scene/transform.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

const std::string& Component::tag() const { return gameObject_->tag; }

void Transform::MarkChanged() {
    changeStamp_ = ++world().changeEpoch_;
    if (watcher_) watcher_->TransformChanged(watchToken_);
}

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

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    Vec3 p = position();
    Quat r = rotation();
    Vec3 s = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        localScale_ = {ps.x != 0 ? s.x / ps.x : 0, ps.y != 0 ? s.y / ps.y : 0, ps.z != 0 ? s.z / ps.z : 0};
        localRotation_ = parent_ ? Quat::Inverse(parent_->rotation()) * r : r;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    }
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
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = (parent_ ? Quat::Inverse(parent_->rotation()) * q : q).Normalized();
    MarkChanged();
}

void Transform::Translate(Vec3 delta, Space space) {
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
    if (d.SqrMagnitude() > 0) SetRotation(Quat::LookRotation(d, up));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + localRotation_ * Vec3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 w) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(w) : w;
    Vec3 q = Quat::Inverse(localRotation_) * (p - localPosition_);
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return Vec3::Scale(q, {inv(localScale_.x), inv(localScale_.y), inv(localScale_.z)});
}

}  // namespace engine
