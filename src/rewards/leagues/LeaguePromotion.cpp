/*
 * Runs the two shows of a promotion: first the room with the chest, then the card of the old
 * league giving way to the new. The reward panel goes through its stages in order, setting the
 * prize aside before anything is shown and handing it over once claimed. Closing it asks
 * LeaguesManager for the rank-up panel, whose activation starts a timed routine. Both panels share
 * the helpers that unfold a header and slide leaves out from behind it, and these kill or wait for
 * earlier tweens, so the order of calls matters.
 */
#include "rewards/leagues/LeaguePromotion.h"

#include "framework/prefs/Constants.h"
#include "framework/services/HapticController.h"
#include "meta/map/SagaMapChestTweens.h"
#include "rewards/leagues/LeaguesManager.h"
#include "rewards/skins/SkinManager.h"
#include "rewards/trophyroad/TrophyRoadViews.h"

namespace quarn {
namespace {

constexpr float kQuickSeconds = 0.25f;
/// How far from the middle of the header a leaf hides behind it.
constexpr float kLeafTuck = 25;
constexpr float kLidSeconds = 0.8325f, kCoinRainSeconds = 2, kCoinReadSeconds = 3.5f;

void Unfold(ObjectOf header, float seconds) {
    // A fold still under way would otherwise go on squashing the header while it opens.
    tween::Kill(header.Get());
    header->SetActive(true);
    header->SetLocalScale({1, 0, 1});
    tween::ScaleY(header, 1, seconds);
}

void SlideOut(ObjectOf leaf, float fromX) {
    leaf->SetActive(true);
    // From() makes the leaf start at fromX and end where it stands now, so it must be at its home
    // position before this call.
    tween::LocalMoveX(leaf, fromX, kQuickSeconds).From().Delay(0.5f);
}

void PutAwayAfter(Tween exit, Ref<Object> part) {
    exit.OnComplete(part, [part] { part->SetActive(false); });
}

void Fold(ObjectOf header) {
    PutAwayAfter(tween::ScaleY(header, 0, kQuickSeconds).Delay(kQuickSeconds), header.Get());
}

void TuckAway(ObjectOf leaf, float x) {
    tween::Kill(leaf.Get());
    PutAwayAfter(tween::LocalMoveX(leaf, x, kQuickSeconds), leaf.Get());
}

} // namespace

void LeagueRewardPanel::UpdateLeaguesRewardPanel(const LeagueData& league) {
    // A second call changes nothing, so no second prize is drawn and no second chest is made.
    if (stage_ != Stage::Unseen) return;
    stage_ = Stage::Waiting;
    Decorate(league);
    rewardAmount = league.chestRewardData.rewardAmount;
    // Needs rewardAmount from the line above, as the coin payout is made from it.
    SetPrizeAside();
    chest3d = Instantiate(league.chestRewardData.chest3d, chestPlatform);
    SetShown(true);
    Intro();
}

void LeagueRewardPanel::Decorate(const LeagueData& league) {
    const ChestRewardData& chest = league.chestRewardData;
    header->sprite = league.headerBg;
    leafLeft->sprite = leafRight->sprite = league.leaf;
    leagueName->text = league.ShownName();
    leagueName->color = league.secondaryColor;
    glowFx->color = shinesFx->color = league.primaryColor;
    for (const auto fx : {fireworksFx, lightSpiralFx}) {
        fx->emitter.colorOverLife = {{0, chest.fxTrailsColor}, {1, chest.fxTrailsColor.WithAlpha(0)}};
        fx->color = chest.fxTrailsOverColor;
    }
    bgRenderer->color = bgGradientLeft->color = bgGradientRight->color = chest.bgColor;
    pillarRenderer->material = chest.pillarMaterial;
}

void LeagueRewardPanel::SetPrizeAside() {
    // A locked skin comes first, and coins are the prize when none is left. Whether this pointer
    // is set also decides in Claim which routine runs.
    m_LastUnlockedSkin = SkinManager::Instance()->GetRandomLockedSkinDataByType(ESkinType::RV);
    if (m_LastUnlockedSkin)
        m_LastUnlockedSkin->StoreUnlockAhead();
    else
        coins_ = CoinPayout(rewardAmount);
}

void LeagueRewardPanel::SetShown(bool shown) {
    for (const auto canvas : gameCanvas) canvas->SetEnabled(!shown);
    object.SetActive(shown);
}

void LeagueRewardPanel::Intro() {
    Unfold(header, 0.5f);
    SlideOut(leafLeft, -kLeafTuck);
    SlideOut(leafRight, kLeafTuck);
}

void LeagueRewardPanel::Outro() {
    Fold(header);
    for (const auto leaf : {leafLeft, leafRight}) TuckAway(leaf, 0);
}

void LeagueRewardPanel::Claim() {
    // Further presses are ignored, so the prize routine is started once.
    if (stage_ != Stage::Waiting) return;
    stage_ = Stage::Claimed;
    Outro();
    claimButton->SetActive(false);
    OpenChest();
    StartRoutine(m_LastUnlockedSkin ? GiveSkin() : GiveCoins());
    HapticController::Instance()->DoHapticMedium();
}

void LeagueRewardPanel::OpenChest() {
    // The wobble is stopped and the chest set straight before the opening starts, or it would open
    // from whatever tilt it had reached.
    chest3d->Get<SagaMapChestTween>()->SetEnabled(false);
    chest3d->SetLocalPosition(Vec3{0});
    chest3d->SetLocalRotation({});
    SagaMapChestOpenningTween& opening = *chest3d->Get<SagaMapChestOpenningTween>();
    opening.coinFX->object.SetActive(true);
    opening.SetEnabled(true);
    fireworksFx->object.SetActive(true);
}

Routine LeagueRewardPanel::GiveCoins() {
    // Waits 2.8325 seconds in all, for the lid and then the rain of coins, before the amount is
    // shown.
    co_await wait::RealSeconds(kLidSeconds + kCoinRainSeconds);
    coinPanel->object.SetActive(true);
    coinPanel->SetGainCountTxt(rewardAmount);
    coins_.PayRest();
    audio::Play("reward");
    co_await wait::RealSeconds(kCoinReadSeconds);
    CloseRewardPanel();
}

Routine LeagueRewardPanel::GiveSkin() {
    // Done before the first wait, so that the skin does not depend on the show running to its end.
    m_LastUnlockedSkin->Unlock();
    skinGameObject = InstantiateSkin(m_LastUnlockedSkin->m_MeshSkinData.m_MeshSkinTemplate, skinParent, 0);
    tween::Scale(skinGameObject, 2, 0.75f).Delay(1.5f).Eased(Ease::OutBounce).OnStart(this, [] {
        audio::Play("reward");
    });
    // Each loop adds its turn to where the last one ended, so the skin keeps turning without
    // springing back.
    tween::LocalRotate(skinGameObject, {0, 359, 0}, 5)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(kForever, Loop::Incremental);
    co_await wait::RealSeconds(1);
    HapticController::Instance()->DoHapticHeavy();
    nextButton->SetActive(true);
    equipButton->SetActive(true);
}

void LeagueRewardPanel::EquipSkin() {
    m_LastUnlockedSkin->Wear();
    if (const auto skins = SkinManager::Instance()) skins->HasUnlockedNewSkin();
    CloseRewardPanel();
}

void LeagueRewardPanel::CloseRewardPanel() {
    // The coin routine and the equip button can both end up here. Only the first call hides the
    // room and opens the next panel.
    if (std::exchange(stage_, Stage::Closed) == Stage::Closed) return;
    SetShown(false);
    LeaguesManager::Instance->ToggleRankUpPanel(true);
}

void RankUpPanel::OnEnable() {
    // Taken before Perform starts, because its Intro puts the leaves back to these positions.
    leftHome_ = LeafLeft->object.LocalPosition();
    rightHome_ = LeafRight->object.LocalPosition();
    StartRoutine(Perform());
}

void RankUpPanel::OnDisable() {
    ParticlesFx->SetActive(false);
    parallaxUIController->Hide();
}

Routine RankUpPanel::Perform() {
    const LeaguesManager& leagues = *LeaguesManager::Instance;
    // The current index is already that of the new league, so the one just left is one below.
    const LeagueData &left = leagues.GetLeagueData(leagues.GetCurrentLeagueIndex() - 1),
                     &reached = leagues.CurrentLeagueData();
    Intro();
    NextButton->SetActive(false);
    ShowRankUpPanel(left);
    co_await wait::Seconds(kQuickSeconds);
    ShowParallax(left.parallaxData);
    co_await wait::Seconds(0.5f);
    RankUPtextGroup->SetActive(true);
    co_await wait::Seconds(0.5f);
    tween::Fade(LeagueBg, 0, 2);
    co_await wait::Seconds(1);

    // The header stays up this time, since the Intro that follows unfolds it again with the new
    // league's picture.
    Outro(false);
    RankUPtextGroup->SetActive(false);
    parallaxUIController->Hide();
    audio::Play("whoosh");
    co_await wait::Seconds(kQuickSeconds);

    // The fade of 2 seconds is cut off after about 1.25. ShowRankUpPanel overwrites the whole
    // colour, so the alpha reached is saved first and put back after, and the new background
    // brightens from there without a jump. The old fade is killed so that the two do not pull
    // against each other.
    const float faded = LeagueBg->color.a;
    tween::Kill(LeagueBg);
    Intro();
    ShowRankUpPanel(reached);
    LeagueBg->color.a = faded;
    tween::Fade(LeagueBg, 1, 1);
    ParticlesFx->SetActive(true);
    HapticController::Instance()->DoHapticMedium();
    co_await wait::Seconds(0.5f);

    LeagueNametextGroup->SetActive(true);
    ShowParallax(reached.parallaxData);
    audio::Play("fanfare");
    NextButton->SetActive(true);
}

void RankUpPanel::ShowRankUpPanel(const LeagueData& league) {
    LeafLeft->sprite = LeafRight->sprite = league.leaf;
    LeagueHeader->sprite = league.headerBg;
    LeagueBg->color = league.parallaxData.screenBgColor;
    LeagueNameText->text = league.ShownName();
    LeagueNameText->color = RankUpText->color = league.secondaryColor;
    object.SetActive(true);
    RankUPtextGroup->SetActive(false);
}

void RankUpPanel::Intro() {
    // Perform runs this twice, with an Outro between that tucks the leaves away. They go back home
    // first, because SlideOut ends wherever a leaf stands.
    for (const auto& [leaf, home] : {std::pair{LeafLeft, leftHome_}, {LeafRight, rightHome_}}) {
        tween::Kill(leaf->object);
        leaf->object.SetLocalPosition(home);
    }
    Unfold(LeagueHeader, kQuickSeconds);
    SlideOut(LeafLeft, kLeafTuck);
    SlideOut(LeafRight, -kLeafTuck);
}

void RankUpPanel::Outro(bool hide) {
    if (hide) Fold(LeagueHeader);
    TuckAway(LeafLeft, kLeafTuck);
    TuckAway(LeafRight, -kLeafTuck);
}

void RankUpPanel::OnNextClicked() {
    NextButton->SetActive(false);
    LeagueNametextGroup->SetActive(false);
    Outro(true);
    // Folding the header takes a delay of 0.25 seconds and 0.25 more to close, so the panel is
    // switched off just as it is done.
    tween::DelayedCall(this, 0.5f, [] { LeaguesManager::Instance->ToggleRankUpPanel(false); });
}

} // namespace quarn
