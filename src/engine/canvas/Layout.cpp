/*
 * Sizes and places the children of rows, columns and grids. Groups enter a shared list as they are
 * constructed, and ArrangeAll walks that list in passes. A group compares its children with the
 * snapshot from its last arrangement, arranges them if something differs, and then takes a new
 * snapshot. One group's result can change what another one sees, so passes go on until none has
 * work or the limit is reached.
 */
#include "engine/canvas/Layout.h"

namespace engine {
namespace {

/// Nested groups resize each other, so arranging is repeated until nothing changes, at most this often.
constexpr int kMaxPasses = 8;
/// Sizes closer than this are the same: a stretched rectangle does not keep its size to the last bit.
constexpr float kTolerance = 0.01f;

// Entries whose group has been destroyed compare equal to null and are erased when ArrangeAll
// starts.
Static<std::vector<Ref<LayoutGroup>>> groups;

bool SameSize(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

// Packed so that an axis, 0 or 1, indexes its preferred size directly and its flexibility at 2 +
// axis. No element means no preference and no share of spare room.
Vec4 WishesOf(const LayoutElement* element) {
    return element ? Vec4{element->preferredSize, element->flexibleWidth, element->flexibleHeight}
                   : Vec4{-1, -1, 0, 0};
}

/// What a child of a row or column asks for.
struct Claim {
    Object* child;
    Vec2 size;
    float flexibility;
    bool givesWay;
};

Claim ClaimOf(Object& child, int along, Vec2 room, bool stretches) {
    const Vec4 wishes = WishesOf(child.TryGet<LayoutElement>());
    const int across = 1 - along;
    Claim claim{&child, child.Size(), wishes[2 + along]};
    for (const int axis : {0, 1})
        if (wishes[axis] >= 0) claim.size[axis] = wishes[axis];
    // This comes after the preferred sizes, so stretching wins over a preferred size across the
    // axis.
    if (stretches || wishes[2 + across] > 0) claim.size[across] = room[across];

    const Text* text = child.TryGet<Text>();
    // A column text without a width takes the room's width here, because its wrapped height is
    // measured from that width below.
    if (text && along == 1 && wishes.x < 0 && claim.size.x <= 0) claim.size.x = room.x;
    // A preferred length stays as the base that flexibility adds to, while a flexible child
    // without one starts from 0. With 300 of room, no spacing, equal flexibility and one preferred
    // length of 100, the two children end at 200 and 100.
    if (wishes[along] >= 0) return claim;
    if (claim.flexibility > 0) {
        claim.size[along] = 0;
    } else if (text && along == 0) {
        claim.size.x = std::ceil(text->NaturalSize().x) + 2 * text->style.outline;
        claim.givesWay = true;
    } else if (text && text->style.wraps) {
        claim.size.y = std::ceil(text->NaturalSize(claim.size.x).y);
    }
    return claim;
}

/// Hands spare room to the flexible claims, or takes what is lacking from those that give way. Returns what
/// is left over.
float ShareOut(std::vector<Claim>& claims, int along, float spare) {
    // Spare room is split by flexibility, a shortage by current length. Texts of 60 and 40 that
    // lack 30 lose 18 and 12.
    const auto weight = [&](const Claim& claim) {
        return spare > 0 ? claim.flexibility : claim.givesWay ? claim.size[along] : 0;
    };
    float total = 0;
    for (const Claim& claim : claims) total += weight(claim);
    if (total <= 0) return spare;
    // The claims that give way keep 1 unit between them, so no length turns negative. What they
    // cannot absorb is returned as a negative rest.
    const float shared = spare > 0 ? spare : std::max(spare, 1 - total);
    for (Claim& claim : claims) claim.size[along] += shared * weight(claim) / total;
    return spare - shared;
}

} // namespace

// Members are initialized in the order of their declaration, so the text must be declared before
// its words and size, and the element before its wishes.
LayoutGroup::Seen::Seen(Object& object)
    : child(object), active(object.IsActiveSelf()), size(object.SizeDelta()),
      componentCount(object.Components().size()), text(object.Get<Text>()), words(text ? text->text : ""),
      textSize(text ? text->style.size : 0), element(object.Get<LayoutElement>()),
      wishes(WishesOf(element.Get())), ignored(element && element->ignoreLayout) {}

bool LayoutGroup::Seen::Matches(const Object& object) const {
    if (child.Get() != &object || active != object.IsActiveSelf()) return false;
    if (element && ignored != element->ignoreLayout) return false;
    // An inactive or ignored child is not arranged, so changes to its size or text must not wake
    // the group.
    if (!active || ignored) return true;
    // The component count reveals a Text or LayoutElement added since, which the stored references
    // do not know about.
    return size == object.SizeDelta() && componentCount == object.Components().size() &&
           wishes == WishesOf(element.Get()) &&
           (!text || (words == text->text && textSize == text->style.size));
}

LayoutGroup::LayoutGroup() {
    groups->push_back(this);
}

void LayoutGroup::ArrangeAll(bool changedOnly) {
    std::erase(*groups, nullptr);
    // Arranging everything applies to the first pass at most; later passes take up just the groups
    // that changed, such as a parent whose child group has grown.
    for (int pass = 0; pass < kMaxPasses; ++pass, changedOnly = true) {
        bool settled = true;
        for (std::size_t i = 0; i < groups->size(); ++i) {
            LayoutGroup* group = (*groups)[i].Get();
            if (!group || !group->IsActiveAndEnabled() || (changedOnly && !group->HasChanged())) continue;
            Guarded(group, [&] { group->Arrange(); });
            // The snapshot follows the arrangement, or the group would take its own placing for a
            // change in the next pass.
            group->Remember();
            settled = false;
        }
        if (settled) return;
    }
}

bool LayoutGroup::HasChanged() const {
    // The count is compared first, which keeps the index into the snapshots below in range.
    // Children are matched by position, so a new order counts as a change.
    if (dirty_ || int(seen_.size()) != object.ChildCount() || !SameSize(seenSize_, object.Size()))
        return true;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (!seen_[i].Matches(object.Child(i))) return true;
    return false;
}

void LayoutGroup::Remember() {
    dirty_ = false;
    seenSize_ = object.Size();
    seen_.clear();
    for (int i = 0; i < object.ChildCount(); ++i) seen_.emplace_back(object.Child(i));
}

Rect LayoutGroup::InnerRect() const {
    const Rect rect = object.LocalRect();
    return {rect.min + Vec2{padding.x, padding.y}, rect.max - Vec2{padding.z, padding.w}};
}

void LayoutGroup::FitInnerLength(int axis, float length) {
    Vec2 sizeDelta = object.SizeDelta();
    const float lacking = length - InnerRect().Size()[axis];
    if (std::abs(lacking) < kTolerance) return;
    // Adding the difference, rather than setting a length, also suits a group whose anchors
    // stretch it. For a length of 200 where 180 fits, the size delta grows by 20.
    sizeDelta[axis] += lacking;
    object.SetSizeDelta(sizeDelta);
}

std::vector<Object*> LayoutGroup::ArrangedChildren() const {
    std::vector<Object*> children;
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        const auto* element = child.TryGet<LayoutElement>();
        if (child.IsActiveSelf() && !(element && element->ignoreLayout)) children.push_back(&child);
    }
    return children;
}

void LayoutGroup::Place(Object& child, Rect rect) const {
    // A child that stretches with the group goes on doing so along an axis where it keeps its size.
    Vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax(), sizeDelta = child.SizeDelta();
    for (const int axis : {0, 1}) {
        if (std::abs(child.Size()[axis] - rect.Size()[axis]) < kTolerance) continue;
        // With both anchors at one point, the size delta is the size itself.
        anchorMin[axis] = anchorMax[axis] = 0.5f;
        sizeDelta[axis] = rect.Size()[axis];
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetLocalPosition({rect.min + rect.Size() * child.Pivot(), child.LocalPosition().z});
}

void StackLayout::Arrange() {
    const int along = axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    std::vector<Claim> claims;
    float length = 0;
    for (Object* child : ArrangedChildren()) {
        claims.push_back(ClaimOf(*child, along, InnerRect().Size(), stretchesChildren));
        length += claims.back().size[along] + (claims.size() > 1 ? spacing : 0);
    }
    // The group is resized before its inner rectangle is read again, since the children are placed
    // in the new one.
    if (fitsContent) FitInnerLength(along, length);

    const Rect inner = InnerRect();
    const float spare = fitsContent ? 0 : ShareOut(claims, along, inner.Size()[along] - length);
    // Positions grow upwards, so a column is laid from the bottom with its last child first, which
    // leaves the first child on top.
    if (axis == Axis::Vertical) std::ranges::reverse(claims);
    Vec2 corner;
    // With 100 left over and an alignment of 0.5, the children start 50 in.
    corner[along] = inner.min[along] + spare * alignment[along];
    for (const Claim& claim : claims) {
        corner[across] = inner.min[across] + (inner.Size() - claim.size)[across] * alignment[across];
        Place(*claim.child, {corner, corner + claim.size});
        corner[along] += claim.size[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<Object*> children = ArrangedChildren();
    const int count = int(children.size());
    const Vec2 step = cellSize + spacing;
    // A row has one gap fewer than cells, so one spacing is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    const int fitting = Saturate((InnerRect().Size().x + spacing.x + kTolerance) / std::max(step.x, 1.f));
    // Without fixed columns, a row is no longer than the number of children, so two children where
    // five would fit are aligned as a pair.
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, std::max({count, columns, 1}));
    // Without children there are no rows, and the height would be minus one spacing; the maximum
    // makes it 0.
    const Vec2 used =
        glm::max(Vec2{perRow, std::ceil(float(count) / float(perRow))} * step - spacing, Vec2{0});
    if (fitsContent) FitInnerLength(1, used.y);

    const Rect inner = InnerRect();
    const Vec2 topLeft = inner.min + (inner.Size() - used) * alignment + Vec2{0, used.y};
    for (int i = 0; i < count; ++i) {
        // Rows go down, and a further cell height leads from the top of the cell to its bottom
        // left corner. With 3 per row, child 4 is in column 1 of row 1.
        const Vec2 corner = topLeft + Vec2{i % perRow, -(i / perRow)} * step - Vec2{0, cellSize.y};
        Place(*children[i], {corner, corner + cellSize});
    }
}

} // namespace engine
