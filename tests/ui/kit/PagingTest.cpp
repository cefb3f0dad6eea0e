/*
 * Swipes and taps through a row of pages as wide as the screen and checks which page the view
 * settles on and which tab is lit. Open builds the view, its pages and tabs, and has to come first
 * in each test. PageAfterSwiping then drags by a number of pages, waits for the glide and returns
 * the index. The last test puts a scrolling list inside a page to see which of the two takes a
 * drag.
 */
#include "engine/canvas/CanvasTest.h"

#include "ui/kit/scroll/NavigationButtons.h"

namespace {

using namespace quarn;

/// Pages as large as the screen, each with a tab.
class PagingTest : public CanvasTest {
protected:
    static constexpr float kPage = 1080;

    void Open(int pages, float threshold = 0) {
        Object& view = Box(root, "View", kMiddle, canvas::kReferenceSize);
        // Inactive while it is put together, so the components start only when content, threshold
        // and tabs are all in place.
        view.SetActive(false);
        snap = view.Add<QibSnapScrollRect>();
        snap->horizontal = true;
        snap->vertical = false;
        snap->snapThreshold = threshold;
        snap->content = view.AddChild("Content");
        snap->content->SetSize({kPage * float(pages), 1920});
        bar = view.Add<QibNavigationButtonBar>();
        bar->targetScrollRect = snap;
        for (int i = 0; i < pages; ++i) {
            Object& page = snap->content->AddChild("Page");
            page.SetSize(canvas::kReferenceSize);
            // Centres the row on the content: five pages lie at -2160, -1080, 0, 1080 and 2160.
            page.SetLocalPosition({kPage * (float(i) - float(pages - 1) / 2), 0, 0});
            auto& tab = view.AddChild("Tab").Add<QibNavigationButton>();
            // One image serves as both icon and active state, so LitTabs can read a lit tab from
            // whether its object is active.
            tab.icon = tab.activeState = tab.object.AddChild("Icon").Add<Image>();
            tabs.push_back(tab);
        }
        view.SetActive(true);
        Step();
    }

    int PageAfterSwiping(float pages) {
        // The sign is turned round, because dragging to the left brings up later pages.
        Swipe({-kPage * pages, 0}, 60);
        RunFor(0.6f);
        return snap->ItemIndex();
    }

    std::vector<bool> LitTabs() const {
        std::vector<bool> lit;
        for (const auto tab : tabs) lit.push_back(tab->icon->object.IsActive());
        return lit;
    }

    Ref<QibSnapScrollRect> snap;
    Ref<QibNavigationButtonBar> bar;
    std::vector<Ref<QibNavigationButton>> tabs;
};

TEST_F(PagingTest, WithoutAThresholdTheNearestPageWins) {
    Open(5);
    // 0.4 of a page falls back to 0, and 1.7 rounds to 2. Dragging back four pages from there
    // would pass the start and must stop at page 0.
    EXPECT_EQ(PageAfterSwiping(0.4f), 0);
    EXPECT_EQ(PageAfterSwiping(1.7f), 2);
    EXPECT_EQ(PageAfterSwiping(-4), 0);
}

TEST_F(PagingTest, ADragPastTheThresholdTurnsExactlyOnePage) {
    Open(5, 0.2f);
    // With a threshold of 0.2, 0.15 is too little, while 0.3 turns the page although page 0 is
    // still nearer. 2.5 pages also count as one turn, from 1 to 2.
    EXPECT_EQ(PageAfterSwiping(0.15f), 0);
    EXPECT_EQ(PageAfterSwiping(0.3f), 1);
    EXPECT_EQ(PageAfterSwiping(2.5f), 2);
}

TEST_F(PagingTest, ASinglePageStaysPut) {
    Open(1, 0.2f);
    EXPECT_EQ(PageAfterSwiping(0.8f), 0);
    EXPECT_THAT(snap->content->LocalPosition(), IsAt(0, 0));
}

TEST_F(PagingTest, TabsWaitForAGlideAndWorkAgainAfterOneIsInterrupted) {
    Open(3);
    bar->ButtonClick(1);
    // Comes while the glide to page 1 is under way and must be ignored, so tab 1 stays lit.
    bar->ButtonClick(2);
    EXPECT_THAT(LitTabs(), testing::ElementsAre(false, true, false));

    // Catches the glide near its start and drags it back to page 0. The click that follows works
    // only if the interrupted glide no longer blocks the tabs.
    EXPECT_EQ(PageAfterSwiping(-0.5f), 0);
    EXPECT_THAT(LitTabs(), testing::ElementsAre(true, false, false));
    bar->ButtonClick(2);
    RunFor(0.6f);
    EXPECT_EQ(snap->ItemIndex(), 2);
}

TEST_F(PagingTest, ANestedListKeepsOrHandsOnADragByTheWayItBegins) {
    Open(3);
    Object& list = Box(snap->content->Child(0), "List", kMiddle, {1000, 1000});
    const Ref<Object> rows = list.AddChild("Rows");
    rows->SetSize({1000, 4000});
    list.Add<QibNestedScrollRect>().content = rows;

    Swipe({-20, 300}, 30);
    // Long enough for the list to stop coasting, since its position is compared exactly further
    // down.
    RunFor(3);
    const float scrolled = rows->AnchoredPosition().y;
    EXPECT_GT(scrolled, 200);
    EXPECT_EQ(snap->ItemIndex(), 0);

    Press(kMiddle);
    // The first move is sideways, which gives the whole drag to the pages; the mostly upward move
    // after it must not scroll the list.
    MoveTo(kMiddle + Vec2{-100, 0}, 5);
    MoveTo(kMiddle + Vec2{-800, 900}, 20);
    Release();
    RunFor(0.6f);
    EXPECT_EQ(rows->AnchoredPosition().y, scrolled);
    EXPECT_EQ(snap->ItemIndex(), 1);
}

} // namespace
