#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// A scroll view that hands a drag across its locked axis to the views round it, for the whole of that drag.
class QibNestedScrollRect : public ScrollView {
public:
    /// How many of the ancestors that handle drags hear of them.
    int maxPropagationLevel = 1;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

    bool interactable = true;

private:
    void TellAncestors(void (DragHandler::*stage)(const PointerEvent&), const PointerEvent& event) const;

    /// Each handles all four stages of a drag.
    std::vector<Ref<Component>> dragHandlers;
    bool propagate = false;
};

/// A scroll view that always settles on one of the children of its content: its pages, counted from 0 at the
/// left or the top.
class QibSnapScrollRect final : public QibNestedScrollRect {
public:
    using SnapEventStartHandler = Callback<int, int>;
    using SnapEventEndHandler = Callback<int>;

    /// Glides instead of jumping.
    bool Animate = true;
    float snapAnimationTime = 0.5f;
    Ease snapAnimationEaseType = Ease::OutQuad;
    /// The part of a page that a drag must cover to turn it; at 0 the nearest page wins.
    float snapThreshold = 0;

    /// These two tell of a change of page: the first with the old and the new one.
    Event<int, int> SnapStart;
    Event<int> SnapEnd;
    /// Raised whenever the view comes to rest, also on the page that it was on.
    Event<int> Settled;

    /// The old page until a glide has ended, and -1 before the first frame.
    int ItemIndex() const { return itemIndex; }
    void SetItemIndex(int index) { TurnTo(index, Animate); }
    int InitialItemIndex() const { return itemIndex; }
    void SetInitialItemIndex(int index) { TurnTo(index, false); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { SetInitialItemIndex(0); }

    void TurnTo(int index, bool glides);
    void SettleOn(int index);
    int PageAfterDrag() const;
    /// 0 on the first page and 1 on the last.
    float Position() const;
    void SetPosition(float position);

    int axis = 0, itemCount = 0, itemIndex = -1;
    float normalizedStep = 0;
    float dragHorizontalNormalizedPosition = 0;
    Tween glide_;
};

} // namespace quarn
