/*
 * Opens the chest room by playing to the end of a level, then checks that every chest is a 3D
 * model drawn by its own camera into a picture within that chest's cell. After a tap it compares
 * each chest's state with the angle of its lid.
 */
#include "support/TowerTest.h"

#include "rewards/chestroom/Chest.h"
#include "rewards/chestroom/ChestRoomAdapter.h"

namespace {

namespace room = Zorvik::Meta::RVModules;

/// The picture that a camera draws into, as the canvas shows it.
Ref<Image> PictureOf(const Camera& camera) {
    // Camera and image are matched by the texture they share.
    for (const Ref<Image> image : scenes::FindAll<Image>())
        if (image->sprite.GetTexture() == camera.target) return image;
    return {};
}

class ChestRoomTest : public TowerTest {};

TEST_F(ChestRoomTest, EachChestIsAModelThatShowsInItsOwnCellAndOpensThere) {
    Configure(R"({"WyxRemoteConfig": {"ChestRoom": true}, "WyxRaceModeRemoteConfig": {"RaceMode": false}})");
    Do("set Zorvik_Total_Collected_Key 3; set Zorvik_Last_Collected_Key_Level 11");
    StackPlain(11, {kDanger});
    Do("until button Restart 5; tap Restart; wait 1.5");

    const auto chests = ChestRoomAdapter::Instance()->object.GetAllInChildren<room::Chest>();
    ASSERT_EQ(chests.size(), 9u);
    for (const Ref<room::Chest> chest : chests) {
        Object& model = chest->chestVisual->animator->object;
        ASSERT_TRUE(model.GetInChildren<MeshRenderer>()) << "a flat icon";
        const Ref<Camera> camera = model.Parent()->GetInChildren<Camera>();
        const Ref<Image> picture = PictureOf(*camera);
        ASSERT_TRUE(picture);
        const Rect frame = picture->object.WorldRect();
        const Vec3 seen = camera->WorldToViewport(model.Position());
        // Viewport coordinates run from 0 to 1 across the picture. A model seen at 0.5, 0.5 in a
        // frame that starts at 100, 200 and measures 50 by 50 lies at 125, 225.
        const Vec2 where = frame.min + Vec2{seen.x, seen.y} * frame.Size();
        EXPECT_TRUE(chest->object.WorldRect().Contains(where)) << chest->object.SiblingIndex();
    }

    // The one tapped is the one whose lid lifts.
    Do("tap Chest; wait 0.5");
    for (const Ref<room::Chest> chest : chests) {
        const float lid = chest->chestVisual->animator->object.Find("Chest/Hinge")->LocalEuler().x;
        // Checked for all nine, so a lid that lifts on a chest that is not open fails too.
        EXPECT_EQ(chest->isOpen, std::abs(lid) > 45) << lid;
    }
}

} // namespace
