#pragma once

#include "content/style/Node.h"
#include "ui/kit/flyin/Reward.h"

namespace quarn {

/// One coin, for a canvas.
Template FlyingCoin();
/// Coins that burst out, hang for a moment and stream to their destination: a dozen take about 1.2 s.
Reward CoinReward();
/// A `GenericRewardAnimator` that knows `CoinReward` (index 0, "Coin") and chimes for each item that arrives.
/// It covers its parent, so an origin is counted from the parent's middle. Put it after the counter, and
/// outside any screen that fades before the coins have landed.
Node CoinFlyIn(Node parent);

/// Pays the publisher's own rewards, over whatever is showing. It outlives its scene.
void RewardedCoinsOverlay(Node scene);

} // namespace quarn
