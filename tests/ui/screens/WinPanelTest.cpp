/*
 * Plays level 4 to a win under a chosen seed and checks the ball offer on the win panel. Since the
 * offer depends on a roll, the tests try seeds until one shows it, then either take the ball or
 * decline it. Whether the skin is unlocked afterwards tells the two apart.
 */
#include "support/GameTest.h"

#include "engine/anim/Animator.h"
#include "rewards/skins/SkinManager.h"
#include "ui/screens/WinButtons.h"
#include "ui/screens/WinPanelView.h"

namespace {

class WinPanelTest : public GameTest {
protected:
    /// Wins level 4 and waits on the win panel; true when the roll put the ball offer on it.
    bool WinAndRoll(int seed) {
        Configure("{}", seed);
        Do("set currentLevel 3; set currentMaxLevel 3; set WAS_SKINSHOP_VISITED 1; until phase MAIN_MENU 5");
        Do("steer win; until phase SUCCESS 100; steer off; until button Continue 20; tap Continue");
        Do("until button Skip 20");
        return Offer().object.IsActive();
    }

    // Goes through the current panel at each call, so a test never keeps a button from an earlier
    // win.
    static WinBallButton& Offer() {
        return *WinPanelView::Instance()->m_WinButtons.at(0)->object.Get<WinBallButton>();
    }
};

TEST_F(WinPanelTest, AFewWinsOfferABallForAVideoBesideANudgingSkip) {
    std::vector<int> offered;
    for (int seed = 1; seed <= 8; ++seed)
        if (WinAndRoll(seed)) offered.push_back(seed);
    // A range and not a number, as the offer is a matter of chance: 2 to 5 of the eight seeds.
    EXPECT_THAT(offered.size(), testing::AllOf(testing::Ge(2u), testing::Le(5u)));
    ASSERT_FALSE(offered.empty());

    // The loop ended on seed 8, so a seed with an offer is played again.
    ASSERT_TRUE(WinAndRoll(offered.front()));
    const Ref<Animator> nudge = WinPanelView::Instance()->m_SkipButton->Get<Animator>();
    EXPECT_TRUE(nudge->IsEnabled());
    EXPECT_EQ(nudge->Current()->name, "Nudge");
    const int skin = Offer().OfferedSkin();
    ASSERT_GE(skin, 0);
    EXPECT_FALSE(SkinManager::Instance()->IsUnloked(skin));
    Do("tap NewBall; wait 3.5; expect no button NewBall");
    EXPECT_TRUE(SkinManager::Instance()->IsUnloked(skin));
    EXPECT_EQ(prefs::GetInt(fmt::format("Skin{}Unlocked", skin), 0), 1);
}

TEST_F(WinPanelTest, TheWayPastTheOfferShowsAfterAMomentAndTakesTheOfferAway) {
    int seed = 1;
    while (!WinAndRoll(seed)) ASSERT_LT(++seed, 12);
    const Ref<CanvasGroup> noThanks = Offer().object.Find("NoThanks")->Get<CanvasGroup>();
    EXPECT_EQ(noThanks->alpha, 0);
    Do("wait 0.9");
    EXPECT_EQ(noThanks->alpha, 1);
    const int skin = Offer().OfferedSkin();
    Do("tap NoThanks; expect no button NewBall; expect button Skip");
    EXPECT_FALSE(SkinManager::Instance()->IsUnloked(skin));
}

} // namespace
