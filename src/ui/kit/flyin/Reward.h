#pragma once

#include "ui/kit/flyin/Easing.h"

namespace quarn {
namespace flyin {

/// How far the items scatter.
struct Disc {
    float radiusMin = 1, radiusMax = 1.2f;
    /// Scales both; 0 keeps the items at their origin.
    float radiusFactor = 0;

    float RandomRadius() const { return random::Range(radiusMin * radiusFactor, radiusMax * radiusFactor); }
};

/// Shapes one track of an item's motion.
struct Curve {
    /// Without it the track is left alone.
    bool useCurve = true;
    AnimationCurve curve;
    /// 0 uses `curve`; any other is an `Ease` plus one.
    int curveTypeIndex = 0;
    bool reversed = false;

    static Curve Eased(Ease ease) { return {.curveTypeIndex = int(ease) + 1}; }
    Vec3 Between(Vec3 start, Vec3 end, float t) const;
};

} // namespace flyin

/// The timing and the shape of a fly-in: its items appear, wait, and then group at their destination.
struct RewardAnimationAsset {
    float timeAppearing = 1;
    flyin::Disc disc;
    /// The most that a scatter direction is turned at random, in whole turns.
    float dispersion = 1;
    flyin::Curve scaleAppearing;
    Vec3 StartScaleAppearing{0}, EndScaleAppearing{0};
    flyin::Curve speedAppearing;
    float delayAfterAppear = 0;

    /// The flight of one item.
    float timeGrouping = 1;
    /// Otherwise every take-off waits `delayBetweenRewards`.
    bool allTogether = false;
    float delayBetweenRewards = 0;
    flyin::Curve scaleGrouping;
    Vec3 EndScaleGrouping{0};
    flyin::Curve speedGrouping;
};

/// A kind of thing that can be flown in.
struct Reward {
    /// Idle items are shared between rewards of one name.
    std::string name;
    /// One item, for a canvas.
    Template reward;
    std::shared_ptr<const RewardAnimationAsset> rewardAnimation;
};

namespace flyin {

/// The settings of a demonstration.
class Control final : public Component {
public:
    Ref<Object> origin, destination;
    Reward coin, gem;
    int coinQuantity = 0, gemQuantity = 0;
};

} // namespace flyin
} // namespace quarn
