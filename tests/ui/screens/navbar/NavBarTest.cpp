/*
 * Tests the navigation bar in the running game and its layout parts in small scenes. The game
 * tests tap tabs through text commands, then compare the loaded scenes, the selected tab and the
 * journal's record of presses. The layout tests build a strip with pages, or a single rectangle,
 * and check the geometry directly.
 */
#include "support/GameTest.h"

#include "content/navbar/TabStrip.h"
#include "content/style/Style.h"
#include "ui/screens/navbar/NavBarLayout.h"
#include "ui/screens/navbar/NavBarManager.h"
#include "ui/screens/navbar/NavigationButtons.h"

namespace {

using NavBarTest = GameTest;

TEST_F(NavBarTest, HidesForPlayAndAShowCancelsAHideThatIsStillFading) {
    EnterLevel(0);
    Do("until button MapTab 1");
    EXPECT_EQ(NavBarManager::Instance()->navBarCanvas->object.WorldRect().min.y, 0);

    NavBarManager::Instance()->HideNavBar();
    Do("wait 0.2; expect no button MapTab");
    // Shows the bar while the hide is still fading. A hide that went on would have removed the tab
    // again within the second that follows.
    NavBarManager::Instance()->ShowNavBar();
    Do("wait 1; expect button MapTab; steer win; until phase GAME; wait 0.5; expect no text Map");
}

TEST_F(NavBarTest, OnlyOneSwitchRunsAtATimeAndTheSelectedTabDoesNothing) {
    EnterLevel(0);
    Do("until button MapTab 1; tap PlayTab");
    // PlayTab is the selected tab already, so tapping it must not even be recorded.
    EXPECT_THAT(Journal("NavBar"), testing::IsEmpty());

    Do("tap MapTab; expect no button PlayTab; until button PLAY 1; tap PlayTab; expect no button MapTab; "
       "wait 1.5");
    // All three scenes are still loaded after going to the map and back.
    EXPECT_THAT(scenes::Loaded(), testing::ElementsAre("SagaMap", "NavBar", "Gameplay"));
    std::vector<std::string> presses;
    for (const Data& event : Journal("NavBar"))
        presses.push_back(event["NavBarButtonType"].As<std::string>());
    // Two events for two switches. Each joins the tab with the state of the map at the press:
    // closed on the way there, open on the way back.
    EXPECT_THAT(presses, testing::ElementsAre("MapSagaMapClosed", "PlaySagaMapOpened"));
}

TEST_F(NavBarTest, TheSoonTabShakesAndLeavesTheSelectedTabAsItWas) {
    Configure(R"({"WyxCasualUIConfig": {"IsSagaMapMainMenu": true}})");
    Do("set didSagaMapIntro 2; until button SkinsTab 5; tap SkinsTab; until button BuySkin 10; wait 0.5");
    // SoonTab refuses with a sound. SkinsTab is tapped next because, if the refusal had cleared
    // the selection, this tap would count as a new switch and add a second event.
    Do("forget sounds; tap SoonTab; wait 0.1; expect sound denied; tap SkinsTab; wait 1; expect button "
       "BuySkin");
    EXPECT_EQ(NavBarManager::Instance()->currentlySelected, NavBarButtonType::Skins);
    std::vector<std::string> presses;
    for (const Data& event : Journal("NavBar"))
        presses.push_back(event["NavBarButtonType"].As<std::string>());
    EXPECT_THAT(presses, testing::ElementsAre("SkinsSagaMapOpened"));
}

TEST_F(NavBarTest, WithoutTheCloudTheRouterSwitchesScenesItself) {
    EnterLevel(0);
    Do("until button MapTab 1");
    // Without the sideways animation Gameplay must be gone within 0.1 s, and Play has to load it
    // again.
    NavBarManager::Instance()->useLateralAnimation = false;
    Do("tap MapTab; until no scene Gameplay 0.1; wait 0.5; tap Play; until scene Gameplay 1");
}

using NavBarLayoutTest = EngineTest;

TEST_F(NavBarLayoutTest, AStripAndItsPagesFollowEachOther) {
    Object& root = Build([](Object& root) {
        const Node canvas = CanvasLayer(root, "Canvas");
        const auto [view, pages] = Pager(canvas);
        for (int i = 0; i < 3; ++i) pages.Child("Page");
        TabStrip(canvas, view, {{"A"}, {"B"}, {"C"}});
    });
    const auto strip = root.GetInChildren<NavigationButtonsHandler>();
    Step(2);
    strip->Buttons[2]->OnClick();
    RunFor(3);
    // Pages count from 1 and buttons from 0, so Buttons[2] leads to page 3.
    EXPECT_EQ(strip->PageRect->CurrentPage(), 3);
    EXPECT_FALSE(strip->Buttons[2]->Button->interactable);
    EXPECT_TRUE(strip->Buttons[0]->Button->interactable);
    EXPECT_NEAR(strip->SelectedLight->Position().x, strip->Buttons[2]->object.Position().x, 1);
}

TEST_F(NavBarLayoutTest, AnOffsetMoveSetsAllFourMarginsWhateverThePivot) {
    Object& parent = CreateObject("Parent");
    parent.SetSizeDelta({1000, 800});
    Object& rect = parent.AddChild("Rect");
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.2f, 1});
    auto& move = rect.Add<MoveIfNavBar>();
    // The component is off while its fields are filled in, and switching it on applies the move.
    move.SetEnabled(false);
    move.moveType = NavBarMoveType::offset;
    move.forceWithNewSkinShop = true;
    move.newPosition = {10, 20, 30, 40};
    move.SetEnabled(true);
    // The parent reaches from -500 to 500 and from -400 to 400. The margins are left 10, right 20,
    // top 30 and bottom 40, which gives -490 and 480 across, -360 and 370 upwards.
    EXPECT_LT(glm::distance(rect.WorldRect().min, Vec2{-490, -360}), 0.01f);
    EXPECT_LT(glm::distance(rect.WorldRect().max, Vec2{480, 370}), 0.01f);
}

} // namespace
