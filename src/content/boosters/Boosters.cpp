/*
 * Builds everything that boosters show during play: the pop-up with its choices, an emblem for
 * each effect, the fever gauge and the golden ring with its flying coin. The builders create nodes
 * and hand them to the managers and views, which work on them from then on. Much of it starts
 * inactive, and activating a node is what sets off its sound, particles or coin. The managers all
 * sit on one root, and the ring's coin reaches the counter through the Midas manager.
 */
#include "content/boosters/Boosters.h"

#include "content/gameplay/Paints.h"
#include "content/gameplay/Rings.h"
#include "content/style/Style.h"
#include "gameplay/ball/mc.h"
#include "gameplay/boosters/BoosterEffects.h"
#include "gameplay/boosters/MidasHand.h"
#include "ui/screens/CoinView.h"

namespace quarn {
namespace {

using namespace palette;

constexpr int kEffectsOrder = 20, kPopUpOrder = 88;

void Choice(Node parent, BoostersManager& manager, const BoosterLook& look, float x) {
    const Node slot = parent.Child("Choice").Size(290, 240).At(x, 0);
    const Node bubble = BoosterBubble(slot, look, 230).Named(ToString(look.type) + "Booster");
    // The type is copied into the handler, while the manager is held by reference and also given
    // as the action's owner.
    bubble.OnClick({manager, [&manager, type = look.type] { manager.SelectBooster(type); }});
    OutlinedLabel(slot, Tr(look.nameKey), 46).Size(290, 60).At(0, -150);

    auto& button = slot.Add<BoosterBubbleButton>();
    button.boosterType = look.type;
    // Centred 84 across and 84 along, about 119 from the bubble's centre, the tag straddles the
    // rim of the bubble, whose radius is 115.
    const Node tag = Circle(bubble, 88, kInk).At(84, 84);
    // The text starts empty and is left to the button component, as is the choice between counter,
    // lock and video mark.
    button.counter = OutlinedLabel(tag, "", 52).Size(76, 70);
    button.lockIcon = Icon(tag, "lock", 52);
    const Node video = Circle(tag, 88, kVideo).Inactive();
    Icon(video, "video", 56);
    button.rvIcon = video;
    // Its 110 units of height, centred at 195, run from 140 to 250, clear of the slot, which ends
    // at 120.
    const Node tooltip = Plate(slot, kPaper, 28).Size(290, 110).At(0, 195).Inactive();
    Paragraph(tooltip, Tr("BOOSTER_HINT"), 2, 34).Fill(12);
    button.tooltipObject = tooltip;
}

void PopUp(Node root) {
    auto& manager = root.Add<BoostersManager>();
    // The pop-up starts hidden, and the manager gets the node itself so that it can show it later.
    const Node popUp = FullScreen(CanvasLayer(root, "Canvas", kPopUpOrder), "BoosterPopUp").Inactive();
    manager.boostersMobView = popUp;
    auto& view = popUp.Add<BoosterMobView>();

    // Darkest at the bottom, so that the ball stays in plain sight.
    view.backgroundGradient =
        Picture(popUp).Height(1300).FillWidth().Bottom(0).Turned({0, 0, 180}).Add<Gradient>();
    view.backgroundGradient->to = kClear;

    const Node content = popUp.Child("Content").Size(1000, 800).Bottom(60);
    Title(content, Tr("BOOSTER_TITLE"), 76).Size(680, 110).Top(0);
    // The exchange passes the current x and then steps it, so the three looks stand at -310, 0 and
    // 310. Slots 290 wide leave gaps of 20, and the outer edges at 455 stay inside the content's
    // half width of 500. A fourth look would run past that edge.
    for (float x = -310; const BoosterLook& look : kBoosterLooks)
        Choice(content, manager, look, std::exchange(x, x + 310));

    // Both ways out share one action, so declining and closing end in the same manager call.
    const Action close{manager, &BoostersManager::CloseBoosterMobView};
    manager.noThanksButton =
        TextButton(content, "NoThanks", Tr("CHEST_ROOM_NO_THANKS")).Bottom(20).OnClick(close).Inactive();
    view.closeButton = CloseButton(content).TopRight(0, 0).OnClick(close);
}

/// Tells which booster has just been used, above the ball's bounce.
Node Emblem(Node canvas, const BoosterLook& look) {
    const Node emblem = canvas.Child("Emblem").Anchored({0.5f, 0.4f}).Inactive();
    Sunburst(emblem, 620, look.color.Lighter(0.5f).WithAlpha(0.5f));
    BoosterBubble(emblem, look, 260);
    // The emblem is inactive until its effect uses it, so this sounds at the moment it is shown.
    Sound(emblem, "reward").Get<AudioSource>().playsOnEnable = true;
    return emblem;
}

Node Gauge(Node canvas, const BoosterLook& look) {
    const Node holder = canvas.Child("FeverGauge").Size(260).BottomRight(60, 200).Inactive();
    auto& gauge = holder.Add<MegaFeverBoosterButtonUI>();
    gauge.rays = Sunburst(holder, 620, kGold.WithAlpha(0.6f));
    const Node dial = Dial(holder, 260, 0, kGold).Named("Hold");
    // The dial is meant to be held, so its bubble has to be a target for touches.
    BoosterBubble(dial, look, 200).Get<Image>().raycastTarget = true;
    OutlinedLabel(dial, Tr("BOOSTER_HOLD"), 50).Size(300, 64).At(0, -165);
    gauge.container = dial;
    gauge.destination = holder;
    // Looked up by name, so it depends on Dial calling its moving part "Fill".
    gauge.fill = dial.Find("Fill");
    return holder;
}

/// Turns the ring that the ball has just taken into a coin on the canvas.
class CoinLauncher final : public Component {
public:
    Ref<Object> canvas;

private:
    // Runs when the ring's hidden child is activated. It makes one coin at the ball's place and
    // then destroys that child, not the whole ring, so a ring cannot pay out twice.
    void OnEnable() override {
        const Template coin{"Coin", [](Node root) {
                                Icon(root, "coin", 96);
                                auto& flight = root.Add<GoToUI>();
                                // Resolved when the coin is made, so the Midas manager must exist
                                // by then, with a currency node that has an "Icon" below it.
                                flight.destination =
                                    MidasHandBoostManager::Instance()->currency->Find("Icon");
                                flight.duration = 0.45f;
                                flight.posRandomness = 70;
                                flight.destroyParent = false;
                            }};
        // Two conversions are needed, from the world to the screen and from the screen to the
        // canvas, because the coin leaves the tower's space and flies in that of the interface.
        const Vec2 ball(Camera::Main()->WorldToScreen(mc::Instance()->object.Position()));
        Instantiate(coin, {canvas, Vec3{canvas::FromScreen(ball), 0}});
        object.Destroy();
    }
};

Template GoldenRing(Ref<Object> canvas) {
    return {"MidasRing", [canvas](Node root) {
                constexpr float kRadius = rings::kOuterRadius + 0.9f;
                root->reach = kRadius + 1;
                // The child is made inactive before the launcher is added, since enabling the
                // launcher uses the canvas, which is set last.
                root.Child("Collect").Inactive().Add<CoinLauncher>().canvas = canvas;
                root.Add<MeshRenderer>(
                    SharedMesh("MidasRing", [] { return shapes::Torus(kRadius, 0.55f, 48).Painted(kCoin); }),
                    Paints::Get().painted);
                // A flat square across the full width of the ring, hole included, so that a ball
                // falling through the middle meets it and not just one that touches the torus.
                root.Add<Collider>(Shape::Box({2 * kRadius, 0.2f, 2 * kRadius}), true);
                root.Add<AudioSource>("coin");
                root.Add<MidasRing>();
            }};
}

void Effects(const Stage& stage, Node root) {
    const Node canvas = CanvasLayer(root, "Effects", kEffectsOrder);
    // The looks are picked by position: 0 is Shield, 1 Fever and 2 MidasHand. Reordering the table
    // would give an effect another booster's emblem.
    root.Add<ShieldBoostManager>().fx = Emblem(canvas, kBoosterLooks[0]);

    auto& fever = root.Add<MegaFeverBoostManager>();
    fever.fx = Emblem(canvas, kBoosterLooks[1]);
    fever.boosterButtonUI = Gauge(canvas, kBoosterLooks[1]);
    // The lines hang beside the ball's glow, under the same parent, so the glow must already be
    // attached. They are set to play on enabling and start inactive, so the fever manager can
    // start them by activating the node.
    stage.ball.feverBoosterActivation = Particles(*stage.ball.psGlow->object.Parent(), "SpeedLines",
                                                  {.sprite = Sprite::Named("fx/soft_dot"),
                                                   .rate = 60,
                                                   .loops = true,
                                                   .playsOnEnable = true,
                                                   .shape = Emitter::Shape::Ring,
                                                   .radius = 7,
                                                   .lifetime = {0.3f},
                                                   .speed = {0},
                                                   .size = {6, 10},
                                                   .aspect = 0.06f,
                                                   .colors = {kWhite, kGold}})
                                            .At(0, -22)
                                            .Inactive();

    auto& midas = root.Add<MidasHandBoostManager>();
    midas.fx = Emblem(canvas, kBoosterLooks[2]);
    midas.fxDistance = 1400;
    midas.midasRing = GoldenRing(canvas);
    midas.platformMat = Paints::Get().platform;
    midas.platformGoldColor = Color::Hex(0xC98A12);
    // The coin view must exist before the boosters are added, as its instance is used here at
    // once. The golden ring's coins later find their target through this field.
    midas.currency = CoinView::Instance()->object;
}

} // namespace

// The sizes are shares of the whole: at 230 the shaded disc is 207 across, which leaves a rim of
// 11.5, and the icon is about 147. The outer circle is returned, so a caller that moves or names
// it takes the shading and icon along.
Node BoosterBubble(Node parent, const BoosterLook& look, float size) {
    const Node bubble = Circle(parent, size);
    auto& shading = Circle(bubble, size * 0.9f).Add<Gradient>();
    shading.from = look.color.Lighter(0.45f);
    shading.to = look.color;
    Icon(bubble, look.icon, size * 0.64f);
    return bubble;
}

void AddBoosters(const Stage& stage) {
    const Node root = stage.scene.Child("Boosters");
    PopUp(root);
    Effects(stage, root);
}

} // namespace quarn
