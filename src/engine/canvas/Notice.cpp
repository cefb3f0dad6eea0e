/*
 * Fades a notice in at the first free place, holds it there and takes it away again. One routine
 * at a time drives it: it waits for room, slides in, checks each frame that nothing has come under
 * it, and leaves when its time is up or something has. Endings pass through PutAway, which
 * restores the starting position and hides the notice. That position must be recorded before a
 * place is searched for, which Show ensures by clearing first.
 */
#include "engine/canvas/Notice.h"

#include "engine/anim/Ease.h"
#include "engine/canvas/Canvas.h"

namespace engine {
namespace {

/// Given way to something, a notice goes faster than it would by itself.
constexpr float kGivingWaySeconds = 0.08f;
/// Less time than this left is not worth coming back for.
constexpr float kLeastWorthShowing = 0.5f;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

} // namespace

// A show requested before this runs is left alone, as clearing would stop it.
void Notice::OnCreate() {
    if (!busy_) Clear();
}

CanvasGroup& Notice::Group() {
    if (!group_) {
        group_ = object.GetOrAdd<CanvasGroup>();
        object.GetOrAdd<canvas::Landmark>().role = canvas::Role::Notice;
    }
    return *group_;
}

void Notice::Show(float seconds, std::function<void()> onShown) {
    Clear();
    busy_ = true;
    run_ = StartRoutine(Run(seconds, std::move(onShown)));
}

void Notice::Hide() {
    if (!busy_) return;
    run_.Stop();
    // A notice in sight fades out and then reports through onGone; one still waiting is cleared
    // without that call.
    if (IsInSight())
        run_ = StartRoutine(Leave(fadeSeconds, true));
    else
        Clear();
}

bool Notice::IsInSight() const {
    return group_ && group_->alpha > 0;
}

Routine Notice::Run(float seconds, std::function<void()> onShown) {
    // The time left falls only while the notice is held in place, not while it waits or fades in.
    // Covered after 1 of 3 seconds, it returns for 2; with 0.4 left it does not return.
    for (float left = seconds; left > kLeastWorthShowing;) {
        std::optional<Vec2> rest;
        while (!(rest = FreePlace())) co_await wait::NextFrame();
        // Exchanging it for an empty function keeps it from running again when the notice comes
        // back.
        if (onShown) std::exchange(onShown, {})();

        const Vec2 from = *rest + Vec2{0, slide};
        bool isInTheWay = false;
        for (float elapsed = 0; elapsed < fadeSeconds && !isInTheWay; elapsed += time::UnscaledDelta()) {
            const float t = elapsed / fadeSeconds;
            object.SetAnchoredPosition(Lerp(from, *rest, Evaluate(Ease::OutQuad, t)));
            Group().alpha = t;
            co_await wait::NextFrame();
            isInTheWay = !IsFreeHere();
        }
        // The fade loop ends before t is set to 1, so the final position and alpha are set here.
        if (!isInTheWay) {
            object.SetAnchoredPosition(*rest);
            Group().alpha = 1;
        }
        for (; left > 0 && !isInTheWay; left -= time::UnscaledDelta()) {
            co_await wait::NextFrame();
            isInTheWay = !IsFreeHere();
        }
        if (!isInTheWay) break;
        // It comes back for the rest of its time once there is room again.
        co_await Leave(kGivingWaySeconds, false);
    }
    co_await Leave(fadeSeconds, true);
}

Routine Notice::Leave(float seconds, bool isDone) {
    const Vec2 from = object.AnchoredPosition(), to = from + Vec2{0, slide};
    const float alpha = Group().alpha;
    // When something comes under a slow exit, the duration shrinks: at 0.05 elapsed it becomes
    // 0.08, and at 0.15 the loop ends at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += time::UnscaledDelta()) {
        const float t = elapsed / seconds;
        object.SetAnchoredPosition(Lerp(from, to, t));
        Group().alpha = alpha * (1 - t);
        co_await wait::NextFrame();
        // What comes under it as it goes has it go faster.
        if (seconds > kGivingWaySeconds && !IsFreeHere()) seconds = std::max(elapsed, kGivingWaySeconds);
    }
    if (!isDone) co_return PutAway(true);
    // Put away first, so the callback finds the notice idle and back at its start.
    PutAway(false);
    if (onGone) onGone();
}

std::optional<Vec2> Notice::FreePlace() {
    const Vec2 first = place.value_or(*start_);
    const float floor = canvas::Size().y * lowest;
    const std::vector<canvas::Sighting> seen = canvas::Landmarks();
    // The step is at least 1, so the search reaches the floor even if it is set to 0. From a lower
    // edge of 200 with a floor of 100 and steps of 40, it tries 200, 160 and 120.
    for (Vec2 at = first;; at.y -= std::max(step, 1.f)) {
        const Rect rest = RectAt(at);
        if (rest.min.y < floor) break;
        if (canvas::IsFree(object, Union(rest, RectAt(at + Vec2{0, slide})), seen)) return at;
    }
    object.SetAnchoredPosition(*start_);
    return std::nullopt;
}

// Measuring moves the object, so FreePlace puts it back at its start when no place is free.
Rect Notice::RectAt(Vec2 anchored) {
    object.SetAnchoredPosition(anchored);
    return object.WorldRect();
}

bool Notice::IsFreeHere() const {
    return canvas::IsFree(object, object.WorldRect());
}

void Notice::Clear() {
    run_.Stop();
    PutAway(false);
}

void Notice::PutAway(bool isBusy) {
    // Recorded once, before the first move, so later calls do not take a place in mid-slide for
    // the start.
    if (!start_) start_ = object.AnchoredPosition();
    object.SetAnchoredPosition(*start_);
    Group().alpha = 0;
    busy_ = isBusy;
}

} // namespace engine
