/*
 * Checks the batching of the map's scenery. One test draws the same map combined and taken apart,
 * and compares draw calls and pictures; the other reloads the map and counts what is left behind.
 */
#include "support/GameTest.h"
#include "support/Pictures.h"

#include "app/Display.h"
#include "framework/flow/SceneLoader.h"
#include "framework/performance/Batching.h"

namespace {

class SeascapeTest : public GameTest {
protected:
    struct Frame {
        Bitmap picture;
        int drawCalls;
    };

    /// The second of two, since the first also readies the shaders.
    Frame Draw() {
        Display& display = driver->GetDisplay();
        display.Capture();
        Frame frame{display.Capture(), 0};
        // Read after the second capture, so the count belongs to the picture that is returned.
        frame.drawCalls = display.renderer.LastFrame().drawCalls;
        return frame;
    }

    /// Draws the scenery's objects one by one again, as they were before they were combined.
    static void TakeApart() {
        for (Ref<RuntimeStaticBatchingController> controller :
             scenes::FindAll<RuntimeStaticBatchingController>()) {
            // Both steps are needed: with the combined meshes still active, the scenery would be
            // drawn twice.
            for (Ref<Object> each : controller->staticObjects) each->Get<MeshRenderer>()->SetEnabled(true);
            for (const auto& child : controller->object.Children())
                if (child->name.starts_with("Combined mesh")) child->SetActive(false);
        }
    }
};

TEST_F(SeascapeTest, CombiningTheStandingIslandsSavesDrawCallsAndLeavesThePictureAsItWas) {
    for (const int highest : {11, 60}) {
        SCOPED_TRACE(highest);
        Configure(R"({"WyxCasualUIConfig": {"IsSagaMapMainMenu": true}})");
        Do(fmt::format("set currentMaxLevel {}; set didSagaMapIntro 2; wait 1.5", highest));
        ASSERT_FALSE(scenes::FindAll<RuntimeStaticBatchingController>().empty());
        // The combined frame has to come first, since TakeApart is not undone. The next round
        // configures the game again.
        const Frame combined = Draw();
        TakeApart();
        const Frame apart = Draw();

        EXPECT_LT(combined.drawCalls, apart.drawCalls);
        // A small difference is tolerated, so the two pictures need not match exactly.
        EXPECT_LT(ShareApart(combined.picture, apart.picture, 12), 0.002);
    }
}

TEST_F(SeascapeTest, TheMapLoadedAgainLeavesOneBatchingManager) {
    Configure(R"({"WyxCasualUIConfig": {"IsSagaMapMainMenu": true}})");
    Do("set didSagaMapIntro 2; wait 1");
    // A manager left behind by each load would make four after three reloads, where one is
    // expected.
    for (int reload = 0; reload < 3; ++reload) {
        SceneLoader::Instance()->ReloadSagaMap(true);
        Do("wait 1");
    }
    EXPECT_EQ(scenes::FindAll<RuntimeStaticBatchingManager>().size(), 1u);
    EXPECT_FALSE(scenes::FindAll<RuntimeStaticBatchingController>().empty());
}

} // namespace
