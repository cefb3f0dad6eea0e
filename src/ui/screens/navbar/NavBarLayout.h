#pragma once

#include "framework/Prelude.h"

// What makes room for the navigation bar. Being in a scene is the only condition that any of these has.
namespace quarn {

/// Each moves one edge of a rectangle to this far inside its anchors, and leaves the other three.
namespace RectTransformExtensions {
void SetLeft(Object& rect, float left);
void SetRight(Object& rect, float right);
void SetTop(Object& rect, float top);
void SetBottom(Object& rect, float bottom);
} // namespace RectTransformExtensions

/// Hides its target, or without one its own object.
class HideIfNavBar final : public Component {
public:
    Ref<Object> target;

private:
    void OnEnable() override { (target ? *target : object).SetActive(false); }
};

/// Shows its target, unless that is meant for a game without a map.
class ShowIfNavBar final : public Component {
public:
    Ref<Object> target;
    bool onlyIfNoSagaMap = false, onlyIfSagaMap = false, onlyIfSmallerNavBar = false;

private:
    void OnEnable() override { target->SetActive(!onlyIfNoSagaMap); }
};

/// Rescales its target.
class ScaleIfNavBar final : public Component {
public:
    Ref<Object> target;
    Vec3 newLocalScale{1};

private:
    void OnCreate() override { target->SetLocalScale(newLocalScale); }
};

/// Respaces a row.
class HorizontalLayoutGroupIfNavNar final : public Component {
public:
    Ref<StackLayout> target;
    Vec4 newPadding{0};
    float newSpacing = 0;

private:
    void OnCreate() override;
};

enum class NavBarMoveType { rectPos, pos, localPos, offset };

/// Moves its object. As an `offset`, the new position is left, right, top and bottom.
class MoveIfNavBar final : public Component {
public:
    NavBarMoveType moveType = NavBarMoveType::rectPos;
    /// Nothing moves without this.
    bool forceWithNewSkinShop = false;
    bool useAlternativeHeight = false;
    float alternativeHeight = -750;
    Vec4 newPosition{0};

private:
    void OnEnable() override;
};

} // namespace quarn
