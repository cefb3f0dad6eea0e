/*
 * Turns short chained calls into the anchors, size delta, anchored position and components of an
 * object. The sizing and edge calls come down to `Resize`, `Pin`, `Shift` and `Stretch`, which
 * work on one axis at a time and leave the other as it was. An edge is also remembered in a `Pins`
 * component, which `Resize` reads to put the object back against that edge; this is why sizing and
 * placing may come in either order. `At` and `Anchored` forget the edges.
 */
#include "content/style/Node.h"

#include "content/style/Buttons.h"

namespace quarn {
namespace {

constexpr int kX = 0, kY = 1;
constexpr float kLowEdge = 0, kHighEdge = 1;

/// The edges that an object was put against, so that it stays there when it is sized afterwards.
struct Pins final : Component {
    struct Pin {
        float edge, margin;
    };
    // Indexed by `kX` and `kY`; empty while the axis is not held to an edge.
    std::optional<Pin> along[2];
};

Vec2 With(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

bool IsStretched(const Object& object, int axis) {
    return object.AnchorMin()[axis] != object.AnchorMax()[axis];
}

// Size and position mean something only relative to the anchors, so the values of an axis are
// written together.
void SetAxis(Object& object, int axis, float anchorMin, float anchorMax, float sizeDelta, float position) {
    object.SetAnchors(With(object.AnchorMin(), axis, anchorMin), With(object.AnchorMax(), axis, anchorMax));
    object.SetSizeDelta(With(object.SizeDelta(), axis, sizeDelta));
    object.SetAnchoredPosition(With(object.AnchoredPosition(), axis, position));
}

std::optional<Pins::Pin> PinOf(const Object& object, int axis) {
    const Pins* pins = object.TryGet<Pins>();
    return pins ? pins->along[axis] : std::nullopt;
}

void Unpin(const Object& object, int axis) {
    if (Pins* pins = object.TryGet<Pins>()) pins->along[axis].reset();
}

} // namespace

Node Node::Child(std::string name) const {
    return object_->AddChild(std::move(name));
}

Node Node::Find(std::string_view path) const {
    const Ref<Object> found = object_->Find(path);
    if (!found) throw std::invalid_argument(fmt::format("{} has no \"{}\"", object_->Path(), path));
    return *found;
}

Node Node::Named(std::string name) const {
    object_->name = std::move(name);
    return *this;
}

Node Node::Tagged(std::string tag) const {
    object_->tag = std::move(tag);
    return *this;
}

// An object has one landmark, so a later call replaces the role.
Node Node::Marked(canvas::Role role) const {
    object_->GetOrAdd<canvas::Landmark>().role = role;
    return *this;
}

Node Node::Inactive() const {
    object_->SetActive(false);
    return *this;
}

Node Node::At(float x, float y, float z) const {
    // This sets the depth and clears x and y. It must come first, since the anchored position then
    // decides x and y.
    object_->SetLocalPosition({0, 0, z});
    object_->SetAnchoredPosition({x, y});
    // A size set later must not pull the object back to its former edge.
    for (const int axis : {kX, kY}) Unpin(*object_, axis);
    return *this;
}

Node Node::At(Vec3 position) const {
    return At(position.x, position.y, position.z);
}

Node Node::Turned(Vec3 degrees) const {
    object_->SetLocalEuler(degrees);
    return *this;
}

Node Node::Scaled(float scale) const {
    return Scaled(Vec3{scale});
}

Node Node::Scaled(Vec3 scale) const {
    object_->SetLocalScale(scale);
    return *this;
}

// Both anchors go to their midpoint, so a stretched axis (0 to 1) becomes a fixed length about
// 0.5, while an object at an edge keeps its anchor. A pinned axis is then pinned again, as its
// position depends on the length. For a text that also sets the alignment again, so call `Aligned`
// after the last `Width`.
Node Node::Resize(int axis, float length) const {
    Object& object = *object_;
    const float anchor = (object.AnchorMin()[axis] + object.AnchorMax()[axis]) / 2;
    SetAxis(object, axis, anchor, anchor, length, object.AnchoredPosition()[axis]);
    // Rows and columns would otherwise measure the words.
    if (object.TryGet<Text>()) object.GetOrAdd<LayoutElement>().preferredSize[axis] = length;
    const auto pin = PinOf(object, axis);
    return pin ? Pin(axis, pin->edge, pin->margin) : *this;
}

Node Node::Pin(int axis, float edge, float margin) const {
    Object& object = *object_;
    object.GetOrAdd<Pins>().along[axis] = {edge, margin};
    if (Text* text = object.TryGet<Text>(); text && axis == kX)
        text->style.align = edge == kLowEdge ? Align::Left : Align::Right;

    // The margin is measured to the near edge but the position to the pivot. With `Right(40)`, a
    // width of 200 and a pivot of 0.5, the position is -40 + 200 * (0.5 - 1) = -140.
    const float size = object.SizeDelta()[axis], pivot = object.Pivot()[axis];
    if (!IsStretched(object, axis)) {
        SetAxis(object, axis, edge, edge, size,
                (edge == kLowEdge ? margin : -margin) + size * (pivot - edge));
        return *this;
    }
    // A stretched object moves one side and keeps the other, so its margins are worked back from
    // what `Stretch` wrote. After `FillWidth(24)` the size is -48 and the position 0, which gives
    // 24 and 24; `Left(36)` then stretches with 36 and 24.
    const float lowMargin = object.AnchoredPosition()[axis] - size * pivot, highMargin = -size - lowMargin;
    return edge == kLowEdge ? Stretch(axis, margin, highMargin) : Stretch(axis, lowMargin, margin);
}

Node Node::Shift(int axis, float offset) const {
    // Zero means "leave it". `TopLeft` calls `Top` and then `Left`, whose default y of 0 would
    // otherwise undo the top margin. To go back to the anchor itself, use `At`.
    if (offset != 0) object_->SetAnchoredPosition(With(object_->AnchoredPosition(), axis, offset));
    return *this;
}

// With anchors at 0 and 1 the size is what is added to the parent's, hence negative for an inset:
// margins of 40 and 4 give -44 and, with a centred pivot, a position of 18. Pins stay, so a length
// set later returns to a pinned edge.
Node Node::Stretch(int axis, float lowMargin, float highMargin) const {
    const float size = -lowMargin - highMargin;
    SetAxis(*object_, axis, 0, 1, size, lowMargin + size * object_->Pivot()[axis]);
    return *this;
}

Node Node::Size(float width, float height) const {
    return Width(width).Height(height);
}

Node Node::Size(float side) const {
    return Size(side, side);
}

Node Node::Width(float width) const {
    return Resize(kX, width);
}

Node Node::Height(float height) const {
    return Resize(kY, height);
}

Node Node::Top(float margin, float x) const {
    return Pin(kY, kHighEdge, margin).Shift(kX, x);
}

Node Node::Bottom(float margin, float x) const {
    return Pin(kY, kLowEdge, margin).Shift(kX, x);
}

Node Node::Left(float margin, float y) const {
    return Pin(kX, kLowEdge, margin).Shift(kY, y);
}

Node Node::Right(float margin, float y) const {
    return Pin(kX, kHighEdge, margin).Shift(kY, y);
}

Node Node::TopLeft(float x, float y) const {
    return Top(y).Left(x);
}

Node Node::TopRight(float x, float y) const {
    return Top(y).Right(x);
}

Node Node::BottomLeft(float x, float y) const {
    return Bottom(y).Left(x);
}

Node Node::BottomRight(float x, float y) const {
    return Bottom(y).Right(x);
}

Node Node::Fill(float margin) const {
    return Fill(margin, margin, margin, margin);
}

Node Node::Fill(float left, float bottom, float right, float top) const {
    return Stretch(kX, left, right).Stretch(kY, bottom, top);
}

Node Node::FillWidth(float margin) const {
    return Stretch(kX, margin, margin);
}

Node Node::Anchored(Vec2 anchor) const {
    // Read before the anchors change, because the size delta of a stretched object is a difference
    // from its parent and no length of its own.
    const Vec2 size = glm::max(object_->Size(), Vec2{0});
    for (const int axis : {kX, kY}) {
        Unpin(*object_, axis);
        SetAxis(*object_, axis, anchor[axis], anchor[axis], size[axis], object_->AnchoredPosition()[axis]);
    }
    return *this;
}

// On a stretched or pinned axis the position moves along, so the rectangle stays put: 200 wide and
// 40 from the right, going from a pivot of 0.5 to 1 takes it from -140 to -40. On a free axis the
// position stays and the rectangle moves about it.
Node Node::Pivot(Vec2 pivot) const {
    const Vec2 shift = (pivot - object_->Pivot()) * object_->SizeDelta();
    object_->SetPivot(pivot);
    for (const int axis : {kX, kY})
        if (IsStretched(*object_, axis) || PinOf(*object_, axis))
            object_->SetAnchoredPosition(object_->AnchoredPosition() + With({}, axis, shift[axis]));
    return *this;
}

// The object needs a parent, and a column must have its `StackLayout` by now: the share is written
// as a width and changes places with the height only if the parent is vertical.
Node Node::Flexible(float share) const {
    auto& element = object_->GetOrAdd<LayoutElement>();
    element.flexibleWidth = share;
    const auto* stack = object_->Parent()->TryGet<StackLayout>();
    if (stack && stack->axis == StackLayout::Axis::Vertical)
        std::swap(element.flexibleWidth, element.flexibleHeight);
    return *this;
}

Node Node::Unarranged() const {
    object_->GetOrAdd<LayoutElement>().ignoreLayout = true;
    return *this;
}

Node Node::Aligned(Align align) const {
    Get<Text>().style.align = align;
    return *this;
}

Node Node::Wrapped() const {
    Get<Text>().style.wraps = true;
    return *this;
}

Node Node::Tint(Color color) const {
    auto graphics = object_->GetAllInChildren<Graphic>();
    // A touch area draws nothing, so colouring it would leave the visible picture or mesh
    // unchanged.
    std::erase_if(graphics, [](Ref<Graphic> each) { return bool(each.As<TouchArea>()); });
    if (!graphics.empty()) {
        graphics.front()->color = color;
    } else {
        Get<MeshRenderer>().color = color;
    }
    return *this;
}

Node Node::OnClick(Action action) const {
    // Looks at this object alone, so a button further down does not stop it from becoming one
    // itself.
    if (!object_->TryGet<Button>()) MakeButton(*this);
    Get<Button>().onClick.Add(std::move(action));
    return *this;
}

} // namespace quarn
