/*
 * Builds styled nodes under the empty canvas, runs frames, and compares where they lie, how they
 * scale and which sounds they start. The canvas has the reference size, so expected corners follow
 * from plain sums of margins and sizes. Timed checks run frames first, since squashing a button
 * and fitting a panel take time to settle.
 */
#include "engine/canvas/CanvasTest.h"

#include "content/style/Style.h"

namespace {

using namespace quarn;
using StyleTest = CanvasTest;

TEST_F(StyleTest, AnEdgeKeepsItsMarginInWhateverOrderItIsSized) {
    const Node page = *root;
    // The corner is (1080, 1920), so margins of 30 and 40 put max at (1050, 1880) and a size of
    // 200 by 100 puts min at (850, 1780). The filled one starts out 230 by 140, and its new
    // margins must shorten it, not shift it.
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
    // The action has hidden the button in the middle of its squash, yet its scale must return to
    // 1, or it would look squashed when shown again.
    EXPECT_FLOAT_EQ(button->LocalScale().y, 1);
    EXPECT_THAT(heard, testing::ElementsAre("click"));
}

TEST_F(StyleTest, AFittedPanelHoldsWhatIsAddedToItAndShrinksAsItGoes) {
    const Node panel = FittedPanel(*root, 860, "TITLE");
    CloseButton(panel);
    const Node rows[] = {Plate(panel).Size(740, 156), PrimaryButton(panel, "Go", "GO").Size(740, 144)};
    const auto holdsItsRows = [&](std::string_view when) {
        RunFor(0.5f);
        const Rect inside = panel->WorldRect();
        for (const Ref<Object> row : panel->Children()) {
            // These two sit on the panel's frame and not among its rows, so the bounds below do
            // not hold for them.
            if (!row->IsActive() || row->name == "Ribbon" || row->name == "Close") continue;
            EXPECT_GE(row->WorldRect().min.y, inside.min.y + 40) << row->name << " " << when;
            EXPECT_LE(row->WorldRect().max.y, inside.max.y - 90) << row->name << " " << when;
        }
        return inside.Size().y;
    };
    const float two = holdsItsRows("at first");
    Label(panel, "One more line", 54).Size(740, 90);
    const float three = holdsItsRows("with a label added");
    // More than the label's own 90, because the gap between rows grows the panel too. Hiding the
    // 144 high button must likewise take off more than 144.
    EXPECT_GT(three, two + 90);
    rows[1].Inactive();
    EXPECT_LT(holdsItsRows("with a row hidden"), three - 144);
}

} // namespace
