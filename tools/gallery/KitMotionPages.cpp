/*
 * Lays out five pages of things that move: windows and banners, coin bursts, animated views, a
 * card that tilts, and objects that are switched on and off. Most pages follow one pattern: build
 * the parts, set their fields, then add levers whose actions call a component. Small helpers build
 * the larger parts and return the component or the node that the page goes on to use. Those
 * references stay in the actions, so the components have to live as long as the levers do.
 */
#include "gallery/Bench.h"

#include "content/kit/Banner.h"
#include "content/kit/ParallaxCard.h"
#include "framework/services/HapticController.h"
#include "ui/kit/Kit.h"

namespace quarn::gallery {
namespace {

using namespace palette;
using namespace Skarnel::Tools;

struct Greeting : QibPopupData {
    std::string words;
};

/// The least that a popup can be.
class GreetingPopup final : public QibPopup<Greeting> {
public:
    Ref<Text> label;

    // The data must hold a `Greeting`, or the cast throws, and by then the opening has already
    // been announced. The words are set before the object is switched on, so the old ones are not
    // seen again.
    void Open(const std::any& data) override {
        OnPopupOpening();
        label->text = std::any_cast<Greeting>(data).words;
        object.SetActive(true);
        OnPopupOpened();
    }
    // There is no closing animation here, so both ways of closing are the same.
    void Close() override { CloseInstant(); }
    void CloseInstant() override {
        OnPopupClosing();
        object.SetActive(false);
        OnPopupClosed();
    }
};

GreetingPopup& Popup(Node canvas) {
    // Starts inactive, so the popup is out of sight until `Open` switches on this same object.
    const Node screen = FullScreen(canvas, "Popup").Inactive();
    Dimmer(screen);
    const Node panel = Panel(screen, 820, 560, "POPUP");
    auto& popup = screen.Add<GreetingPopup>();
    popup.label = Paragraph(panel, "");
    CloseButton(panel).OnClick({popup, &GreetingPopup::Close});
    return popup;
}

QibLoadingPanel& Curtain(Node canvas) {
    const Node screen = FullScreen(canvas, "Curtain");
    // Lets taps through to the levers, which the curtain covers on the whole screen.
    screen.Get<CanvasGroup>().blocksRaycasts = false;
    Backdrop(screen, kInk, kNight);
    const Node content = screen.Child("Content").Fill();
    auto& spin = Icon(content, "restart", 200).At(0, 80).Add<Rotate>();
    spin.speed = 1;
    spin.eulerAngles = {0, 0, -300};
    Title(content, "LOADING").At(0, -140);

    auto& curtain = screen.Add<QibLoadingPanel>();
    curtain.fadeContent = screen;
    curtain.content = content;
    // Fading in and out share one setting, so the two take equally long.
    curtain.fadeInSettings = curtain.fadeOutSettings = {0.4f, Ease::InOutSine};
    return curtain;
}

void Windows(Sheet sheet) {
    const Node bench = Bench(sheet);
    const Node popups = Row(Exhibit(bench, "QibPanel and QibPopup"));
    const Node curtains = Row(Exhibit(bench, "QibLoadingPanel"));
    const Node banners = Row(Exhibit(bench, "NotificationBanner"));

    // The popup is built once, when the lever is made, and not at each press. It also comes before
    // the curtain, which therefore lies over it.
    Lever(popups, "Open", [&popup = Popup(sheet.canvas)] {
        // The empty braces stand for the base `QibPopupData`, which comes before the words when
        // the struct is filled in this way.
        popup.Open(Greeting{{}, "Every panel of the game springs open like this one."});
    });

    QibLoadingPanel& curtain = Curtain(sheet.canvas);
    Lever(curtains, "Fade", [&curtain] {
        curtain.FadeIn();
        // Counted from the start of the fade. As that takes 0.4, the curtain stays closed for
        // about 1.1 before it opens.
        curtain.Invoke(1.5f, [&curtain] { curtain.FadeOut(); });
    });
    // Needs no delay of its own: the second fade starts when the first one has been awaited to its
    // end.
    Lever(curtains, "Routine", [&curtain] {
        curtain.StartRoutine([&curtain]() -> Routine {
            co_await curtain.FadeInAsync();
            co_await curtain.FadeOutAsync();
        });
    });
    // Has no fade in either direction, so the whole second is spent covered.
    Lever(curtains, "At once", [&curtain] {
        curtain.TurnOn();
        curtain.Invoke(1, [&curtain] { curtain.TurnOff(); });
    });

    auto& banner = Banner(sheet.canvas).Get<NotificationBanner>();
    Lever(banners, "Skin",
          [&banner] { banner.ShowNotificationBanner(Sprite::Named("icons/ball"), "", false); });
    // An empty sprite leaves the banner with words alone, as the empty text above leaves it with a
    // picture.
    Lever(banners, "Words", [&banner] { banner.ShowNotificationBanner({}, "Only words, at once", true); });
}

void Bursts(Sheet sheet) {
    Backdrop(sheet.canvas);
    Sunburst(sheet.canvas);
    const Node chest = Icon(sheet.canvas, "chest_open", 400), counter = CoinCounter(sheet.canvas);
    const Node wallet = counter.Find("Icon");
    auto& balance = counter.Add<SoftCurrencyHolder>();
    balance.Text = counter;
    // Both kinds of burst share this action, so they add to one balance. The number is read back
    // from the label itself, "7" becoming "8", so the label has to hold a plain number:
    // `std::stoi` throws on text that does not start with one.
    const Action count{balance, [&balance] {
                           balance.UpdateSoftCurrencyText(std::to_string(std::stoi(balance.Text->text) + 1));
                       }};

    auto& burst = sheet.canvas.Child("Burst").Fill().Add<QibCurrencyExplosion>();
    burst.sprite = Sprite::Named("icons/coin");
    burst.size = 44;
    burst.explodeDuration = 0.9f;
    burst.explodeDistanceRange = {220, 520};
    // Solid for the first 0.7 of the way, then fading evenly to nothing: at 0.85 half is left.
    burst.alphaCurve = AnimationCurve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
    burst.ObjectComplete.Add(count);

    const Node layer = sheet.canvas.Child("Coins").Fill();
    auto& screen = layer.Add<ScreenspaceCurrencyScreen>();
    // A pattern for the coins that fly, kept inactive so that it does not show on the layer
    // itself.
    screen.prototypeImage = Icon(layer, "coin", 88).Inactive();
    screen.moveDuration = 0.6f;
    screen.explodeDistance = 240;
    screen.explodeDuration = 0.25f;
    screen.Remove.Add(count);
    auto& coins = sheet.canvas.Add<ScreenspaceCurrencyController>();
    coins.screenspaceCurrencyScreen = screen;

    const Node levers = Row(sheet.canvas).Height(140).Bottom(160);
    // The nodes are copied into the action and the burst is held by reference. The chest is where
    // the coins start and the wallet is where they end.
    Lever(levers, "One mesh", [=, &burst] { burst.Trigger(50, chest, wallet); });
    // The wallet hangs under another parent, so its place is turned into the layer's own space, at
    // each press and not once when the page is built.
    Lever(levers, "Images", [=, &coins] {
        coins.Play(20, Sprite::Named("icons/coin"), Vec3{0}, layer->ToLocal(wallet->Position()));
    });
}

void Views(Sheet sheet) {
    const Node bench = Bench(sheet);
    auto& sequence = bench.Add<AnimationSequenceController>();
    auto& fade = Title(Exhibit(bench, "FadeAnimationView"), "WELL DONE").Add<FadeAnimationView>();
    fade.easeIn = fade.easeOut = Ease::Linear;
    auto& move = Ribbon(Exhibit(bench, "MoveAnimationView"), "LEVEL 12").Add<MoveAnimationView>();
    move.outPosition = Directions::Right;
    const Node scales = Row(Exhibit(bench, "UiScaleAnimationView: growing, and punching", 260), 120);
    auto& grow = Icon(scales, "trophy", 220).Add<UiScaleAnimationView>();
    auto& punch = Icon(scales, "medal", 220).Add<UiScaleAnimationView>();
    punch.punch = true;
    punch.toMultiplier = 0.3f;
    // `punch` is left out, so Show and Hide pass it by and only its own lever plays it.
    sequence.sequence = {fade, move, grow};
    // Reaches every view under the bench, `punch` included, so it has to stay below the lines that
    // make them.
    for (const auto view : bench->GetAllInChildren<AbstractAnimationView>()) view->duration = 0.4f;

    const Node levers = Row(bench);
    Lever(
        levers, "Show", [&sequence] { sequence.Play(true); }, kGo);
    Lever(
        levers, "Hide", [&sequence] { sequence.Play(false); }, kDanger);
    Lever(levers, "Punch", [&punch] { punch.Play(); });
}

/// Holds the arrow keys in the direction of a drag, as there may be no gyroscope to tilt.
class ArrowPad final : public Component, public DragHandler {
    void OnDrag(const PointerEvent& event) override {
        // Measured from where the press began and not from the last event, so a finger held still
        // far out keeps its keys down.
        Hold(canvas::FromScreen(event.position - event.pressPosition));
    }
    // No pull at all lets go of the four keys. Without this the last ones would stay down after
    // the finger has left.
    void OnEndDrag(const PointerEvent&) override { Hold(Vec2{0}); }

    static void Hold(Vec2 way) {
        constexpr float kDeadZone = 60;
        // Each call settles all four keys. A drag of 100 right and 20 down gives pulls of 100,
        // -100, -20 and 20, so only Right goes down and the others come up. Opposite keys have
        // opposite pulls and are never down together, while a slanted drag can hold two.
        for (const auto& [key, pull] :
             {std::pair{Key::Right, way.x}, {Key::Left, -way.x}, {Key::Up, way.y}, {Key::Down, -way.y}})
            (pull > kDeadZone ? input::feed::KeyDown : input::feed::KeyUp)(key);
    }
};

ParallaxUIData CardLook(Color frame, Color background, const std::string& gem) {
    ParallaxUIData look = CardColors(frame, background);
    look.titleSprite = Sprite::Named("icons/crown");
    look.trophySprite = Sprite::Named("icons/trophy");
    look.gemStoneSprite = Sprite::Named("icons/" + gem);
    return look;
}

void Parallax(Sheet sheet) {
    Backdrop(sheet.canvas).Add<ArrowPad>();
    auto& card = ParallaxCard(sheet.canvas).At(0, 130).Get<ParallaxUIController>();
    OutlinedLabel(sheet.canvas, "Drag to tilt the card").Bottom(300);
    const Action gold{card, [&card] { card.SetUp(CardLook(kCoin, kVideo, "gem")); }};
    // The card starts with the same look that the Gold lever gives, set through a call of 0 delay
    // and not while the page is still being built.
    card.Invoke(0, gold);

    const Node levers = Row(sheet.canvas).Height(140).Bottom(120);
    Lever(levers, "Gold", gold, kCoin);
    Lever(
        levers, "Mint", [&card] { card.SetUp(CardLook(kMint, kSky, "star")); }, kGo);
    Lever(
        levers, "Hide", [&card] { card.Hide(); }, kDanger);
}

void IdleMotions(Node room) {
    Icon(room, "heart", 130).At(-380, 0).Add<UIScaleWave>()._speed = 4;
    // Sits on the room and moves the hand as its target, unlike the wave and the spin, which are
    // on their own icons. Both ends have the same x, so the hand goes only up and down, over 60.
    auto& swing = room.Add<MoveSinus>();
    swing.target = Icon(room, "hand", 130);
    swing.minPosition = {-190, -30, 0};
    swing.maxPosition = {-190, 30, 0};
    auto& spin = Icon(room, "wheel", 150).Add<Rotate>();
    spin.speed = 2;
    spin.eulerAngles = {0, 0, -45};
    auto& swell = Icon(room, "star", 120).At(190, 0).Add<ScaleUIEffect>();
    swell.m_Duration = 0.6f;
    swell.m_ScaleFactor = 1.3f;
    swell.m_IsLooping = true;
    auto& border = room.Add<TopBorderHandler>();
    // The sparkles share the place of the home icon and start inactive. They are made first, so
    // that they lie behind it.
    border.MainMenuFX = Sparkles(room, 90).At(380, 0).Inactive();
    border.MainMenuButton = Icon(room, "home", 120).At(380, 0);
}

/// A lever, and the object that it switches on and off.
Node Toggled(Node room, const std::string& name) {
    // Starts inactive, so callers can add components and fill in their fields before the object is
    // first switched on.
    const Node target = room.Child(name + " target").Fill().Inactive();
    // Kept on the room and not on the target, as is the lever, so both still work while the target
    // is off.
    auto& toggle = room.Add<ToggleSceneObject>();
    Lever(room, name, [&toggle, target] { toggle.ToggleTarget(target); }).Left(40);
    return target;
}

void Switches(Sheet sheet) {
    sheet.world.Child("Haptics").Add<HapticController>();
    Backdrop(sheet.canvas);
    const Node margins = SafeArea(sheet.canvas);
    Highlight(margins, kMint).Fill(6);
    const Node bench = Column(margins, 22);
    OutlinedLabel(bench, "The line shows the margins of UIScaler", 42);
    IdleMotions(Exhibit(bench, "Wave, sinus, Rotate, ScaleUIEffect, top border", 220));

    const Node variants = Exhibit(bench, "ToggleSceneObject and SwitchActivateOnAB");
    auto& variant = Toggled(variants, "Variant").Add<SwitchActivateOnAB>();
    variant.onEnabled = true;
    // Both chests hang on the room and not on the switched object, so turning that off does not
    // take them along. They share one place, and the open one starts hidden.
    variant.defaultObject = Icon(variants, "chest", 170).At(170, 0);
    variant.abObject = Icon(variants, "chest_open", 170).At(170, 0).Inactive();

    const Node later = Toggled(Exhibit(bench, "A delayed action and a haptic"), "Later");
    const Node gift = Icon(later, "gift", 170).At(170, 0);
    auto& delayed = later.Add<DelayedActionWhenEnabled>();
    // One value for both, so that the haptic and the punch of the gift come together.
    delayed.delay = later.Add<HapticWhenEnabled>().delay = 0.5f;
    delayed.action.Add(*gift, [gift] { tween::PunchScale(gift, Vec3{0.3f}, 0.5f); });

    const Node cluttered = Exhibit(bench, "CleanUI");
    auto& clean = Toggled(cluttered, "Clean").Add<CleanUI>();
    clean.Delay = 0.3f;
    // Children of the room, not of the switched object, since they have to be seen while that one
    // is off.
    clean.ObjectsToHideWhenEnabled = {Icon(cluttered, "key", 150).At(60, 0),
                                      Icon(cluttered, "gem", 150).At(280, 0)};
    // The same two icons again: what is hidden when the object goes on is brought back when it
    // goes off.
    clean.ObjectsToShowWhenDisabled = clean.ObjectsToHideWhenEnabled;
}

} // namespace

std::vector<Page> KitMotionPages() {
    return {{"Windows", Windows},
            {"Bursts", Bursts},
            {"Views", Views},
            {"Parallax", Parallax},
            {"Switches", Switches}};
}

} // namespace quarn::gallery
