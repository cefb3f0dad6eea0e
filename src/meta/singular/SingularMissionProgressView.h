#pragma once

#include "framework/Prelude.h"

namespace quarn {

struct SingularMissionConfig;

/// The card at the edge of the HUD that shows the current mission.
class SingularMissionProgressView final : public Component {
public:
    static inline Ref<SingularMissionProgressView> Instance;

    /// Catches touches during a payout.
    Ref<Image> InputBlocker;
    Ref<Object> Container, Details;
    Ref<Text> Title, Objective, Amount, Reward;
    Ref<Image> Progress;
    Ref<Object> CompletedState, CompletedChechmark;
    /// Where the card rests, and where it rests once its mission is complete.
    Ref<Object> ActiveAnchor, CompletedAnchor;
    bool isVisible = false;
    /// Kept out of sight while a screen covers it; a show meanwhile takes effect when it is let go.
    bool isHeldBack = false;

    void Show();
    void Hide(bool animate);
    /// Makes room for play.
    void Minimize();
    void UpdateProgress(const SingularMissionConfig& mission, bool animate);
    void SetCompletedState();
    /// Slams a mark down onto the card.
    Tween Stamp(Ref<Object> mark);

private:
    void OnCreate() override;
    void SlideTo(Vec3 position);

    Tween sliding_;
};

/// A ring of coins that scatters and then flies to the counter.
class CoinAnimScript final : public Component {
public:
    static inline Ref<CoinAnimScript> Instance;

    Template coin;
    /// The progress of the flight.
    AnimationCurve curve = AnimationCurve::Linear();
    /// Where the coins of a screen-space burst land: on `counter`, or without one at `localEnd`.
    Ref<Object> counter;
    Vec3 localEnd{490, 1225, 0};
    /// Those in flight.
    std::vector<Ref<Object>> coins;

    void PlayAnim(int coinCount, bool screenSpace);

private:
    void OnCreate() override;
    Routine Fly(Ref<Object> flier, Vec3 direction, bool screenSpace);
    Vec3 Destination(bool screenSpace) const;

    double lastFeedback_ = 0;
};

} // namespace quarn
