/*
 * Tests the map of levels: how far it scrolls, where the camera and the ball come to rest, which
 * chests are open and whether the level numbers stay readable. OpenMap starts the game with the
 * map as its main menu at a chosen highest level, and the tests then drag, tap or win levels.
 * Positions are judged by the distance along z between a platform and the camera's rig, and the
 * waits matter because scrolling, springing back and arriving take time.
 */
#include "support/GameTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/render/ShaderSource.h"
#include "framework/flow/SceneLoader.h"
#include "meta/map/SagaMapCameraController.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapPlayerAvatar.h"
#include "meta/map/SagaMapView.h"

namespace {

class SagaMapTest : public GameTest {
protected:
    /// As the main menu, with these further records.
    void OpenMap(int highest, std::string_view records = "") {
        // The further records follow a closed object, so they must be empty or begin with a comma.
        Configure(fmt::format(R"({{"WyxCasualUIConfig": {{"IsSagaMapMainMenu": true}}{}}})", records));
        Do(fmt::format("set currentMaxLevel {}; set didSagaMapIntro 2; wait 1.5", highest));
    }

    static SagaMapView& Map() { return *SceneLoader::Instance()->sagaMapView; }
    static Vec3 Rig() { return SagaMapCameraController::Instance()->object.Position(); }
    // The list is kept in the order of the path, so its front is the lowest level laid out and its
    // back the highest.
    static int Nearest() { return Map().allLevelObject.front()->levelObjectNumber; }
    static int Farthest() { return Map().allLevelObject.back()->levelObjectNumber; }
    /// How far the nearest platform is ahead of the rig.
    static float Gap() { return Map().allLevelObject.front()->object.Position().z - Rig().z; }

    /// 1 is towards the later levels.
    void ScrollToEnd(int direction) {
        // A drag upwards, from 550 to 250, moves towards later levels; with -1 it goes down to
        // 850. Three drags are meant to overshoot the end of the path, and the wait gives it time
        // to spring back.
        for (int i = 0; i < 3; ++i) Do(fmt::format("drag 270 550 270 {} 0.4", 550 - 300 * direction));
        Do("wait 2");
    }

    // Checks that everything agrees on one level: the selection, the ball, the camera and the play
    // button. The platform must lie 0.6 to 1.8 ahead of the rig.
    static void ExpectBallOn(int level) {
        const SagaMapPlayerAvatar& avatar = *Map().sagaMapPlayerAvatar;
        const Vec3 platform = Map().GetLevelNumberPosition(level);
        EXPECT_EQ(SceneLoader::Instance()->currentSelectedLevel, level);
        EXPECT_LT(glm::distance(avatar.object.Position(), platform + avatar.movementOffset), 0.01f);
        EXPECT_NEAR(platform.z - Rig().z, 1.2f, 0.6f) << "the camera did not come to rest before it";
        EXPECT_TRUE(Map().playButton->IsActive());
    }
};

TEST_F(SagaMapTest, ScrollsFromFiveBelowToTenAboveWithTheSameObjectsAtAnyLevel) {
    std::set<int> objectCounts;
    // 0 and 1 lie closer to the start than the five levels normally shown below, and 100000 would
    // show a map that builds an object for every level.
    for (const int highest : {0, 1, 7, 500, 100000}) {
        SCOPED_TRACE(highest);
        OpenMap(highest);
        ExpectBallOn(highest);

        ScrollToEnd(1);
        EXPECT_EQ(Farthest(), highest + 10);
        // At the far end the nearest platform laid out lies behind the rig, hence the negative
        // distance. At the near end it lies ahead by as much.
        EXPECT_NEAR(Gap(), -1.2f, 0.8f) << "did not spring back";
        Do("tap GoDown; wait 3");
        ExpectBallOn(highest);

        ScrollToEnd(-1);
        // The path cannot go below level 0: a highest level of 1 ends at 0, while 7 ends at 2.
        EXPECT_EQ(Nearest(), std::max(0, highest - 5));
        EXPECT_NEAR(Gap(), 1.2f, 0.8f) << "did not spring back";
        for (const auto platform : Map().allLevelObject) {
            const int level = platform->levelObjectNumber;
            EXPECT_EQ(platform->padLock->IsActiveSelf(), level > highest);
            // Platforms alternate: odd levels stand left of the middle, even ones do not.
            EXPECT_EQ(platform->object.Position().x < 0, level % 2 == 1);
        }
        // Counted after both ends have been visited, so platforms left behind by the scrolling
        // would show as a different total.
        objectCounts.insert(scenes::ObjectCount());
    }
    EXPECT_EQ(objectCounts.size(), 1u);
}

TEST_F(SagaMapTest, TheCameraArrivesFromWhereverItWasLeft) {
    OpenMap(20);
    // The seed is fixed, so a failing round comes back on the next run.
    RandomGenerator dice(3);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Drags that start on a platform must not select it either.
        Do(fmt::format("drag 270 500 270 {} 0.3; wait {}",
                       dice.Range(0, 2) ? dice.Range(60, 460) : dice.Range(540, 940),
                       dice.Range(0.6f, 1.5f)));
        ASSERT_EQ(SceneLoader::Instance()->currentSelectedLevel, 20);
        // Sends the camera back to level 20 while it may still be gliding or springing back from
        // the drag.
        Map().UpdateCurrentMax(false);
        Do("wait 3");
        const float ahead = Map().GetLevelNumberPosition(20).z - Rig().z;
        // The automatic move must have ended by itself; were it still on, it could go on pulling
        // the camera after the player takes over.
        ASSERT_FALSE(SagaMapCameraController::Instance()->autoMove);
        ASSERT_TRUE(ahead > -0.8f && ahead < 2.1f) << ahead;
    }
    Do("press 20 500; wait 0.1");
    // Shakes displace the rig, so one cut short has to give back its height. Over 60 rounds even a
    // small remainder would add up.
    EXPECT_NEAR(Rig().y, 0, 1e-4f) << "interrupted shakes have added up";
}

TEST_F(SagaMapTest, TheEndsOfThePathMoveOnWithThePlayer) {
    OpenMap(7);
    ScrollToEnd(-1);
    // Starts from the lower end, so the map must also find its way back to the ball. Three wins
    // lead from 7 to 10, which moves the lowest level from 2 to 5.
    Do("play 3; wait 3");
    ExpectBallOn(10);
    ScrollToEnd(-1);
    EXPECT_EQ(Nearest(), 5);
    EXPECT_NEAR(Gap(), 1.2f, 0.8f);
}

TEST_F(SagaMapTest, ACancelledTouchStopsTheScrolling) {
    OpenMap(20);
    // The finger is still down after the last move, so the cancellation is the only end this touch
    // gets.
    Do("press 270 600; move 270 565; move 270 560");
    input::feed::CancelTouches();
    Do("wait 0.7");
    // Measured after 0.7 seconds, which leaves time to settle; from then on the camera must stand
    // still.
    const float z = Rig().z;
    Do("wait 0.5");
    EXPECT_NEAR(Rig().z, z, 0.01f);
}

TEST_F(SagaMapTest, ChestsStandOnEveryFifthLevelAndOpenUnderTheBall) {
    // The chest road shifts the chests by one level, from 10 to 9, counted from 0. Its chest has a
    // screen of its own, which must be left before the chest counts as opened.
    const std::pair<const char*, int> cases[] = {
        {"", 10}, {R"(, "WyxChestRoadImprovementsConfig": {"Enabled": true})", 9}};
    for (const auto& [records, chestLevel] : cases) {
        OpenMap(chestLevel, records);
        // A chest of the chest road counts as opened once its screen has paid.
        if (*records)
            Do("until button NoThanks 5; expect no pref currentMaxOpennedChest; tap NoThanks; until button "
               "Play 5");
        Do(fmt::format("wait 4; expect pref currentMaxOpennedChest {}", chestLevel));
        // Among the platforms laid out, only the one under the ball shows an open chest and only
        // the one five levels on a closed one.
        for (const auto platform : Map().allLevelObject) {
            const int level = platform->levelObjectNumber;
            EXPECT_EQ(platform->chestOpenned->IsActive(), level == chestLevel) << level;
            EXPECT_EQ(platform->chestClosed->IsActive(), level == chestLevel + 5) << level;
        }
        // The open chest must also be shown from the stored data, without the ball arriving again.
        Do("relaunch; wait 1.5");
        EXPECT_TRUE(SceneLoader::Instance()->currentSelectedLevelObject->chestOpenned->IsActive());
    }
}

TEST_F(SagaMapTest, AChestAlsoOpensWhenTheBallGoesStraightToTheSideLevelBesideIt) {
    OpenMap(9, R"(, "WyxRemoteConfig": {"BonusLevels": true})");
    // The win leads to level 10, where a chest stands, but the selection goes on to the bonus
    // level. The chest must be opened all the same.
    Do("play 1; wait 4; expect pref currentMaxOpennedChest 10");
    EXPECT_TRUE(SceneLoader::Instance()->selectedBonusLevel);
}

// The ball bounces up before the numbers of the levels ahead, which are drawn over it wherever they meet.
TEST_F(SagaMapTest, TheBouncingBallLeavesEveryLevelNumberInSight) {
    const auto onScreen = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); };
    // Projects the eight corners of a box and takes the rectangle round them. It starts inside
    // out, at plus and minus infinity, so the first corner sets both ends.
    const auto rectOf = [&](const Bounds& bounds) {
        Rect rect{Vec2{kInfinity}, Vec2{-kInfinity}};
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the low or high side on x, y and z: corner 5,
            // binary 101, is high on x, low on y and high on z.
            const Vec3 along(corner & 1, corner >> 1 & 1, corner >> 2);
            const Vec2 pixel = onScreen(glm::mix(bounds.min, bounds.max, along));
            rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
        }
        return rect;
    };
    OpenMap(6);
    Do("wait 2");
    Object& ball = *Map().sagaMapPlayerAvatar->ballVisual;
    std::set<int> met;
    // Samples sixty successive frames, since the ball covers a number only during part of its
    // bounce.
    for (int frame = 0; frame < 60; ++frame, Step()) {
        Bounds body;
        for (const auto part : ball.GetAllInChildren<Drawable>()) body.Include(part->WorldBounds());
        const Vec2 center = onScreen(body.Center());
        // A point half the ball's width to the camera's right. Its distance from the centre on the
        // screen gives the radius in pixels at the ball's present depth.
        const Vec3 rim = body.Center() + Camera::Main()->object.Right() * body.Size().x / 2.f;
        const float radius = glm::distance(center, onScreen(rim));
        for (const auto platform : Map().allLevelObject) {
            // Its words alone, without the room around them.
            WorldText& number = *platform->levelNumberText;
            // The box is emptied only for the measurement and put back at once, or the text would
            // be laid out differently in the next frame.
            const Vec2 room = std::exchange(number.box, Vec2{0});
            const Rect words = rectOf(number.WorldBounds());
            number.box = room;
            // Clamping the centre to the rectangle gives its nearest point, or the centre itself
            // when it lies inside. With the centre at (10, 10) and words from (14, 5) to (30, 15),
            // that point is (14, 10), 4 pixels away, so a radius of 3 misses and 5 meets.
            if (glm::distance(center, glm::clamp(center, words.min, words.max)) > radius) continue;
            met.insert(platform->levelObjectNumber);
            // Without a depth test the number is drawn even where the ball is nearer to the
            // camera.
            EXPECT_TRUE(number.material && !number.material->Source()->testsDepth)
                << "the ball hides the number of level " << platform->levelObjectNumber + 1;
        }
    }
    // Keeps the test from passing for want of any overlap. The ball is on 6, so 8 is two levels
    // up.
    EXPECT_TRUE(met.contains(8)) << "the ball no longer meets the number two levels up: this test can go";
}

} // namespace
