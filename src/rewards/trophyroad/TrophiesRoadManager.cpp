/*
 * Runs the chest reward from the win banner or the map to the payout. Off the map, OweChestOf
 * fixes the coins at the win, ShowBanner moves the arrow, and a routine opens the chest screen at
 * the last point; on the map, DoChestOpening shows it directly. OpenChest then leads to plain
 * coins, or through a video to a locked skin or doubled coins. Closing goes back to the map or
 * raises the finished events. ChestRoadManager guards the map's Play button meanwhile and records
 * a chest as opened once ChestPaid is called.
 */
#include "rewards/trophyroad/TrophiesRoadManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/SceneLoader.h"
#include "framework/prefs/Constants.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/HapticController.h"
#include "framework/services/QuarnAdsManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/tower/Base.h"
#include "meta/map/SagaMapLevelObject.h"
#include "rewards/skins/SkinManager.h"
#include "ui/screens/Showing.h"

namespace quarn {
namespace {

using namespace Constants::ABTests::Animations;
using namespace Constants::ABTests::TrophyRoad;

/// Both legs of the arrow's hop, then a breath.
constexpr float kSecondsToChest = 1.f / 3 + 0.5f + 0.3f;
// The coin panel waits 0.5 s and counts for 1 s, which leaves the total readable for about another
// second before the screen closes.
constexpr float kCountSeconds = 2.5f;

bool IsOnMap() {
    return Remote::WyxChestRoadImprovementsConfig->Enabled;
}
int CurrentStep() {
    // Levels count from 1 and points from 0: with five points, level 10 gives 9 % 5 = 4 and level
    // 11 starts again at 0. The max keeps level 0 from giving a negative step.
    return std::max(0, Base::currentLevel - 1) % c_POINT_COUNT;
}

/// True when the chest was the map's, and the way leads back there.
bool ReturnToMap() {
    if (!IsOnMap()) return false;
    // This also lowers the click blocker, which stops ChestRoadManager's count of waiting time.
    ChestRoadManager::Instance()->SetPlayButtonVisibility(true);
    SceneLoader::Instance()->FadeToSagaMapOver();
    return true;
}

} // namespace

ChestScreen& TrophiesRoadManager::Variant() {
    return Remote::WyxChestRoadImprovementsConfig->GoldenChestRoad ? goldenChestScreen : newChestScreen;
}

void TrophiesRoadManager::OweChestOf(int wonLevelNumber) {
    // An amount still unpaid is kept, so a repeated call for the same win neither redraws nor
    // replaces it.
    if (IsOnMap() || wonLevelNumber % c_POINT_COUNT != 0 || owedChest_.Unpaid() > 0) return;
    owedChest_ = CoinPayout(GetClampedSoftCurrency());
}

void TrophiesRoadManager::ShowBanner() {
    if (IsOnMap()) return;
    newTrophyRoad->object.SetActive(true);
    newTrophyRoad->MoveOneStep(CurrentStep());
    // Set anew at each showing, so IsChestDue() speaks of the latest banner only.
    isChestDue_ = CurrentStep() == c_LAST_POINT;
    if (isChestDue_) StartRoutine(PointerStepRoutine());
}

Routine TrophiesRoadManager::PointerStepRoutine() {
    co_await wait::Seconds(kSecondsToChest);
    GameManager::Instance()->isFromWorldLeaderboard = false;
    ActivateClaimButton(true);
    ActivateTrophyRoadPanel(true);
}

void TrophiesRoadManager::DoChestOpening() {
    ActivateClaimButton(true);
    ActivateTrophyRoadPanel(true);
    // Has to follow ActivateClaimButton(true), which shows the claim button whether or not a video
    // is ready.
    Variant().Claim->SetActive(QuarnAdsManager::Instance()->IsVideoReady());
}

void TrophiesRoadManager::ActivateClaimButton(bool on) {
    newChestScreen.Claim->SetActive(on);
    newChestScreen.NoThanks->SetActive(on);
}

void TrophiesRoadManager::ActivateTrophyRoadPanel(bool on) {
    Variant().root->SetActive(on);
    Variant().ChestVisualParent->SetActive(on);
    m_BaseCanvas->SetActive(!on);
}

void TrophiesRoadManager::OpenChest(bool _Claim) {
    // The flag is not reset anywhere in this class, so each instance opens one chest, and a second
    // tap or a tap on the other button does nothing.
    if (std::exchange(isClaimed_, true)) return;
    ActivateClaimButton(false);
    QuarnAdsManager& ads = *QuarnAdsManager::Instance();
    // The video needs both the player's wish and a loaded ad; otherwise the chest pays its plain
    // coins.
    _Claim&& ads.IsVideoReady() ? ads.ShowVideo({this, &TrophiesRoadManager::OnRewardedChest}, "ChestRV")
                                : OnBasicClaimChest();
}

int TrophiesRoadManager::GetClampedSoftCurrency() const {
    // Rounds a draw to a multiple of ten: 87.3 becomes 8.73, then 9, then 90. With the default
    // range the result stays within 60 to 120.
    return int(std::nearbyint(random::Range(m_SoftCurrencyGain.x, m_SoftCurrencyGain.y) / 10)) * 10;
}

// Reached by declining, but also when no video is ready or the video fails, so the player gets the
// plain coins in those cases too.
void TrophiesRoadManager::OnBasicClaimChest() {
    Track("NoThanksChest", {{"event_category", "UIINTERACTION"},
                            {"event_name", "Tap"},
                            {"ButtonLabel", "NoThanks"},
                            {"ActionFrom", "WINVIEW"}});
    Variant().ChestVisualClosed->SetActive(false);
    ChestTaken();
    ShowCoins(TakeChestCoins());
}

CoinPayout TrophiesRoadManager::TakeChestCoins() {
    // The exchange empties the debt, so it cannot be handed out twice. Chests of the map are not
    // owed beforehand and get a new draw here.
    return owedChest_.Unpaid() > 0 ? std::exchange(owedChest_, {}) : CoinPayout(GetClampedSoftCurrency());
}

void TrophiesRoadManager::ChestTaken() {
    if (const auto road = IsOnMap() ? ChestRoadManager::Instance() : nullptr) road->ChestPaid();
}

void TrophiesRoadManager::ShowCoins(const CoinPayout& coins) {
    Variant().CoinPanel->object.SetActive(true);
    // Must come before PayRest, because the panel starts from the current balance: with 200 held
    // and 90 gained it counts 200 to 290, but after the payment it would start at 290.
    Variant().CoinPanel->SetGainCountTxt(coins.Unpaid());
    SetActiveIfAny(Variant().FX, true);
    coins.PayRest();
    tween::DelayedCall(this, kCountSeconds, [this] { CloseTrophyRoadPanel(); });
}

void TrophiesRoadManager::OnRewardedChest(bool success) {
    if (!success) return OnBasicClaimChest();
    Tarnmoss().TrackCustomEvent({.name = "RVTrophyRoad"});
    Variant().ChestVisualClosed->SetActive(false);
    Variant().ChestVisualOpenned->SetActive(true);
    ChestTaken();
    // What the chest owed gives way to the skin, or to twice as much, in the same frame.
    const CoinPayout owed = TakeChestCoins();
    // Read before Cancel, since the doubled reward is worked out from it: 90 owed becomes 180.
    const int coins = owed.Unpaid();
    owed.Cancel();
    if (SkinPtr skin = SkinManager::Instance()->GetRandomLockedSkinDataByType(ESkinType::TROPHYROAD))
        return UnlockSkin(std::move(skin));
    tween::DelayedCall(this, c_CHEST_OPEN_DURATION,
                       [this, twice = CoinPayout(SaturatingMultiply(2, coins))] { OnClaimCoins(twice); });
}

void TrophiesRoadManager::OnClaimCoins(CoinPayout coins) {
    tween::DelayedCall(this, c_CHEST_REWARD_DURATION, [this, coins] {
        ShowCoins(coins);
        // The smoke is for a chest that vanishes, and this one stays.
        if (const Ref<Object> clouds = Variant().FX ? Variant().FX->Find("Clouds") : nullptr)
            clouds->Destroy();
    });
}

void TrophiesRoadManager::UnlockSkin(SkinPtr skin) {
    // Unlocked before any animation starts, so leaving the screen early does not cost the player
    // the skin.
    skin->Unlock();
    SkinManager::Instance()->HasUnlockedNewSkin();
    Track("SkinUnlockRV", skin->Tracked({{"event_category", "METAUSAGE"},
                                         {"event_name", "SkinUnlocked"},
                                         {"Action", "SkinUnlockRV"},
                                         {"ActionFrom", "WINVIEW"}}));

    // Starts at scale 0 and stays invisible until the delayed bounce below.
    Object& model = InstantiateSkin(skin->m_MeshSkinData.m_MeshSkinTemplate, Variant().SkinParent, 0);
    tween::Scale(model, newChestScreen.SkinScaleMultiplier, 0.75f).Eased(Ease::OutBounce).Delay(1.5f);
    tween::LocalRotate(model, {0, 359, 0}, 5)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(kForever, Loop::Incremental);
    // Kept for EquipSkin. The move empties the parameter, so it has to come after its last use.
    m_LastUnlockedSkin = std::move(skin);
    // This path sets no timer to close the screen; it stays until the player presses a button.
    tween::DelayedCall(this, 1, [this] {
        HapticController::Instance()->DoHapticHeavy();
        newChestScreen.NextButton->SetActive(true);
        newChestScreen.ShopButton->SetActive(true);
    });
}

// Valid only after UnlockSkin, which sets the skin dereferenced here.
void TrophiesRoadManager::EquipSkin() {
    m_LastUnlockedSkin->Wear();
    SkinManager::Instance()->skinAutoSelected = false;
    SkinManager::Instance()->HasUnlockedNewSkin();
    Track("SkinEquipped", m_LastUnlockedSkin->Tracked({{"event_category", "METAUSAGE"},
                                                       {"event_name", "SkinEquipped"},
                                                       {"automatic_equip", "False"},
                                                       {"Action", "EquipChestRV"},
                                                       {"ActionFrom", "WINVIEW"}}));
    CloseTrophyRoadPanel();
}

void TrophiesRoadManager::OnNextClicked() {
    if (!ReturnToMap()) GameManager::Instance()->RestartGame();
}

void TrophiesRoadManager::CloseTrophyRoadPanel() {
    newChestScreen.ShopButton->SetActive(false);
    newChestScreen.NextButton->SetActive(false);
    ActivateClaimButton(false);
    ActivateTrophyRoadPanel(false);
    // On the map the finished events are not raised; their listeners hear only of chests opened
    // from the banner.
    if (ReturnToMap()) return;
    onPresentationFinished.Raise();
    onPresentationFinishedEvent.Raise();
}

void ChestRoadManager::SetPlayButtonVisibility(bool state) {
    playButton->SetActive(state);
    // The blocker is the exact opposite of the button, and OnUpdate reads it as the sign that an
    // opening is under way.
    clickBlocker->SetActive(!state);
}

// A chest whose opening was cut short, by a level or by scrolling, never calls back. It is still owed.
void ChestRoadManager::OnUpdate() {
    constexpr float kLongestOpening = 4;
    const bool isWaiting = clickBlocker->IsActiveSelf() && !SceneLoader::Instance()->IsInOrEnteringGameplay();
    // Any frame without the blocker, or with gameplay being entered, resets the count, so only an
    // unbroken wait of more than 4 s opens the chest screen.
    blockedSeconds_ = isWaiting ? blockedSeconds_ + time::Delta() : 0;
    if (blockedSeconds_ > kLongestOpening) OpenChestRoad();
}

void ChestRoadManager::ChestPaid() {
    // -1 means that no chest is on its way. The value is put back at the end, so a second call
    // changes nothing.
    if (openingChestLevel < 0) return;
    Keys::QUARN_CURRENT_MAX_OPENNED_CHEST.Set(openingChestLevel);
    // One offered at the launch has stood closed on the map all along.
    for (const auto platform : scenes::FindAll<SagaMapLevelObject>())
        if (platform->levelObjectNumber == openingChestLevel && platform->chestPlatform->IsActiveSelf())
            platform->ActivateOpennedChest();
    openingChestLevel = -1;
}

void ChestRoadManager::OpenChestRoad() {
    SceneLoader& router = *SceneLoader::Instance();
    router.chestOnGamePlayScene = true;
    router.LoadGameScene(router.currentSelectedLevel, true);
}

} // namespace quarn
