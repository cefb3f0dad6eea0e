#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// An object being authored. Its calls chain, and it converts to a `Ref` of the object or of a component on
/// or under it, so that one line builds a thing, places it and wires it:
///
///     view.title = Title(panel, Tr("SETTINGS")).Top(60);
///     PrimaryButton(panel, "Play", Tr("PLAY")).Bottom(80).OnClick({menu, &Menu::Play});
class Node {
public:
    Node(Object& object) : object_(object) {}

    Object* operator->() const { return &*object_; }
    Object& operator*() const { return *object_; }
    operator Ref<Object>() const { return object_; }
    operator ObjectOf() const { return object_; }
    template <std::derived_from<Component> T>
    operator Ref<T>() const {
        return Get<T>();
    }

    /// The first T on or under the object; an error if there is none.
    template <class T>
    T& Get() const {
        return *object_->GetInChildren<T>();
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }
    /// A new, empty child.
    Node Child(std::string name) const;
    /// The descendant at a path such as "Ribbon/Title"; an error if there is none.
    Node Find(std::string_view path) const;

    Node Named(std::string name) const;
    Node Tagged(std::string tag) const;
    Node Inactive() const;
    /// What it is to a player, so that notices keep clear of it.
    Node Marked(canvas::Role role) const;

    /// In the parent's space. On a canvas, from the anchor, which is the parent's centre until changed.
    Node At(float x, float y, float z = 0) const;
    Node At(Vec3 position) const;
    Node Turned(Vec3 degrees) const;
    Node Scaled(float scale) const;
    Node Scaled(Vec3 scale) const;

    /// The rest is for the canvas. An edge or corner keeps the rectangle that far inside its parent. The
    /// pivot stays in the middle, so that it scales about its centre; the order of calls does not matter.
    /// A text put against the left or the right is also aligned that way.
    Node Size(float width, float height) const;
    Node Size(float side) const;
    Node Width(float width) const;
    Node Height(float height) const;
    Node Top(float margin, float x = 0) const;
    Node Bottom(float margin, float x = 0) const;
    Node Left(float margin, float y = 0) const;
    Node Right(float margin, float y = 0) const;
    Node TopLeft(float x, float y) const;
    Node TopRight(float x, float y) const;
    Node BottomLeft(float x, float y) const;
    Node BottomRight(float x, float y) const;
    /// Covers the parent, less a margin all round or on each side.
    Node Fill(float margin = 0) const;
    Node Fill(float left, float bottom, float right, float top) const;
    Node FillWidth(float margin = 0) const;
    Node Anchored(Vec2 anchor) const;
    Node Pivot(Vec2 pivot) const;

    /// In a row or a column: takes this share of the spare room, or stays out of the arrangement.
    Node Flexible(float share = 1) const;
    Node Unarranged() const;

    /// These two set the first text on or under the object.
    Node Aligned(Align align) const;
    Node Wrapped() const;

    /// Colours the first graphic on or under the object, or else its first mesh.
    Node Tint(Color color) const;
    /// Makes a bare object, or a picture, a plain button if it is none yet.
    Node OnClick(Action action) const;

private:
    Node Resize(int axis, float length) const;
    Node Pin(int axis, float edge, float margin) const;
    Node Shift(int axis, float offset) const;
    Node Stretch(int axis, float lowMargin, float highMargin) const;

    Ref<Object> object_;
};

} // namespace quarn
