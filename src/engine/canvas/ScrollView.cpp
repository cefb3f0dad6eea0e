/*
 * Moves a content object inside its parent by writing its anchored position, first under the
 * finger and then by itself. The drag calls set the place directly; the late update measures the
 * speed of a drag and, once it has ended, follows the wheel, coasts and springs back. Travel gives
 * the range that these steps hold the content to. The paged view lays out its pages and glides to
 * the current one before that common late update runs.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

/// How stiffly the content resists being pulled past an end; lower is stiffer.
constexpr float kStretch = 0.55f;
/// Rates a second at which the content springs back, a page settles and the speed follows the finger.
constexpr float kSpringRate = 12, kPageRate = 14, kSpeedRate = 20;
/// In canvas units, or those a second.
constexpr float kRestDistance = 0.25f, kRestSpeed = 4, kWheelStep = 140, kPageFlingSpeed = 600;

// Eases by a share that depends on time and not on the number of frames: at rate 12 and a sixtieth
// of a second, a distance of 100 shrinks to about 82. It would never quite arrive, so it snaps to
// the target once within kRestDistance.
float Approach(float from, float to, float rate, float delta) {
    const float next = Lerp(from, to, 1 - std::exp(-rate * delta));
    return std::abs(next - to) < kRestDistance ? to : next;
}

/// How far the content follows a pull past its end: never further than the length of the view.
float Stretched(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // A pull of 100 in a view of 500 gives 500 * (1 - 1 / 1.11), about 50, and copysign restores
    // its direction.
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * kStretch / viewLength + 1)), pull);
}

} // namespace

// With a view of 500 and a scaled content of 800 the range is 300 long: at its top the low edges
// of both meet, at its bottom the high edges. Taking off `anchor` turns a place in the parent into
// an anchored position.
Rect ScrollView::Travel() const {
    const Rect view = content->Parent()->LocalRect(), own = content->LocalRect();
    const Vec2 scale{content->LocalScale()};
    const Vec2 anchor = Vec2(content->LocalPosition()) - content->AnchoredPosition();
    // Content smaller than the view has nowhere to go, and rests where its pivot says.
    const Vec2 slack = glm::max(view.Size() - own.Size() * scale, Vec2{0});
    const Vec2 highest = view.min - own.min * scale + slack * content->Pivot() - anchor;
    return {highest - glm::max(own.Size() * scale - view.Size(), Vec2{0}), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    Vec2 position{0};
    for (const int axis : {0, 1})
        if (travel.Size()[axis] > kRestDistance)
            position[axis] = (travel.max - content->AnchoredPosition())[axis] / travel.Size()[axis];
    return position;
}

// An axis given as NaN, or one that does not scroll, stays where it is. Values outside 0 to 1 are
// not clamped here: they land past an end, and Coast brings the content back.
void ScrollView::SetNormalizedPosition(Vec2 position) {
    canvas::Refresh();
    const Rect travel = Travel();
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {0, 1})
        if (Scrolls(axis) && std::isfinite(position[axis]))
            place[axis] = travel.max[axis] - travel.Size()[axis] * position[axis];
    content->SetAnchoredPosition(place);
    StopMovement();
}

Vec2 ScrollView::PointerInView(Vec2 pixel) const {
    const Vec2 point{content->Parent()->ToLocal({canvas::FromScreen(pixel), 0})};
    return std::isfinite(point.x + point.y) ? point : Vec2{0};
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    // OnDrag adds this to each later pointer position, which keeps the grabbed spot under the
    // finger.
    grabOffset_ = content->AnchoredPosition() - PointerInView(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Rect travel = Travel();
    // Reckoned from the grab and not step by step, so a finger returning from past an end retraces
    // its way.
    const Vec2 wanted = PointerInView(event.position) + grabOffset_,
               held = glm::clamp(wanted, travel.min, travel.max);
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            place[axis] = held[axis] + (elastic ? Stretched((wanted - held)[axis], object.Size()[axis]) : 0);
    content->SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnDisable() {
    // A view that is enabled again under the same press must not take up the old drag.
    dragging_ = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float delta = time::UnscaledDelta();
    if (!content || delta <= 0) return;
    if (dragging_) {
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / delta, delta * kSpeedRate);
    } else {
        FollowWheel();
        Coast(delta);
    }
    if (std::exchange(lastPosition_, content->AnchoredPosition()) != content->AnchoredPosition())
        onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::FollowWheel() {
    if (input::ScrollDelta() == 0 || !vertical) return;
    const Ref<Object> under = pointer::GraphicAt(input::PointerPosition());
    if (!under || !under->IsUnder(object)) return;
    const Rect travel = Travel();
    const Vec2 place = content->AnchoredPosition();
    content->SetAnchoredPosition(
        {place.x, std::clamp(place.y - input::ScrollDelta() * kWheelStep, travel.min.y, travel.max.y)});
}

void ScrollView::Coast(float delta) {
    const Rect travel = Travel();
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (!Scrolls(axis) || !inertia || std::abs(speed) < kRestSpeed) speed = 0;
        if (!Scrolls(axis)) continue;
        place[axis] += speed * delta;
        const float held = std::clamp(place[axis], travel.min[axis], travel.max[axis]);
        if (held == place[axis]) {
            // At a rate of 0.135, a speed of 1000 falls to 135 in a second, whatever the frame
            // rate.
            speed *= std::pow(decelerationRate, delta);
        } else {
            speed = elastic ? Approach(speed, 0, 2 * kSpringRate, delta) : 0;
            place[axis] = elastic ? Approach(place[axis], held, kSpringRate, delta) : held;
        }
    }
    if (place != content->AnchoredPosition()) content->SetAnchoredPosition(place);
}

PagedScrollView::PagedScrollView() {
    horizontal = true;
    vertical = inertia = false;
}

int PagedScrollView::PageCount() const {
    return content ? content->ChildCount() : 0;
}

void PagedScrollView::SetCurrentPage(int page, bool glide) {
    // Page 7 of 3 becomes 3. The inner max keeps the upper bound at 1 when there are no pages,
    // since std::clamp needs its bounds in order.
    const int before = std::exchange(page_, std::clamp(page, 1, std::max(PageCount(), 1)));
    if (content && !glide) {
        ArrangePages();
        content->SetAnchoredPosition({RestingX(), 0});
    }
    if (page_ != before) onPageChanged.Raise(before, page_);
}

void PagedScrollView::OnEndDrag(const PointerEvent& event) {
    if (!IsDragging()) return;
    ScrollView::OnEndDrag(event);
    if (!content) return;
    // With pages 400 wide and the content at -520 this is 2.3: a slow release settles on page 2, a
    // fling to the left on 3 and one to the right on 2. SetCurrentPage clamps what lies beyond the
    // ends.
    const float position = 1 - content->AnchoredPosition().x / std::max(object.Size().x, 1.f);
    const bool flung = std::abs(velocity.x) > kPageFlingSpeed;
    SetCurrentPage(Saturate(!flung           ? std::round(position)
                            : velocity.x < 0 ? std::ceil(position)
                                             : std::floor(position)));
}

void PagedScrollView::OnLateUpdate() {
    if (!content) return;
    ArrangePages();
    const float x = content->AnchoredPosition().x;
    if (!IsDragging() && x != RestingX())
        content->SetAnchoredPosition({Approach(x, RestingX(), kPageRate, time::UnscaledDelta()), 0});
    ScrollView::OnLateUpdate();
    // Catches up when pages have been removed. With none left, page 1 stays current and no event
    // is raised.
    if (page_ > PageCount()) SetCurrentPage(PageCount());
}

float PagedScrollView::RestingX() const {
    return float(1 - page_) * object.Size().x;
}

void PagedScrollView::ArrangePages() {
    const Vec2 view = object.Size();
    const auto place = [](Object& each, Vec2 size, float x) {
        each.SetAnchors({0, 0.5f}, {0, 0.5f});
        each.SetSizeDelta(size);
        each.SetAnchoredPosition({x + size.x * each.Pivot().x, size.y * (each.Pivot().y - 0.5f)});
    };
    // Placing the content only when its size is wrong leaves a drag or glide undisturbed. The
    // pivot goes to the left edge because RestingX and OnEndDrag read the anchored x as that edge.
    if (const Vec2 size = view * Vec2{PageCount(), 1}; content->SizeDelta() != size) {
        content->SetPivot({0, 0.5f});
        place(*content, size, RestingX());
    }
    for (int i = 0; i < PageCount(); ++i) {
        Object& page = content->Child(i);
        const float left = view.x * float(i);
        if (page.SizeDelta() != view || page.AnchoredPosition().x != left + view.x * page.Pivot().x)
            place(page, view, left);
    }
}

} // namespace engine
