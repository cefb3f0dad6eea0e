/*
 * Shows notices over marked parts of the screen and checks where they settle, when they hide and
 * which overlaps are reported. Landmarks give objects the roles by which notices keep clear of
 * them and by which meetings are found. The last test hands meetings to a watch that is told the
 * time by the test, without running the engine.
 */
#include "engine/canvas/Notice.h"
#include "drive/NoticeWatch.h"
#include "engine/canvas/CanvasTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class NoticeTest : public CanvasTest {
protected:
    /// A strip hidden over the top of the screen, which tries its first place just under the top.
    Notice& TopNotice(Vec2 size = {600, 100}) {
        Object& strip = root->AddChild("Strip");
        strip.SetAnchors({0.5f, 1}, {0.5f, 1});
        strip.SetSize(size);
        // Counted from the middle of the top edge, this puts the strip's centre at 2020 and its
        // lower edge at 1970, out of sight above 1920. Its first place has the centre at 1860 and
        // covers 1810 to 1910.
        strip.SetAnchoredPosition({0, 100});
        strip.Add<Image>();
        Notice& notice = strip.Add<Notice>();
        notice.place = Vec2{0, -60};
        return notice;
    }

    static Object& Marked(Object& object, canvas::Role role) {
        object.Add<canvas::Landmark>(role);
        return object;
    }

    // The strip is given no group of its own here, so this relies on the notice bringing one.
    static float Alpha(const Notice& notice) { return notice.object.Get<CanvasGroup>()->alpha; }
};

TEST_F(NoticeTest, ItComesDownToTheFirstPlaceThatCoversNothingGivesWayToAScreenAndWaitsForItsTurn) {
    // Covers 1810 to 1910, exactly the band of the notice's first place, so the notice has to look
    // further down.
    Marked(Box(root, "Heading", {540, 1860}, {800, 100}), canvas::Role::Heading);
    Notice& notice = TopNotice();
    notice.Show(3);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Alpha(notice), 1);
    // Far enough down that neither its place nor its way into it touches the heading.
    EXPECT_THAT(notice.object.WorldRect().Center(), IsAt(540, 1920 - 220));
    EXPECT_THAT(canvas::Meetings(), IsEmpty());

    Object& screen = root->AddChild("Screen");
    Marked(Box(screen, "Backdrop", kMiddle, {1080, 1920}), canvas::Role::Panel);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Alpha(notice), 0);
    RunFor(2);
    EXPECT_FLOAT_EQ(Alpha(notice), 0) << "not while the screen is up";
    EXPECT_TRUE(notice.IsBusy());
    screen.SetActive(false);
    RunFor(0.5f);
    // By now 3.2 seconds have gone by since a showing of 3 was asked for. It is still in full
    // sight because the time spent hidden is not taken off.
    EXPECT_FLOAT_EQ(Alpha(notice), 1) << "back for the rest of its time";
    RunFor(3.5f);
    EXPECT_FALSE(notice.IsBusy());
    EXPECT_THAT(notice.object.AnchoredPosition(), IsAt(0, 100)) << "back where it started";
}

TEST_F(NoticeTest, ASecondNoticeFindsRoomUnderTheFirstAndNoneLeavesTheScreen) {
    Notice &first = TopNotice(), &second = TopNotice();
    first.Show(3);
    RunFor(0.5f);
    second.Show(3);
    RunFor(0.5f);
    // The first is left at its place, though the second asks for the same one. The second must
    // make room for itself below 1810.
    EXPECT_THAT(first.object.WorldRect().Center(), IsAt(540, 1920 - 60));
    EXPECT_LT(second.object.WorldRect().max.y, first.object.WorldRect().min.y);
    EXPECT_THAT(canvas::Meetings(), IsEmpty());

    // One as tall as the screen has nowhere to go.
    Notice& tall = TopNotice({600, 1900});
    // The other two are still up, and 1900 of the screen's 1920 would be taken, so it would cover
    // them wherever it stood. It has to stay away rather than overlap.
    tall.Show(3);
    RunFor(1);
    EXPECT_FALSE(tall.IsInSight());
}

TEST_F(NoticeTest, AMeetingIsWithTheWordsOfATextAndNotWithWhatANoticeHolds) {
    Object& heading = Marked(root->AddChild("Heading"), canvas::Role::Heading);
    heading.SetSize({1000, 150});
    heading.SetPosition({540, 1500, 0});
    heading.Add<Text>().text = "HI";
    // Covers 40 to 240 across, inside the heading's box of 40 to 1040 but clear of the two letters
    // in its middle. The counter below is the notice's own child and must not count as met.
    Object& notice = Marked(Box(root, "Notice", {140, 1500}, {200, 100}), canvas::Role::Notice);
    Marked(Box(notice, "Coins", {140, 1500}, {100, 50}), canvas::Role::Counter);
    EXPECT_THAT(canvas::Meetings(), IsEmpty()) << "beside the words, within the box";

    notice.SetPosition({540, 1500, 0});
    const auto meetings = canvas::Meetings();
    ASSERT_THAT(meetings, SizeIs(1));
    EXPECT_EQ(meetings[0].notice.object, Ref<Object>(notice));
    EXPECT_EQ(meetings[0].other.role, canvas::Role::Heading);

    // The driver counts a meeting once a player could have seen it, and once for as long as it lasts.
    quarn::drive::NoticeWatch watch;
    double now = 0;
    const auto watchFor = [&](double seconds) {
        // Looks sixty times a second by a clock of its own, which carries on from one call to the
        // next, so a meeting's length adds up over calls.
        for (const double until = now + seconds; now < until; now += 1 / 60.0) watch.Look(now);
    };
    watchFor(0.1f);
    EXPECT_THAT(watch.Faults(), IsEmpty());
    watchFor(0.5f);
    EXPECT_THAT(watch.Faults(), SizeIs(1));
    // A tenth of a second out of sight ends the meeting, so the same pair counts anew afterwards.
    notice.SetActive(false);
    watchFor(0.1f);
    notice.SetActive(true);
    watchFor(0.5f);
    EXPECT_THAT(watch.Faults(), SizeIs(2));
}

} // namespace
