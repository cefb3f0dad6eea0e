/*
 * Puts one special ring on top of a short stack, lets the ball fall on it and checks how it gives
 * way, opens, breaks or moves. The tests observe it through landings counted by platform id, the
 * scale or activity of ring parts, jumps in the ball's combo, and the sounds heard. Where several
 * rings or powers are compared, the game is configured and the stack built afresh for each.
 */
#include "support/TowerTest.h"

#include "content/gameplay/RingParts.h"
#include "gameplay/rings/BreakableParts.h"
#include "gameplay/rings/MovingParts.h"

namespace {

class SpecialRings : public TowerTest {
protected:
    // Also sets the combo's worth of a ring: the group tests expect kLevel + 1 = 3 for each.
    static constexpr int kLevel = 2;

    /// The ball comes down on cells 11 and 12 of the special ring; a solid one lies well below.
    void Over(void (*build)(Node, std::string_view), std::string pattern) {
        // The special ring's builder captures the function and its pattern by value, so the
        // template owns its text and does not depend on this call's arguments.
        const Template open = rings::Plain("Open", PlatformType::Easy, kOpen);
        Stack(kLevel, {Template{"Special", [=](Node root) { build(root, pattern); }},
                       rings::Plain("Floor", PlatformType::Easy, kSolid), open});
    }
    // Counts landings while the ball is still on ring 0. A cracked ring gives two, then the third
    // landing is on the floor, ring 1, and ends the loop with 2. The limit of 8 stops the count on
    // a ring that never gives way.
    int BouncesUntilPassed() {
        int bounces = 0;
        for (UntilItLands(); Ball().currentPlatformId == 0 && bounces < 8; UntilItLands()) ++bounces;
        return bounces;
    }
};

TEST_F(SpecialRings, GiveWayAfterTheirNumberOfBouncesAndAreHeard) {
    const struct {
        void (*build)(Node, std::string_view);
        const char *pattern, *sound;
        int bounces;
    } cases[] = {
        {rings::Glass, "==========oooo==========", "glass", 1},
        {rings::Cracked, "gggooooooooooooooooooggg", "crumble", 2}, // on the seam of two cells
        {rings::Moving, "<<<<<<<<<<<<<<<<<<<<<<<<", "twirl", 3},
    };
    for (const auto& [build, pattern, sound, bounces] : cases) {
        Configure("{}");
        Over(build, pattern);
        EXPECT_EQ(BouncesUntilPassed(), bounces) << sound;
        EXPECT_TRUE(driver->HasHeard(sound));
    }
}

// In fever the first landing is already below the special ring, so the count stays at 0.
TEST_F(SpecialRings, ComboFeverGoesThroughWhatBreaksWithoutABounce) {
    for (const auto build : {rings::Glass, rings::Cracked}) {
        Configure("{}");
        Over(build, "==========oooo==========");
        Ball().StartFever();
        EXPECT_EQ(BouncesUntilPassed(), 0);
    }
}

TEST_F(SpecialRings, ALeverOpensItsGateOnceAndAButtonEveryOtherTime) {
    for (const auto build : {rings::Lever, rings::ToggleButton}) {
        Configure("{}");
        Over(build, "==oooo====bbbb==========");
        const Ref<Object> gate = Tower().Ring(0)->Find("Arm");
        // An open gate is 0.4 long and a closed one 1. Three landings leave the lever's gate at
        // 0.4 throughout, while the button's goes 0.4, 1, 0.4. The half second lets the arm finish
        // moving before it is measured.
        for (const float length : {0.4f, build == rings::Lever ? 0.4f : 1.f, 0.4f}) {
            UntilItLands();
            Do("wait 0.5");
            EXPECT_NEAR(gate->LocalScale().x, length, 0.01f);
        }
    }
}

TEST_F(SpecialRings, AGroupJoinsTheTowerAndItsButtonBreaksItAll) {
    Over(rings::Group, "...=======bbbb========..");
    Step(2);
    // Over stacks three templates, and the group's own rings add to that count once it has joined.
    ASSERT_EQ(Tower().RingCount(), rings::kGroupRings + 3);
    ASSERT_TRUE(driver->RunUntil([] { return Ball().m_OnFever; }, 2));
    EXPECT_GE(Ball().scoreInRow, rings::kGroupRings * (kLevel + 1));
    Do("wait 1.5");
    for (int ring = 0; ring < rings::kGroupRings; ++ring) EXPECT_FALSE(Tower().Ring(ring)->IsActive());
}

// The ball comes down on the seam of two of the triggers over the top ring's floor. Once the group has broken
// it is asked again, as by a cracked ring that broke along with it.
TEST_F(SpecialRings, AGroupBreaksOnceUnderABallInFeverOrABoostAndOnlyThen) {
    const struct {
        const char* power;
        void (*give)(mc&);
        int breaks;
    } cases[] = {
        {"combo fever", [](mc& ball) { ball.StartFever(); }, 1},
        {"boost", [](mc& ball) { ball.SetInBoostVisuals(FeverTypes::Gold); }, 1},
        {"none", [](mc&) {}, 0},
    };
    for (const auto& [power, give, breaks] : cases) {
        Configure("{}");
        Over(rings::Group, "bbbb==================..");
        Step(2);
        give(Ball());
        // A break raises the combo by a ring's worth for each ring of the group, all at once.
        int raises = 0, combo = Ball().scoreInRow;
        // Compares the combo with the frame before, so only a jump of a whole group's worth
        // counts; passing one ring adds too little. The last combo is kept outside the lambda,
        // which lets the second call carry on where the first ended.
        const auto countRaises = [&](float seconds) {
            for (int frame = 0; frame < drive::FramesIn(seconds); ++frame, Step()) {
                raises += Ball().scoreInRow - combo >= rings::kGroupRings * (kLevel + 1);
                combo = Ball().scoreInRow;
            }
        };
        countRaises(2);
        // Asks again only after a break. Without one, the call could itself break the group and
        // spoil the case with no power. The total must stay at one.
        if (raises > 0) scenes::Find<GroupBreakTrigger>()->DoReaction();
        countRaises(1);
        EXPECT_EQ(raises, breaks) << power;
        for (int ring = 0; ring < rings::kGroupRings; ++ring)
            EXPECT_EQ(Tower().Ring(ring)->IsActive(), breaks == 0) << power << " " << ring;
    }
}

TEST_F(SpecialRings, WhatMovesByItselfDoesNotDrift) {
    Stack(kLevel, {rings::Plain("Floor", PlatformType::Easy, kSolid), rings::Pool("InOut").platforms[0],
                   rings::Pool("Flipping").platforms[0]});
    // Lets many cycles pass first, so that small errors in each would have added up to more than
    // the 0.002 allowed below.
    Do("wait 30");
    const auto& slider = *Tower().Ring(1)->Get<PlatformSwitchReaction>();
    const auto lengthIs = [](Ref<Object> arm, float length) {
        return std::abs(arm->LocalScale().x - length) < 0.002f;
    };
    // Both arms must be at their ends in the same frame, one short and the other long, which also
    // shows that they have not slipped against each other.
    EXPECT_TRUE(driver->RunUntil(
        [&] { return lengthIs(slider.reactivePart[0], 0.4f) && lengthIs(slider.reactivePartReversed[0], 1); },
        4));
    const Ref<Object> axe = Tower().Ring(2)->Find("Hinge/Axe");
    // The axe must come to rest upright, then level, then upside down. Checking that no tween runs
    // keeps a swing through the right angle from counting as a rest.
    for (const float up : {1.f, 0.f, -1.f})
        EXPECT_TRUE(driver->RunUntil(
            [&] { return !tween::IsTweening(axe) && std::abs(axe->Up().y - up) < 0.002f; }, 7));
}

} // namespace
