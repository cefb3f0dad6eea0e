/*
 * Draws the mission card and flies the coins of a payout. UpdateProgress fills the card from the
 * mission's stored numbers, while showing, hiding and completing it move it through one shared
 * slide, so that a new destination replaces the old one. Each coin of a burst runs its own
 * routine, which scatters it and then steers it to its destination; the routines share the list of
 * coins in flight and the time of the last feedback.
 */
#include "meta/singular/SingularMissionProgressView.h"

#include "framework/helpers/Strings.h"
#include "framework/localization/Localization.h"
#include "framework/services/HapticController.h"
#include "meta/singular/SingularMissions.h"
#include "ui/screens/UI.h"

namespace quarn {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;

} // namespace

void SingularMissionProgressView::OnCreate() {
    Instance = this;
    InputBlocker->raycastTarget = false;
}

void SingularMissionProgressView::SlideTo(Vec3 position) {
    // Two slides at once would pull the card towards different anchors.
    sliding_.Kill();
    sliding_ = tween::LocalMove(Container, position, kSlideSeconds).Eased(Ease::OutSine);
}

void SingularMissionProgressView::Show() {
    isVisible = true;
    // The wish is already noted in isVisible, so whoever lifts the hold can call Show again.
    if (isHeldBack) return;
    Container->SetActive(true);
    tween::Kill(Container);
    SlideTo(ActiveAnchor->LocalPosition());
}

void SingularMissionProgressView::Hide(bool animate) {
    isVisible = false;
    if (!animate) return Container->SetActive(false);
    // The slide does not take it all the way out of sight.
    SlideTo(CompletedAnchor->LocalPosition() - kRight * 200.f);
    sliding_.OnComplete(this, [this] {
        // The card may have been asked for again during the slide, and must then stay active.
        if (!isVisible) Container->SetActive(false);
    });
}

void SingularMissionProgressView::Minimize() {
    Details->SetActive(false);
    tween::Scale(Container, 0.75f, kSlideSeconds).Eased(Ease::OutSine);
}

void SingularMissionProgressView::UpdateProgress(const SingularMissionConfig& mission, bool animate) {
    // The stored index counts from 0 and the title from 1, so index 0 reads as mission 1.
    Title->text =
        Localized("SINGULAR_MISSION", SaturatingAdd(SingularMissionsConfiguration::CurrentIndex(), 1));
    Objective->text = Strings::ToUpper(mission.FormattedDescription());
    Amount->text = std::to_string(mission.CurrentCount());
    // The lower bound of 1 avoids a division by zero, and a count of 60 against a target of 50
    // fills the bar to 1, not 1.2.
    Progress->fillAmount = Clamp01(float(mission.CurrentCount()) / float(std::max(mission.TargetCount(), 1)));
    Reward->text = std::to_string(mission.PaidReward());
    // An animated completion leaves the state to the delayed call. The other branch also clears it
    // when a fresh mission replaces a completed one.
    if (mission.IsComplete() && animate)
        SetCompletedState();
    else
        CompletedState->SetActive(mission.IsComplete());
}

// The mark is stamped rather than the whole state, which would swell over the middle of the screen in play.
void SingularMissionProgressView::SetCompletedState() {
    // The steps are chained: a short delay, then the stamp, and only when that has landed does the
    // card move aside.
    tween::DelayedCall(this, 0.25f, [this] {
        CompletedState->SetActive(true);
        Stamp(CompletedChechmark).OnComplete(this, [this] { SlideTo(CompletedAnchor->LocalPosition()); });
    });
}

Tween SingularMissionProgressView::Stamp(Ref<Object> mark) {
    HapticController::Instance()->DoHapticLight();
    if (mark->IsActive()) audio::Play("chime");
    mark->SetLocalScale(1.5f);
    return tween::Scale(mark, 1, 1).Eased(Ease::OutBounce);
}

void CoinAnimScript::OnCreate() {
    Instance = this;
    object.SetRotation({});
}

void CoinAnimScript::PlayAnim(int coinCount, bool screenSpace) {
    for (int i = 0; i < coinCount; ++i) {
        const Ref<Object> flier = coins.emplace_back(Instantiate(coin, object));
        // The directions are spread evenly over a circle: with 30 coins they are 12 degrees apart,
        // starting from the right.
        StartRoutine(Fly(flier, Euler(0, 0, 360 * float(i) / float(coinCount)) * kRight, screenSpace));
    }
}

Vec3 CoinAnimScript::Destination(bool screenSpace) const {
    if (screenSpace) return counter ? counter->Position() : object.ToWorld(localEnd);
    const auto menu = UI::Instance();
    return menu && Camera::Main() ? menu->currencyBlock->Child(1).Position() : Vec3{1006.1f, 1660.9f, 0};
}

Routine CoinAnimScript::Fly(Ref<Object> flier, Vec3 direction, bool screenSpace) {
    const Vec3 scattered = flier->Position() + direction * float(random::Range(100, 500));
    // Each frame covers a tenth of the distance left, so the coin slows down without quite
    // arriving. The random duration staggers the coins.
    for (float left = random::Range(0.5f, 0.9f); left > 0; left -= time::SmoothDelta()) {
        flier->SetPosition(Lerp(flier->Position(), scattered, 0.1f));
        co_await wait::NextFrame();
    }
    // The flight starts from where the scatter really ended, which avoids a jump.
    const Vec3 start = flier->Position();
    for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += time::SmoothDelta()) {
        // The destination is looked up each frame, so a counter that moves is still hit.
        flier->SetPosition(
            Lerp(start, Destination(screenSpace), Clamp01(curve.Evaluate(elapsed / kFlightSeconds))));
        co_await wait::NextFrame();
    }

    HapticController::Instance()->DoHapticLight();
    std::erase(coins, flier);
    flier->Destroy();
    // A burst of arrivals would be one long buzz.
    if (time::Now() - lastFeedback_ <= 0.05) co_return;
    lastFeedback_ = time::Now();
    HapticController::Instance()->DoHapticLight();
    audio::Play("coin", 0.45f);
}

} // namespace quarn
