/*
 * Computes an object's world matrix and rectangle size from its own fields and its parent, and
 * caches both until a change. Setters go through Change, which marks the transform and everything
 * below it as stale. The next read of a matrix or size refreshes it, pulling its parents up to
 * date first.
 */
#include "engine/scene/Transform.h"

#include <glm/matrix.hpp>

namespace engine {

// Since a refresh updates the parents first, nothing up to date lies under a stale parent; that is
// why the walk may stop early.
void Transform::Invalidate() {
    if (stale_) return; // then so is everything under it
    stale_ = true;
    for (Transform* child : children_) child->Invalidate();
}

void Transform::Refresh() const {
    const Vec2 room = parent_ ? parent_->Size() : Vec2{0};
    // Under a parent 200 wide, anchors at 0.25 and 0.75 with a size delta of 20 give 200 * 0.5 +
    // 20 = 120.
    size_ = room * (anchorMax_ - anchorMin_) + sizeDelta_;
    world_ = Compose(LocalPosition(), rotation_, scale_);
    if (parent_) world_ = parent_->WorldMatrix() * world_;
    stale_ = false;
}

Vec3 Transform::AnchorOffset() const {
    if (!parent_) return Vec3{0};
    return {parent_->Size() * (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_), 0};
}

template <class T>
void Transform::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
}

Vec3 Transform::LocalPosition() const {
    return position_ + AnchorOffset();
}
void Transform::SetLocalPosition(Vec3 position) {
    // The stored position counts from the anchor point: with an offset of 100, a local 30 is kept
    // as -70.
    Change(position_, position - AnchorOffset());
}
void Transform::SetLocalRotation(Quat rotation) {
    Change(rotation_, glm::normalize(rotation));
}
void Transform::SetLocalScale(Vec3 scale) {
    Change(scale_, scale);
}
Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}
Vec3 Transform::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}
void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::Rotate(Vec3 degrees) {
    SetLocalRotation(rotation_ * Euler(degrees));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Under a scale of 0 every local point is the same one.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return Vec3{0};
    return glm::inverse(axes) * (worldPoint - Position());
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void Transform::SetPivot(Vec2 pivot) {
    Change(pivot_, pivot);
}
void Transform::SetSizeDelta(Vec2 sizeDelta) {
    Change(sizeDelta_, sizeDelta);
}
void Transform::SetAnchoredPosition(Vec2 position) {
    Change(position_, Vec3{position, position_.z});
}

Vec2 Transform::Size() const {
    if (stale_) Refresh();
    return size_;
}

void Transform::SetSize(Vec2 size) {
    // Solves the sum in Refresh for the size delta.
    SetSizeDelta(parent_ ? size - parent_->Size() * (anchorMax_ - anchorMin_) : size);
}

Rect Transform::LocalRect() const {
    return {-pivot_ * Size(), (1.f - pivot_) * Size()};
}

Rect Transform::WorldRect() const {
    const Rect local = LocalRect();
    Bounds box;
    box.Include(Vec3{local.min, 0});
    box.Include(Vec3{local.max, 0});
    box = box.Transformed(WorldMatrix());
    return {Vec2(box.min), Vec2(box.max)};
}

} // namespace engine
