/*
 * Checks what follows a win: the leaderboard climb, its recycled rows and the league promotion
 * chest. Win replays the climb with a chosen score, and Rows reads the result back from the texts
 * on screen, so ranks and scores are judged as the player sees them. Other tests make sure that
 * the leaderboard lets unrelated animations finish and that a promotion is paid once, even across
 * a relaunch.
 */
#include "support/GameTest.h"

#include "framework/services/CurrencyManager.h"
#include "framework/services/RewardedCoins.h"
#include "gameplay/ball/mc.h"
#include "rewards/leaderboard/DynamicLeaderboardController.h"
#include "rewards/leaderboard/DynamicLeaderboardScreen.h"
#include "rewards/leagues/LeaguesManager.h"
#include "rewards/letters/LatterCollectionBannerUI.h"
#include "rewards/skins/SkinManager.h"
#include "ui/screens/WinCoinView.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace {

using Controller = DynamicLeaderboardController;

class Leaderboard : public GameTest {
protected:
    // Needs a level to be loaded, as both the board and the ball are used at once. With a score of
    // 0 the climb begun by the win itself is the one under test.
    void Win(int score) {
        Controller& board = *Controller::Instance();
        // Kept before the win, which already moves the rank.
        const int rank = board.GetCurrentRank();
        mc::Instance()->Win(true, false);
        if (score == 0) return;
        // The ball has scored nothing yet, so that climb is taken back and shown again.
        board.SetCurrentRank(rank);
        board.ShowDynamicLeaderboard(score);
        board.Play();
    }

    /// The rank and the score of each row that shows, from the top.
    static std::vector<std::pair<int, int>> Rows() {
        const DynamicLeaderboardScreen& screen = *Controller::Instance()->GetLeaderboardScreen();
        // A copy, so adding the player's row, which the screen holds apart from the others, leaves
        // the screen's own list alone.
        auto rows = screen.items;
        rows.push_back(screen.playerListItem);
        const Rect window = screen.content->Parent()->WorldRect();
        // Rows scrolled out of the visible window still exist and would spoil the order, so they
        // are dropped by position.
        std::erase_if(rows, [&](auto row) { return !window.Contains(Vec2(row->object.Position())); });
        // Greater y is higher up, so the negated value puts the top row first.
        std::ranges::sort(rows, {}, [](auto row) { return -row->object.Position().y; });
        std::vector<std::pair<int, int>> shown;
        // The rank text has one character before its number, which is cut off for stoi.
        for (const auto row : rows)
            shown.emplace_back(std::stoi(row->rankText->text.substr(1)), std::stoi(row->scoreText->text));
        return shown;
    }

    static int LockedVideoSkins() {
        return int(SkinManager::Instance()->GetLockedSkinDataByType(ESkinType::RV).size());
    }
};

TEST_F(Leaderboard, RowsReadInOrderRoundThePlayerAndContinueAlwaysComes) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each case is a rank, a total so far and a score. The second climbs with no score, and the
    // third would pass the largest int by 495, so its total has to stop at that limit.
    const std::array<int, 3> cases[] = {
        {15000, 0, 500}, {15000, 0, 0}, {900, kMost - 5, 500}, {30, 100, 500}};
    for (const auto& [rank, total, score] : cases) {
        SCOPED_TRACE(fmt::format("rank {}, total {}, score {}", rank, total, score));
        Configure("{}");
        Do(fmt::format("set {} {}; set {} {}", Controller::CurrentRankKey.name, rank,
                       Controller::CurrentScoreKey.name, total));
        EnterLevel(0);
        Win(score);
        Do("until button Continue 5; wait 0.5");

        const auto rows = Rows();
        // Stops here on a wrong count, because the loop below relies on there being rows to
        // compare.
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_THAT(rows, testing::Contains(std::pair{std::max(Controller::CurrentRankKey.Get(), 1),
                                                      SaturatingAdd(total, score)}));
        // Ranks must rise by exactly one and scores may not grow downwards. An overflowed total
        // would show up as a negative score.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].first, rows[i - 1].first + 1);
            EXPECT_LE(rows[i].second, rows[i - 1].second);
            EXPECT_GE(rows[i].second, 0);
        }
    }
    Do("relaunch; until phase MAIN_MENU; wait 0.1");
    EXPECT_EQ(Controller::CurrentRankKey.Get(), 1500);
}

TEST_F(Leaderboard, StopsTheTowersTweensAndLeavesNothingElseHalfWay) {
    EnterLevel(0);
    Do("wait 1");
    const Object& banner = scenes::Find<LatterCollectionBannerUI>()->object;
    // Remembered before the banner is shown, as the place it must return to.
    const float hiddenY = banner.LocalPosition().y;
    banner.Get<LatterCollectionBannerUI>()->ShowNotificationBanner("WORD", 1);
    scenes::Find<BriveltonRewardedInterstitialCallbacks>()->AddSoftCurrency(7);
    NavBarManager::Instance()->HideNavBar();
    // Lasts far longer than the test, so it can be inactive after the win only if it was stopped.
    const Tween inTower = tween::DelayedCall(mc::Instance(), 60, [] {});
    // Just enough to get the banner, the coins and the bar moving before the win comes.
    Step(3);

    Win(10);
    EXPECT_FALSE(inTower.IsActive());
    // Time for the three to finish: all 7 coins paid, the banner back in hiding and the bar gone.
    Do("wait 8");
    EXPECT_EQ(CurrencyManager::GetCurrency(), CurrencyManager::kStartingBalance + 7);
    EXPECT_NEAR(banner.LocalPosition().y, hiddenY, 0.1f);
    EXPECT_FALSE(NavBarManager::Instance()->navBarCanvas->object.IsActiveSelf());
}

TEST_F(Leaderboard, TheRecyclingListKeepsItsRowsInOrderAsItScrolls) {
    EnterLevel(0);
    auto& list = CreateObject("List").Add<DynamicLeaderboardContentView>();
    list.itemTemplate = {"Row", [](Object& row) {
                             row.SetSize({100, 50});
                             auto& view = row.Add<LeaderboardListItemView>();
                             // One text serves all three fields, since this test looks only at
                             // ranks and positions.
                             view.rankText = view.playerText = view.scoreText =
                                 row.AddChild("Text").Add<Text>();
                             view.flagImage = view.backgroundImage = row.Add<Image>();
                         }};
    list.Initialize([](int position) { return LeaderboardListItemModel{.rank = position}; }, 100);
    // From place 100 up 20 places, which ends at rank 80 within the 1.2 seconds waited below.
    const Promise moved = list.MoveUpPlaces(20, 1, {});
    Do("wait 1.2");
    EXPECT_TRUE(moved.IsResolved());
    for (const auto row : list.object.GetAllInChildren<LeaderboardListItemView>()) {
        // Rows are 50 high with rank 80 at y 75, so rank 81 sits at 25 and rank 87 at -275. Ranks
        // beyond 87 would mean that rows passed on the way were not reused.
        EXPECT_NEAR(row->object.Position().y, 75 - 50 * (row->rank - 80), 0.1);
        EXPECT_THAT(row->rank, testing::AllOf(testing::Ge(80), testing::Le(87)));
    }
}

TEST_F(Leaderboard, OnePromotionPaysOneChestEvenIfItIsNeverOpened) {
    const char* kQuick = R"({"WyxLeagueConfig": {"Enabled": true, "TestProgress": true}})";
    Configure(kQuick);
    Do("set Zorvik_Leagues_CurrentLeague -3");
    EnterLevel(0);
    const int locked = LockedVideoSkins();
    Win(10);
    // The claim button is left untapped, yet after the relaunch one more video skin must be
    // unlocked.
    Do("until button Claim; relaunch; until phase MAIN_MENU; wait 0.1");
    EXPECT_EQ(LeaguesManager::CurrentLeagueKey.Get(), 1);
    EXPECT_EQ(LockedVideoSkins(), locked - 1);

    // With no video skin left to win, the next chest has to pay coins instead.
    for (const SkinPtr& skin : SkinManager::Instance()->GetLockedSkinDataByType(ESkinType::RV))
        skin->Unlock();
    const int before = CurrencyManager::GetCurrency();
    Win(10);
    Do("until button Claim; tap Claim; until text \"RANK UP!\" 8");
    LeaguesManager::Instance->CloseLeagueInfoPanel();
    Do("wait 1; expect no button Claim; relaunch; until phase MAIN_MENU");
    // Claiming and then relaunching pays the 150 coins once, on top of those for the level.
    EXPECT_EQ(CurrencyManager::GetCurrency(), before + 150 + WinCoinView::kLevelCoins);
}

} // namespace
