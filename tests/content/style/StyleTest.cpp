#include "engine/canvas/CanvasTest.h"

#include "content/style/Style.h"

namespace {

using namespace quarn;
using StyleTest = CanvasTest;

TEST_F(StyleTest, AnEdgeKeepsItsMarginInWhateverOrderItIsSized) {
    const Node page = *root;
    const Node placed[] = {page.Child("Sized first").Size(200, 100).TopRight(30, 40),
                           page.Child("Pinned first").TopRight(30, 40).Size(200, 100),
                           page.Child("Pivoted").TopRight(30, 40).Size(200, 100).Pivot({0, 1}),
                           Label(page, "Stretched at first").Right(30).Top(40).Size(200, 100),
                           page.Child("Filled").Fill(850, 1780, 0, 0).TopRight(30, 40)};
    for (const Node& node : placed) {
        EXPECT_THAT(node->WorldRect().min, IsAt(850, 1780)) << node->name;
        EXPECT_THAT(node->WorldRect().max, IsAt(1050, 1880)) << node->name;
    }
}

TEST_F(StyleTest, AButtonClicksAloudEvenWhenItsActionHidesIt) {
    std::vector<std::string> heard;
    audio::played.Add(root, [&](std::string_view clip) { heard.emplace_back(clip); });
    const Node button = PrimaryButton(*root, "Play", "PLAY");
    button.OnClick({root, [button] { button.Inactive(); }});
    Step();

    Press(kMiddle);
    RunFor(0.2f);
    EXPECT_LT(button->LocalScale().y, 1);
    Release();
    RunFor(0.5f);
    EXPECT_FALSE(button->IsActive());
    EXPECT_FLOAT_EQ(button->LocalScale().y, 1);
    EXPECT_THAT(heard, testing::ElementsAre("click"));
}

} // namespace
