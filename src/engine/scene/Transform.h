#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// Where an object is: its place, turn and scale under its parent and, on a canvas, its rectangle.
class Transform {
public:
    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    /// In the world. On a canvas that is canvas units from the bottom left of the screen.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scales of all ancestors multiplied; exact unless one of them is turned and stretched.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Moves along the world's axes.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& WorldMatrix() const {
        if (stale_) Refresh();
        return world_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Anchors are fractions of the parent's rectangle, (0, 0) its bottom left. The rectangle is as large as
    /// the area between them plus `SizeDelta`, and its pivot lies `AnchoredPosition` from that area's.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition() const { return Vec2(position_); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    /// Sets `SizeDelta` so that the rectangle has this size under its present anchors.
    void SetSize(Vec2 size);
    /// The rectangle about the pivot, in the object's own space.
    Rect LocalRect() const;
    /// The smallest upright rectangle of the world that holds it.
    Rect WorldRect() const;

protected:
    Transform() = default;
    ~Transform() = default;

    /// Marks the cached matrix and size of this and everything under it as out of date.
    void Invalidate();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

private:
    template <class T>
    void Change(T& field, T value);
    void Refresh() const;
    Vec3 AnchorOffset() const;

    Vec3 position_{0}; // from the anchors, which for an object outside a canvas is the parent's origin
    Quat rotation_;
    Vec3 scale_{1};
    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0};

    mutable Mat4 world_;
    mutable Vec2 size_{0};
    mutable bool stale_ = true;
};

} // namespace engine
