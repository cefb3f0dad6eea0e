/*
 * Drives the whole game through its skin shop, chests, videos and challenges, then checks coins,
 * prefs, journal entries and the models in the scene. Do sends commands to the driver and throws
 * on the first that fails, while the managers and scene objects are read directly in between.
 * Prefs that a launch should find are set before EnterLevel, and a relaunch keeps the saved data,
 * whereas Configure starts on empty data. Loops over several cases call Configure first, so that
 * coins and skins of one round can't count in the next.
 */
#include "support/GameTest.h"

#include "framework/services/CurrencyManager.h"
#include "gameplay/ball/mc.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapPlayerAvatar.h"
#include "rewards/shop/CasualUIManager.h"
#include "rewards/shop/Skin.h"
#include "rewards/shop/SkinBuyButtons.h"
#include "rewards/skins/ChallengeManager.h"
#include "rewards/skins/SkinManager.h"

namespace {

using CurrencyManager::GetCurrency;
using enum ESkinType;

class Skins : public GameTest {
protected:
    // The coins are set before the level is entered, so the shop opens with that balance in place.
    void OpenShop(int coins) {
        Do(fmt::format("set currency {}", coins));
        EnterLevel(1);
        Reopen();
    }
    // Waits for each button before it goes on, so it also works right after a relaunch, and the
    // caller may tap BuySkin at once.
    void Reopen() { Do("until button SkinsTab; tap SkinsTab; until button BuySkin; wait 0.3"); }
    void Relaunch() { Do("relaunch; until phase MAIN_MENU; wait 0.5"); }
    /// Wins the fifth level at once, and waits for its chest.
    void WinToChest() {
        // Without this the shop would introduce itself on this level, as
        // TheShopIntroducesItselfOnce shows, and come in the way of the win.
        Do("set WAS_SKINSHOP_VISITED 1");
        // The index counts from zero, so 4 is the fifth level.
        EnterLevel(4);
        Do("key D; until button Continue; tap Continue; until button WatchForChest 30");
    }
    static SkinManager& Manager() { return *SkinManager::Instance(); }
    static int Owned(ESkinType type) {
        // Counts by subtraction: 9 skins of a type with 7 still locked give 2. The skin that is
        // owned from the start counts too, so one purchase with coins makes 2.
        return int(Manager().GetSkinDataByType(type).size() - Manager().GetLockedSkinDataByType(type).size());
    }
    static std::string WornOnMap() {
        // Dereferences whatever it finds, so the map's avatar must be in the scene and already
        // wear a model.
        return scenes::Find<SagaMapPlayerAvatar>()->ballParent->GetInChildren<SkinVisual>()->object.name;
    }

    /// Every model of a skin that the game has built, whatever shows it, keeps each colour that the skin is
    /// authored with, and only its parts meant to take the game's colour wear the ball's material: the map's
    /// on the map, and elsewhere the one that play gives the ball.
    static void ExpectEveryModelLooksAsAuthored(int atLeast) {
        const Ref<Object> map = scenes::Find<SagaMapPlayerAvatar>()->ballParent;
        const MaterialPtr mapBall = scenes::Find<SagaMapPlayerAvatar>()->ballMat;
        const MaterialPtr playBall = mc::Instance()->GetMCMaterial();
        int models = 0;
        for (const Ref<SkinVisual> visual : scenes::FindAll<SkinVisual>()) {
            const std::string& name = visual->object.name;
            const bool isOnMap = visual->object.Parent() == map;
            // A set, so neither the order nor the number of vertices matters: 200 vertices of one
            // colour add one entry.
            std::set<std::string> own;
            for (const Ref<MeshRenderer> part : visual->object.GetAllInChildren<MeshRenderer>()) {
                // Parts in m_Visuals are judged by their material alone and stay out of the set,
                // just as AuthoredColours leaves out the paint "game". Counting them on one side
                // only would make the two sets differ.
                if (std::ranges::find(visual->m_Visuals, part) != visual->m_Visuals.end()) {
                    EXPECT_TRUE(part->material == (isOnMap ? mapBall : playBall))
                        << name << " " << part->object.name;
                    continue;
                }
                EXPECT_FALSE(part->material == (isOnMap ? mapBall : playBall))
                    << name << " " << part->object.name;
                for (const Vertex& vertex : part->mesh->vertices) own.insert(Hex(vertex.color));
            }
            // Equality catches both a colour that got lost and one that strayed in.
            EXPECT_EQ(own, AuthoredColours(name)) << name << (isOnMap ? " on the map" : "");
            ++models;
        }
        // Keeps the test from passing on nothing, since the loop checks no model if none is found.
        EXPECT_GE(models, atLeast);
    }

private:
    // Rounds rather than truncates, so that a byte stored as a float comes back as the same byte:
    // 0.5 gives 127.5, which becomes 128, or 80 in hex. Alpha is left out, and channels are
    // expected to lie between 0 and 1.
    static std::string Hex(Color color) {
        const auto byte = [](float channel) { return int(std::lround(channel * 255)); };
        return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    }
    static std::set<std::string> AuthoredColours(const std::string& name) {
        for (const Data& skin : Data::Load("skins.json").Items()) {
            if (skin["name"].As<std::string>() != name) continue;
            std::set<std::string> colours;
            for (const Data& part : skin["parts"].Items()) {
                // A part without a colour of its own takes the skin's: a red skin with one green
                // part and one unpainted part gives green and red.
                const Data paint = (part.Has("color") ? part : skin)["color"];
                if (paint.As<std::string>() != "game") colours.insert(Hex(paint.As<Color>()));
            }
            return colours;
        }
        // Reports the unknown name as a failure and lets the test run on with an empty set.
        ADD_FAILURE() << "no skin is named " << name;
        return {};
    }
};

TEST_F(Skins, EveryPageIsFullAndTheMigrationUnlocksOnlyWhatWasEarned) {
    // The selection names an ID that the game is expected to reject, falling back to 0 in the
    // check at the end.
    Do("set challengeDone3 1; set challengeDone11 1; set SkinSelected 999");
    EnterLevel(1);
    for (const ESkinType type : {CURRENCY, CURRENCY_NEW, RV, ACHIEVEMENT, TROPHYROAD})
        EXPECT_GE(Manager().GetSkinDataByType(type).size(), 9u);
    for (const SkinPtr& skin : Manager().m_SkinDatas) {
        const bool isEarned = skin == Manager().GetSkinDataByAchievementID(3) ||
                              skin == Manager().GetSkinDataByAchievementID(11);
        // The skin with ID 0 is owned from the start; beside it only the skins of challenges 3 and
        // 11, set as done above, may be open.
        EXPECT_EQ(skin->m_IsUnlocked, skin->m_ID == 0 || isEarned) << skin->m_SkinName;
        // Fails if two skins share an ID, because the lookup can return only one of them.
        EXPECT_EQ(Manager().GetSkinDataByID(skin->m_ID), skin);
    }
    Do("expect pref SkinSelected 0; expect pref hasUnlockedNewSkin 1");
}

TEST_F(Skins, EverySkinKeepsItsOwnColoursWhereverItIsShown) {
    // A box of its own colour under a ribbon of another.
    Do("set Skin43Unlocked 1; set SkinSelected 43");
    OpenShop(0);
    // Every page is opened before the count, which expects a picture of each skin and not just
    // those of the first page.
    Do("tap RarePage; tap VideosPage; tap FeatsPage; tap ChestsPage; wait 0.3");
    EXPECT_EQ(WornOnMap(), "Gift");
    // The ball, the map's, the shop's preview and a picture of every skin.
    ExpectEveryModelLooksAsAuthored(3 + int(Manager().m_SkinDatas.size()));
}

TEST_F(Skins, ABoughtSkinIsWornByTheBallAndTheAvatarAlsoAfterARelaunch) {
    OpenShop(320);
    // Each purchase gets six seconds to play out before the next tap.
    Do("tap BuySkin; wait 6; tap RarePage; wait 0.3; tap BuySkin; wait 6; tap BuySkin; wait 6");
    EXPECT_EQ(GetCurrency(), 20) << "the third purchase is beyond the player's means";
    // The skin owned from the start and the two bought ones make 3. The two purchases took 300 of
    // the 320 coins.
    EXPECT_EQ(Owned(CURRENCY) + Owned(CURRENCY_NEW), 3);
    // Kept as a copy, so that the comparisons after the relaunch don't lean on objects from before
    // it.
    const std::string name = Manager().GetSkinData()->m_SkinName;
    EXPECT_EQ(Manager().GetSkinData()->m_SkinType, CURRENCY_NEW);

    Relaunch();
    EXPECT_EQ(mc::Instance()->object.GetInChildren<SkinVisual>()->object.name, name);
    EXPECT_EQ(WornOnMap(), name);
}

TEST_F(Skins, APurchaseIsWholeWhereverTheGameIsClosed) {
    // Cuts the purchase off at four moments, the first with no wait after the tap. Each time both
    // halves must hold: the 150 coins are gone, and one skin has joined the one owned from the
    // start.
    for (const float seconds : {0.f, 2.f, 3.6f, 4.f}) {
        Configure("{}");
        OpenShop(150);
        Do(fmt::format("tap BuySkin; wait {}", seconds));
        Relaunch();
        EXPECT_EQ(GetCurrency(), 0);
        EXPECT_EQ(Owned(CURRENCY), 2) << seconds;
    }
}

TEST_F(Skins, TheLastSkinOfAPageIsChargedOnce) {
    OpenShop(1000);
    // Leaves Dice as the only locked skin of its page, so the purchase can give nothing else.
    for (const SkinPtr& skin : Manager().GetLockedSkinDataByType(CURRENCY))
        if (skin->m_SkinName != "Dice") skin->Unlock();
    // A tap on a locked cell brings the button back while the unlock still plays.
    Do("tap BuySkin; tap Dice");
    // Sent past Do, with the answer ignored: this tap may find no button, and Do would throw if it
    // failed.
    driver->Execute("tap BuySkin");
    Do("wait 2; expect no button BuySkin");
    // 1000 less one price of 150; a second charge would leave 700.
    EXPECT_EQ(GetCurrency(), 850);
    EXPECT_EQ(Manager().GetSkinData()->m_SkinName, "Dice");
}

TEST_F(Skins, AShopLeftByTheMapTabReportsTheSkinThatItChose) {
    OpenShop(150);
    Do("tap BuySkin; wait 6");
    const std::string name = Manager().GetSkinData()->m_SkinName;
    Do("tap MapTab; until no scene Gameplay 5");
    // Asserted, because the next line reads entry 0. A size of one also rules out that buying the
    // skin and leaving the shop each report it.
    ASSERT_EQ(Journal("SkinEquipped").size(), 1u);
    EXPECT_EQ(Journal("SkinEquipped")[0]["SkinName"].As<std::string>(), name);
    Do(fmt::format(R"(expect pref currenSkin "{}"; expect pref skinAutoEquiped "False")", name));
}

/// What shows of an object of the canvas: its rectangle, cut by the masks above it.
Rect Shown(const Object& object) {
    // Narrows the full rectangle step by step: an object from y 0 to 100 under a mask from 40 to
    // 200 shows from 40 to 100.
    Rect rect = object.WorldRect();
    // Begins at the parent, so a mask on the object itself doesn't cut it.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent())
        if (above->TryGet<Mask>()) rect = rect.Intersection(above->WorldRect());
    return rect;
}

// Lets the inner rectangle stick out by up to half a unit on each side, which absorbs rounding:
// against an edge at 100, 100.4 still fits and 100.6 doesn't.
bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

TEST_F(Skins, APageHoldsAsManySkinsAsItHasAndNoCellLeavesIt) {
    Do("wait 0.1");
    const SkinPtr dice = *resources::Load<SkinPtr>("Skins/Dice");
    // Provided before the shop opens, so that they are counted with the page's own: 9 skins and
    // these 4 make the 13 asserted below.
    for (int i = 0; i < 4; ++i)
        resources::Provide<SkinPtr>(fmt::format("Skins/More {}", i), [=] {
            // Copied as the derived type, since a copy through the base would lose the price data.
            // The cast to a reference throws if Dice is of another type.
            auto more = std::make_shared<CurrencySkinData>(dynamic_cast<const CurrencySkinData&>(*dice));
            // Its own ID and name keep each copy apart from Dice and from the other copies.
            more->m_ID = 100 + i;
            more->m_SkinName = fmt::format("More {}", i);
            return SkinPtr(more);
        });
    OpenShop(0);
    ASSERT_EQ(Manager().GetSkinDataByType(CURRENCY).size(), 13u);

    const SkinShopView& shop = *scenes::Find<SkinShopView>();
    // Pages and tab buttons are matched by index; at() throws if a page has no button.
    for (int tab = 0; tab < std::ssize(shop.pages); ++tab) {
        Do("tap " + shop.tabButtons.at(tab)->object.name + "; wait 0.3");
        const Ref<Object> page = shop.pages[tab];
        const Rect sheet = page->Parent()->WorldRect();
        // Empty on a page that doesn't scroll; its cells must then be in full view without any
        // movement.
        const auto scroll = page->TryGet<ScrollView>();
        for (const Ref<Skin> cell : page->GetInChildren<SkinParent>()->m_Skins) {
            bool isSeenWhole = false;
            // Five stops, a quarter of the way apart, from one end of the page to the other.
            for (const float y : {1.f, 0.75f, 0.5f, 0.25f, 0.f}) {
                if (scroll) scroll->SetNormalizedPosition({0, y});
                // Frames must pass before the rectangles are read, so that the layout can follow
                // the new position.
                Step(2);
                EXPECT_TRUE(Holds(sheet, Shown(cell->object))) << cell->CurrentSkinData->m_SkinName;
                // A cell is whole when no mask has cut it. One stop is enough for that, while the
                // bounds must hold at every stop.
                isSeenWhole |= Shown(cell->object) == cell->object.WorldRect();
            }
            EXPECT_TRUE(isSeenWhole) << cell->CurrentSkinData->m_SkinName << " can't be brought into view";
        }
    }
}

// The expected prices fit 100 times one plus half the purchases, with the half rounded to even: 1
// purchase gives 0.5, rounded to 0, hence 100; 3 give 1.5, rounded to 2, hence 300; 4 give 2,
// hence 300 again. A negative count costs the base price, and a huge one stops at INT_MAX instead
// of overflowing.
TEST(SkinPrice, RisesWithTiesToEvenAndSaturates) {
    for (const auto& [purchases, price] :
         {std::pair{-5, 100}, {1, 100}, {2, 200}, {3, 300}, {4, 300}, {INT_MAX, INT_MAX}})
        EXPECT_EQ((CurrencyData{100, 0.5f}.PriceAfter(purchases)), price);
}

TEST_F(Skins, VideosUnlockASkinAndTheirCooldownSurvivesARelaunch) {
    // The stored time can't be read as a date, and the first video must be on offer all the same.
    Do(R"(set Zorvik_ClickedRVTimer "no date")");
    OpenShop(0);
    // This first video is closed early, so it must not start the cooldown: the button is tapped
    // again right after.
    Do("tap VideosPage; wait 0.3; tap WatchForSkin; until button CloseAd; tap CloseAd; wait 1");
    Do("tap WatchForSkin; wait 4");
    Relaunch();
    Reopen();
    Do(R"(tap VideosPage; until text "01:" 2; expect no button WatchForSkin)");
    // The limit of 125 seconds leaves time for the cooldown to run out before each video.
    for (int video = 0; video < 4; ++video)
        Do("until button WatchForSkin 125; wait 0.3; tap WatchForSkin; wait 10");
    EXPECT_GE(Owned(RV), 1);
    // One video before the relaunch and four after it; the one closed early leaves no entry.
    EXPECT_EQ(Journal("RVSkin").size(), 5u);
}

TEST_F(Skins, AVideoThatUnlocksNothingLeavesTheWornSkinFramed) {
    OpenShop(0);
    // With two videos needed for every skin of the page, the single one below can't unlock any,
    // whichever skin it counts for.
    for (const SkinPtr& skin : Manager().GetSkinDataByType(RV))
        dynamic_cast<RVSkinData&>(*skin).m_RVUnlockCount = 2;
    Do("tap VideosPage; wait 0.3; tap WatchForSkin; wait 9; tap CoinsPage");
    EXPECT_EQ(Owned(RV), 0);
    EXPECT_TRUE(Manager().CurrentSelectedSkin->shopSelection->IsActiveSelf());
}

TEST_F(Skins, AChallengeIsAnnouncedAndItsSkinCanBeChosen) {
    // Nine is set so that the one win below completes the challenge.
    Do("set challengeCounter0 9; set didSagaMapIntro 2");
    EnterLevel(1);
    // The news waits until the screens after the win have gone; the skin is the player's once it is
    // announced.
    Do(R"(key D; until button Continue; expect no text "New skin"; tap Continue; until text "New skin" 20)");
    Do("expect pref Skin12Unlocked 1; expect pref hasUnlockedNewSkin 1; wait 5; tap Play");
    Do("until phase MAIN_MENU; wait 1");
    Reopen();
    // Bomb is still locked, so a tap on it shows its condition; Atom is the skin just unlocked,
    // and a tap selects its ID, 12.
    Do(R"(tap FeatsPage; wait 0.3; tap Bomb; expect text "Win 30 levels"; tap Atom; expect pref SkinSelected 12)");
}

TEST_F(Skins, TheShopIntroducesItselfOnce) {
    EnterLevel(4);
    // The shop has to come up by itself here, without a tap on SkinsTab.
    Do("until button BuySkin 1; tap Close");
    Relaunch();
    Do("expect no button BuySkin");
}

TEST_F(Skins, TheFifthLevelsChestPaysCoinsOrASkinOrDouble) {
    WinToChest();
    // Read after the win, so the difference holds the chest's coins without the level's own.
    int before = GetCurrency();
    Do("tap NoThanks; until button Play 10");
    EXPECT_THAT(GetCurrency() - before, testing::AllOf(testing::Ge(60), testing::Le(120)));

    Configure("{}");
    WinToChest();
    Do("tap WatchForChest; until button Equip 10");
    ExpectEveryModelLooksAsAuthored(3); // with the one that the chest gave
    Do("tap Equip; until button Play 10");
    EXPECT_NE(WornOnMap(), "Ball");

    // Closed before the coins are shown.
    Configure("{}");
    WinToChest();
    // With no chest skin left to give, the video pays double instead: 60 to 120 coins become 120
    // to 240.
    for (const SkinPtr& skin : Manager().GetLockedSkinDataByType(TROPHYROAD)) skin->Unlock();
    before = GetCurrency();
    Do("tap WatchForChest; until event RVTrophyRoad 10; relaunch; wait 0.1");
    EXPECT_THAT(GetCurrency() - before, testing::AllOf(testing::Ge(120), testing::Le(240)));
}

TEST_F(Skins, TheFifthLevelsChestIsPaidIfTheGameClosesBeforeItIsTaken) {
    // Closes the game at the win, at the chest's offer, and one second into its video. The last
    // must still pay the single amount and no skin, as the video wasn't watched to its end.
    for (const char* moment : {"until phase SUCCESS", "until button WatchForChest 30",
                               "until button WatchForChest 30; tap WatchForChest; wait 1"}) {
        SCOPED_TRACE(moment);
        Configure("{}");
        Do("set WAS_SKINSHOP_VISITED 1");
        EnterLevel(4);
        // Read before the win, unlike in the test above, so the level's 50 are part of the
        // difference.
        const int before = GetCurrency();
        Do(fmt::format("key D; until button Continue; tap Continue; {}; relaunch; wait 0.1", moment));
        // The level's 50, and the chest's coins.
        EXPECT_THAT(GetCurrency() - before, testing::AllOf(testing::Ge(110), testing::Le(170)));
        Do("expect pref hasUnlockedNewSkin 0; expect no pref coinsOwed");
    }
}

TEST_F(Skins, AChestOfTheMapIsOfferedAgainUntilItHasPaid) {
    Configure(R"({"WyxChestRoadImprovementsConfig": {"Enabled": true}})");
    Do("set didSagaMapIntro 2; set WAS_SKINSHOP_VISITED 1");
    EnterLevel(3);
    Do("key D; until button Continue; tap Continue; until button WatchForChest 40; relaunch");
    // The relaunch came before the chest was taken, so nothing is recorded yet and the offer must
    // return.
    Do("expect no pref currentMaxOpennedChest; until button WatchForChest 10; tap NoThanks");
    Do("expect pref currentMaxOpennedChest 4; until button Play 10");
    bool isShownOpen = false;
    // One match among all the platforms is enough, and a later one can't undo it.
    for (const auto platform : scenes::FindAll<SagaMapLevelObject>())
        isShownOpen |= platform->levelObjectNumber == 4 && platform->chestOpenned->IsActive();
    EXPECT_TRUE(isShownOpen);
    // The wait gives a wrongly repeated offer time to appear.
    Do("relaunch; wait 3; expect no button WatchForChest");
}

TEST_F(Skins, AChestOfTheMapLeadsToItsScreenAndBack) {
    // Both ways out of the chest are tried: taking the coins, and watching the video and then
    // continuing.
    for (const char* way : {"tap NoThanks", "tap WatchForChest; until button Continue 10; tap Continue"}) {
        Configure(R"({"WyxChestRoadImprovementsConfig": {"Enabled": true, "GoldenChestRoad": true}})");
        Do("set didSagaMapIntro 2");
        EnterLevel(3);
        Do("key D; until button Continue; tap Continue; until button WatchForChest 40; wait 1");
        Do(way);
        // Going on to the shop shows that the tabs and the Play button respond again after the
        // chest's screen.
        Do("until button Play 10; until button SkinsTab 2; tap Play; until button BuySkin 5");
    }
}

} // namespace
