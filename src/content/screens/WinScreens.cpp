/*
 * Builds what follows a won level: a backdrop, a screen that pays coins and a panel with the
 * trophy and the buttons. The parts are tied together by the views' OnShow events, so a picture on
 * one screen can wait for another view to appear. The coin counter and the flying coins sit on the
 * canvas beside the screens, so they don't fade with them. SuccessScreen has to be built first,
 * since its backdrop lies beneath the other two.
 */
#include "content/screens/CoinFlyIn.h"
#include "content/screens/Motion.h"
#include "content/screens/Screens.h"
#include "content/style/Style.h"
#include "gameplay/ball/mc.h"
#include "gameplay/flow/GameManager.h"
#include "ui/kit/pieces/Switches.h"
#include "ui/screens/CoinView.h"
#include "ui/screens/SuccessView.h"
#include "ui/screens/UI.h"
#include "ui/screens/WinButtons.h"
#include "ui/screens/WinCoinView.h"
#include "ui/screens/WinPanelView.h"

namespace quarn {
namespace {

/// The coins, and then the trophy, stand here in the same rays.
constexpr float kPrizeHeight = 310;
constexpr int kFlyingCoins = 12;
constexpr float kContinueHeight = -560;
/// A player meets the offer of a ball about once in three wins.
constexpr float kBallOfferPercent = 35;
/// Long enough to see the offer before the way past it shows.
constexpr float kNoThanksDelay = 0.8f;

// A burst of 26 sparks that shrink from full size to nothing while drag slows them.
Node GoldSparks(Node parent) {
    return Particles(parent, "Sparks",
                     {.sprite = Sprite::Named("shapes/sparkle"),
                      .burst = 26,
                      .lifetime = {0.5f, 0.9f},
                      .speed = {600, 1500},
                      .size = {40, 90},
                      .colors = {kWhite, palette::kGold, palette::kCoin},
                      .sizeOverLife = {{0, 1}, {1, 0}},
                      .drag = 3,
                      .worldSpace = false});
}

// The counter has its own CoinView fader, so it can show and hide apart from the screen that pays
// the coins.
Node Wallet(Node canvas) {
    const Node counter = CoinCounter(canvas);
    AddFader<CoinView>(counter).m_CurrencyTxtNew = counter;
    return counter;
}

} // namespace

void SuccessScreen(Node canvas) {
    const Node screen = FullScreen(canvas, "SuccessScreen");
    AddFader<SuccessView>(screen);
    Backdrop(screen);
    // These wait for the leaderboard, which has the backdrop to itself.
    const Node cheer = StartsOn(WinCoinView::OnShow, screen.Child("Cheer"));
    Sunburst(cheer, 1150, kWhite.WithAlpha(0.2f)).At(0, kPrizeHeight);
    PopsOn(WinCoinView::OnShow, Ribbon(cheer, Tr("WIN_TITLE"), palette::kGo).Width(820).At(0, 660));
    // The sound follows this view's own showing, while the rays and the ribbon above wait for
    // WinCoinView.
    SoundsOn(SuccessView::OnShow, screen, "win");
}

void WinCoinScreen(Node canvas, UI& ui) {
    const Node screen = FullScreen(canvas, "WinCoinScreen");
    auto& view = AddFader<WinCoinView>(screen);
    view.m_FadeOutDuration = 0.15f;
    view.Init();

    // The pile is both the picture that pops up and the origin of the flying coins.
    const Node pile = PopsOn(WinCoinView::OnShow, Icon(screen, "coins", 380).At(0, kPrizeHeight));
    // The view and the UI share one particle system here, and one label in the next statement.
    view.m_CoinParticleSystem = ui.sparksVfx = GoldSparks(screen).At(0, kPrizeHeight);
    view.gainText = ui.coinsIncrementText =
        PopsOn(WinCoinView::OnShow, Title(screen, "", 170).Tint(palette::kGold).At(0, 10), 0.1f);
    view.m_CoinTxtTMPro = CoinLabel(Pill(screen, kWhite.WithAlpha(0.14f)).Size(560, 140).At(0, -200), "", 76);

    const Node wallet = Wallet(canvas);
    ui.currencyBlock = wallet;
    // The parent is the canvas because this screen fades out in 0.15 s, and the coins need longer
    // than that to land. The wallet is made first, so the coins pass over it.
    view.m_GenericRewardAnimator = CoinFlyIn(canvas);
    view.m_RewardAnimationData = {CoinReward(), kFlyingCoins, pile, wallet.Find("Icon")};
}

/// A nudge every second and a half, from the start each time that it shows.
void Nudging(Node button) {
    const auto nudge = [](Object& self, float t) {
        // The swing takes the first 0.3 of the loop, which is 0.45 s, and the button rests for the
        // other 1.05 s. At t = 0.075 the sine is 1 and the tilt 4 degrees; at 0.3 it is back at 0,
        // so there is no jump into the rest.
        const float swing = t < 0.3f ? std::sin(t / 0.3f * 2 * kPi) : 0;
        self.SetLocalEuler({0, 0, 4 * swing});
    };
    button.Add<Animator>().AddState({.name = "Nudge", .seconds = 1.5f, .pose = nudge, .loops = true});
    button.Add<SkipLevelButton>();
}

/// The extra offer of the roll: a ball that is not the player's yet, for a video, and a way to turn it down.
WinButton& BallOffer(Node screen) {
    // The offer's middle is at -560 - 190 = -750 and its top edge at -675. The continue button
    // ends at -560 - 86 = -646, which leaves a gap of 29. The shift of 40 to the right makes up
    // for the badge that hangs over the left edge.
    const Node offer = VideoButton(screen, "NewBall", Tr("WIN_NEW_BALL"))
                           .Size(560, 150)
                           .At(40, kContinueHeight - 190)
                           .Inactive();
    auto& button = offer.Add<WinButton>();
    button.m_ButtonType = EButtonType::SKIN;

    auto& ball = offer.Add<WinBallButton>();
    const Node badge = Circle(offer, 190).Anchored({0, 0.5f}).At(-30, 4).Unarranged();
    ball.m_BackgroundImage = badge;
    ball.m_BackgroundColors = {palette::kCoin, palette::kMint, palette::kRose, palette::kSky};
    ball.m_BallImage = Picture(badge).Size(150);
    offer.OnClick({ball, &WinBallButton::Claim});

    // The -40 cancels the offer's own shift of 40, so these words are centred on the screen.
    const Node noThanks =
        TextButton(offer, "NoThanks", Tr("WIN_NO_THANKS")).Anchored({0.5f, 0}).At(-40, -50).Unarranged();
    noThanks.Add<CanvasGroup>();
    auto& later = noThanks.Add<NoThanksButton>();
    later.m_DelayTime = kNoThanksDelay;
    // Turning the offer down deactivates the whole button, its badge and these words included.
    noThanks.OnClick({later, [&shown = *offer] { shown.SetActive(false); }});
    // Each showing of the offer starts the wait again.
    offer.Add<Skarnel::Tools::DelayedActionWhenEnabled>().action.Add(later,
                                                                     [&later] { later.DelayActivate(); });
    return button;
}

void WinPanelScreen(Node canvas, mc& ball) {
    const Node screen = FullScreen(canvas, "WinPanel");
    auto& view = AddFader<WinPanelView>(screen);
    SoundsOn(WinPanelView::OnShow, screen, "reward");
    StartsOn(WinPanelView::OnShow, Confetti(screen));
    StartsOn(WinPanelView::OnShow, ConfettiBurst(screen).At(0, kPrizeHeight - 100));
    // The delays of 0.08 s here and 0.15 s below bring in the trophy first and then the level
    // text.
    PopsOn(WinPanelView::OnShow, Icon(screen, "trophy", 380).At(0, kPrizeHeight), 0.08f);
    ball.levelText = PopsOn(WinPanelView::OnShow, Title(screen, "", 88).Named("LevelText").At(0, 30), 0.15f);

    // Makes two buttons with the same words in the same place, both inactive. The view receives
    // both, and showing them together would stack one on the other.
    const auto continueButton = [&](std::string name) {
        return PrimaryButton(screen, std::move(name), Tr("WIN_CONTINUE"))
            .Size(620, 172)
            .At(0, kContinueHeight)
            .Inactive();
    };
    view.m_ContinueButton =
        continueButton("Continue").OnClick({view, [] { GameManager::Instance()->RestartGame(); }});
    const Node skip = continueButton("Skip");
    // The skip button gets no click handler here; Nudging adds the SkipLevelButton component along
    // with the motion.
    Nudging(skip);
    view.m_SkipButton = skip;

    view.m_WinButtons = {BallOffer(screen)};
    // The chance is filed under the same type that BallOffer gives its button, so the two must
    // change together.
    view.m_WinButtonData.m_WinButtonsChance = {{EButtonType::SKIN, kBallOfferPercent}};
}

} // namespace quarn
