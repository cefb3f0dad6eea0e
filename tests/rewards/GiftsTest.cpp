/*
 * Opens the key chest panel and the daily reward on gallery pages, without playing a level. The
 * tests tap through a page as a player would, or call Init on the panel again to try key and prize
 * counts that the page does not offer.
 */
#include "support/GameTest.h"

#include "gallery/Pages.h"
#include "rewards/daily/DailyRewardManager.h"
#include "rewards/keychest/ChestPanelView.h"

namespace {

class GiftsTest : public GameTest {
protected:
    // Starts a driver directly on the named page. It has to run before a test uses the panel's
    // Instance.
    void Open(std::string page) {
        driver.emplace(Options{}, Opening{std::move(page), gallery::RegisterPages});
        Do("wait 0.5");
    }
};

TEST_F(GiftsTest, KeysOpenTilesAndOneVideoAddsThree) {
    Open("Key chests");
    // Two keys open two tiles, then a video adds three: 2 + 3 gives the five chests won, and no
    // second video is offered.
    Do("tap Tile0; tap Tile1; expect no button Tile2; tap MoreKeys; wait 3.5; tap Tile2; tap Tile3; tap "
       "Tile4");
    Do("expect no button MoreKeys; tap Close; until text \"Won 5 chests\" 2");
}

TEST_F(GiftsTest, ATapWithNoChestLeftSpendsNoKey) {
    Open("Key chests");
    const auto panel = Zorvik::Chest::ChestPanelView::Instance;
    // Three keys but a single prize. The first tap spends a key and the second finds nothing to
    // win, so two keys remain.
    panel->Init(3, {}, {{std::make_shared<Zorvik::Chest::ChestCurrency>()}}, nullptr);
    Do("tap Tile0; tap Tile1");
    EXPECT_EQ(panel->keyContainer->ChildCount(), 2);
    Do("tap Close; until text \"Won 1 chests\" 2");
}

TEST_F(GiftsTest, ThePanelCanBeLeftWithoutKeysAndWithMoreKeysThanTiles) {
    Open("Key chests");
    const auto panel = Zorvik::Chest::ChestPanelView::Instance;
    const int tiles = int(panel->chestItemViews.size());
    // One prize more than there are tiles, so that prizes never run out before the tiles do.
    const std::vector<Zorvik::Chest::Chest> prizes(tiles + 1,
                                                   {std::make_shared<Zorvik::Chest::ChestCurrency>()});
    panel->Init(0, {}, prizes, nullptr);
    Do("wait 0.5; expect button Close");

    panel->Init(tiles + 1, {}, prizes, nullptr);
    // Close stays away as long as a tile can still be opened. After the last one a key is left
    // over, yet the panel must let the player go.
    for (int i = 0; i < tiles; ++i) Do(fmt::format("expect no button Close; tap Tile{}", i));
    Do("wait 0.5; expect no button MoreKeys; expect button Close");
}

TEST_F(GiftsTest, TheDailyCycleMovesOnWrapsAndOffersAVideoOnlyForAmounts) {
    Open("Daily reward");
    Do("expect text \"COLLECT X3\"; tap CollectVideo; until text \"Day 1, tripled\" 4; tap Again; wait 0.5; "
       "tap Collect; tap Again; wait 0.5");
    // The third reward offers no video. Index 7 lies past the end of the cycle and wraps to 0.
    Do("expect no button CollectVideo; set zorvik:dailyReward:index 7");
    EXPECT_EQ(daily::DailyRewardManager::NextRewardIndex(), 0);
    // The reward date is kept in whole seconds, so the launch time is rounded down before
    // comparing.
    EXPECT_EQ(daily::DailyRewardManager::LastRewardDate(),
              std::chrono::floor<std::chrono::seconds>(*daily::DailyRewardManager::LastLaunchDate));
}

} // namespace
