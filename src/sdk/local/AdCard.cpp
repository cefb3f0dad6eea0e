/*
 * Plays a card in place of an advertisement, with a bouncing ball, a progress bar and a countdown,
 * while the game is suspended. `Show` builds the widgets and hands over the callback; from then on
 * `Advance`, called for each suspended frame, adds up the time and poses the card. The full time
 * and the close button both lead to `End`, which resumes the game before it reports.
 */
#include "sdk/local/AdCard.h"

#include "engine/Runtime.h"
#include "sdk/Services.h"
#include "sdk/local/Widgets.h"

namespace sdk {
namespace {

using namespace widgets;

constexpr float kBounceSeconds = 0.75f, kBounceHeight = 330;
constexpr float kFloor = -130, kBallSize = 240;
constexpr float kRayDegreesPerSecond = 12;

} // namespace

Ref<AdCard> AdCard::Show(Kind kind, Callback<bool> onEnd) {
    const char* name = kind == Kind::Rewarded ? "RewardedCard" : "InterstitialCard";
    Object& root =
        Overlay(name, Layer::Advertisement, [kind](Object& card) { card.Add<AdCard>().Build(kind); });
    const Ref<AdCard> card = root.Get<AdCard>();
    card->onEnd_ = std::move(onEnd);
    return card;
}

void AdCard::Build(Kind kind) {
    const bool rewards = kind == Kind::Rewarded;
    auto& sky = Backdrop(object, kWhite).object.Add<Gradient>();
    sky.from = rewards ? kViolet : Color::Hex(0x2B7FDB);
    sky.to = kInk.Lighter(0.05f);
    BuildStage();

    Label(object, Worded(rewards ? "AD_REWARD_TITLE" : "AD_BREAK_TITLE"), {{0, 590}, {960, 130}}, 84, kWhite);
    Image& track = Plate(object, {{0, -470}, {720, 64}}, kInk, 30);
    progress_ = Plate(track.object, {{}, {700, 44}}, rewards ? kGold : kGreen, 21);
    progress_->type = Image::Type::Filled;
    Label(object, Worded(rewards ? "AD_REWARD_HINT" : "AD_BREAK_HINT"), {{0, -590}, {900, 90}}, 50, kPaper);
    Label(object, Worded("AD_LABEL"), {{0, 80}, {600, 60}, kBottom}, 36, kPaper.WithAlpha(0.5f));

    Image& badge = Plate(object, {{110, -110}, Vec2{120}, {0, 1}}, kInk.WithAlpha(0.55f), 58);
    countdown_ = Label(badge.object, "", {{}, Vec2{110}}, 64, kWhite);
    CloseButton(object, "CloseAd", {{-110, -110}, Vec2{124}, kTopRight}, {this, [this] { End(false); }});
}

void AdCard::BuildStage() {
    rays_ = Picture(object, "rays", {{0, 80}, Vec2{1300}}, kWhite.WithAlpha(0.2f)).object;
    Picture(object, "stand", {{0, kFloor - 30}, {600, 240}});
    shadow_ = Picture(object, "shadow", {{0, kFloor}, {260, 80}}, kInk.WithAlpha(0.5f)).object;
    ball_ = Picture(object, "ball", {{}, Vec2{kBallSize}}).object;
    // With the pivot at the bottom edge, the squash flattens the ball onto the floor instead of
    // around its middle.
    ball_->SetPivot({0.5f, 0});
}

void AdCard::OnCreate() {
    application::Suspend(this);
    application::suspendedFrame.Add(this, &AdCard::Advance);
    // `Build` must have run by now, because `Pose` writes to the parts made there.
    Pose();
}

void AdCard::Advance(float seconds) {
    elapsed_ += seconds;
    Pose();
    // Half a frame's grace, so that rounding in the sum never costs a whole one.
    if (elapsed_ + seconds / 2 >= kSeconds) End(true);
}

void AdCard::Pose() {
    // The added half starts the ball at its highest: at 0 seconds the phase is 0.5 and the height
    // 4 * 0.5 * 0.5 = 1. At 0.375 seconds the phase wraps to 0, and the ball is on the floor.
    const float phase = Repeat(elapsed_ / kBounceSeconds + 0.5f, 1);
    const float height = 4 * phase * (1 - phase);
    const float squash = 0.25f * (1 - InverseLerp(0, 0.3f, height));
    ball_->SetAnchoredPosition({0, kFloor - 10 + height * kBounceHeight});
    ball_->SetLocalScale({1 + squash, 1 - squash, 1});
    shadow_->SetLocalScale(1 - height / 2);
    rays_->SetLocalEuler({0, 0, -elapsed_ * kRayDegreesPerSecond});
    progress_->fillAmount = Clamp01(elapsed_ / kSeconds);
    // Rounding up shows 3 while 2.1 seconds are left, and the minimum of 1 keeps a 0 from
    // appearing at the end.
    countdown_->text = std::to_string(std::max(1, Saturate(std::ceil(kSeconds - elapsed_))));
}

void AdCard::End(bool watched) {
    application::suspendedFrame.Remove(this);
    application::Resume(this);
    // Inactive before the callback runs, so that `LocalServices::IsCardUp` already says no if the
    // callback asks for another advertisement.
    object.SetActive(false);
    object.Destroy();
    std::exchange(onEnd_, {})(watched);
}

} // namespace sdk
