/*
 * Builds the coins that fly to a counter, together with their chime. CoinReward joins the coin
 * template to the timing of its burst and its flight, and CoinFlyIn gives that reward to an
 * animator on a node that fills its parent. RewardedCoinsOverlay stands apart from these: it makes
 * a canvas layer with its own counter and a RewardedCoinAnimation, which shares only the coin
 * template.
 */
#include "content/screens/CoinFlyIn.h"

#include "content/style/Style.h"
#include "framework/base/Singleton.h"
#include "framework/services/RewardedCoins.h"
#include "ui/kit/flyin/GenericRewardAnimator.h"

namespace quarn {
namespace {

constexpr int kOverlayOrder = 500;

/// Sounds each arrival, a little higher as a fly-in nears its end.
class ArrivalChime final : public Component {
    void OnCreate() override { GenericRewardAnimator::ItemGroupedCompleted.Add(this, &ArrivalChime::Chime); }

    void Chime(ItemToAnimate& item) {
        // The event belongs to the class and not to one animator, so without this check a chime
        // would also sound for the coins of other fly-ins.
        if (!object.Get<GenericRewardAnimator>()->Owns(item)) return;
        const GenericReward& request = *item.genericReward;
        // Of 12 coins, a compt of 5 gives 10 < 12 and the factor 1.5, while a compt of 6 gives 12
        // and the factor 1.
        audio::Play("coin", 0.45f, request.compt * 2 < request.quantity ? 1.5f : 1);
    }
};

class OnePerLaunch final : public ToolSingletonMB<OnePerLaunch> {
    void OnCreate() override { Persist(); }
};

} // namespace

Template FlyingCoin() {
    return {"Coin", [](Object& coin) { Icon(coin, "coin", 104); }};
}

Reward CoinReward() {
    using flyin::Curve;
    using enum flyin::Ease;
    return {"Coin", FlyingCoin(),
            std::make_shared<RewardAnimationAsset>(RewardAnimationAsset{
                .timeAppearing = 0.3f,
                .disc = {.radiusMin = 0.6f, .radiusFactor = 230},
                .scaleAppearing = Curve::Eased(EaseOutBack),
                .EndScaleAppearing = Vec3{1},
                .speedAppearing = Curve::Eased(EaseOutCubic),
                .timeGrouping = 0.42f,
                .delayBetweenRewards = 0.03f,
                .scaleGrouping = Curve::Eased(EaseInQuad),
                .EndScaleGrouping = Vec3{0.8f},
                .speedGrouping = Curve::Eased(EaseInCubic),
            })};
}

Node CoinFlyIn(Node parent) {
    const Node flyIn = parent.Child("CoinFlyIn").Fill().Unarranged();
    flyIn.Add<GenericRewardAnimator>().rewards = {CoinReward()};
    flyIn.Add<ArrivalChime>();
    return flyIn;
}

void RewardedCoinsOverlay(Node scene) {
    const Node layer = CanvasLayer(scene, "RewardedCoins", kOverlayOrder);
    layer.Add<OnePerLaunch>();
    const Node counter = CoinCounter(layer);
    auto& animation = layer.Add<RewardedCoinAnimation>();
    animation.coinTemplate = FlyingCoin();
    // One counter node serves twice, as the display to show and as the text to write.
    animation.extraCoinDisplay = counter;
    animation.coinText = counter;
    // The counter slides; the coins aim at where its icon comes to rest.
    animation.targetTransform = layer.Child("Target").Size(104).TopRight(240, 48);
    layer.Add<BriveltonRewardedInterstitialCallbacks>().coinAnimation = animation;
}

} // namespace quarn
