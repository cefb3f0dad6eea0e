/*
 * Shows the invitation to a race, and the result with its coins. The invitation passes the
 * player's choice to RaceModeManager, which starts or refuses the race. The result screen settles
 * the reward on opening; continuing or finishing a video claims it, which locks the screen,
 * records the coins as owed and erases the race, and only then are the coins paid and the screen
 * closed. The lock lets only one of the two ways to claim go through.
 */
#include "meta/race/RacePopups.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/AdPlacements.h"
#include "framework/services/HapticController.h"
#include "framework/services/QuarnAdsManager.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"
#include "gameplay/tower/Base.h"
#include "meta/race/RaceModeManager.h"
#include "ui/screens/CoinView.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

namespace names = Constants::Tracking;

constexpr const char* kDoublePlacement = "RaceOverDoubleReward";
constexpr float kFlyInDelay = 0.5f, kDoubleSeconds = 3;
constexpr int kFlyingCoins = 50;

// The first race is free, and so are races in FreeRaceMode. GenerateRacers sets the key, so the
// answer can change once a race has started.
bool NeedsVideo() {
    return !Remote::WyxRaceModeRemoteConfig->FreeRaceMode && Keys::RACE_DID_FREE_TRY.Get() != 0;
}

void TrackRace(const char* event, sdk::Properties properties = {}) {
    properties[names::Level::LevelNumber] = Base::LevelNumber();
    properties[names::GameCount] = Tarnmoss().GamesPlayed();
    Track(event, properties);
}

void KeepNativeAdDown(bool mayShowLater) {
    const auto ad = NativeAdController::Instance();
    if (!ad || !ad->IsActive()) return;
    ad->CanShow = mayShowLater;
    ad->HideNativeAd();
}

void StandOn(Ref<Object> place, Object& marker) {
    marker.SetParent(place, Keep::Local);
    marker.SetLocalPosition(Vec3{0});
    marker.SetActive(true);
}

} // namespace

void RaceModePopupStart::OnEnable() {
    AllowNativeAd(false);
}

void RaceModePopupStart::OnUpdate() {
    KeepNativeAdDown(true);
}

void RaceModePopupStart::SetupStarUI() {
    const RaceModeManager& race = *RaceModeManager::Instance();
    rvVisual->SetActive(NeedsVideo());
    freeVisual->SetActive(!NeedsVideo());
    ui_raceLevelText->text = fmt::format(
        "{}\n{}", Localized("RACE_INVITE_GOAL", SaturatingAdd(Base::LevelNumber(), race.raceLenght)),
        Localized("RACE_INVITE_PRIZE"));
    playerFlag->sprite = race.realPlayerProfile->Flag();
    // Names and flags are filled by the same index, so both lists need an entry for each opponent.
    if (ui_RacersName.size() < race.racersProfiles.size())
        return log::Info("[RaceModePopupStart] Not enough Racer UI on StartUI for player count");
    for (std::size_t i = 0; i < race.racersProfiles.size(); ++i) {
        ui_RacersName[i]->text = race.racersProfiles[i]->Name;
        ui_RacersFlag[i]->sprite = race.racersProfiles[i]->Flag();
    }
}

void RaceModePopupStart::PlayClicked() {
    TrackRace(names::RaceMode::RaceStarted);
    RaceModeManager::Instance()->PlayRaceClicked(NeedsVideo());
}

void RaceModePopupStart::CloseClicked() {
    RaceModeManager::Instance()->CloseStartPopup();
    AllowNativeAd(true);
}

void RaceModePopupEnd::OnCreate() {
    // The event also reports coins that belong to other animators; Owns picks out this popup's, so
    // that only those vibrate.
    GenericRewardAnimator::ItemGroupedCompleted.Add(this, [this](ItemToAnimate& coin) {
        if (rewardAnimator && rewardAnimator->Owns(coin)) HapticController::Instance()->DoHapticLight();
    });
}

void RaceModePopupEnd::OnEnable() {
    AllowNativeAd(false);
    if (isPodium) {
        winSound->Play();
        // Sets coinReward from the rank, so it has to run before the text and the owed coins use
        // it.
        SetUpPodium();
    }
    coinText->text = std::to_string(coinReward);
    // An expired race is off the record already, so nothing would bring this screen back.
    if (!Race::IsOnRecord()) owed_.emplace_back(coinReward);
    HapticController::Instance()->DoHapticLight();
    StartRoutine(FlyCoins());
    Tarnmoss().OnRewardedVideoButtonShown(kDoublePlacement);
}

void RaceModePopupEnd::OnUpdate() {
    KeepNativeAdDown(false);
}

void RaceModePopupEnd::SetUpPodium() {
    const RaceModeManager& race = *RaceModeManager::Instance();
    // Ranks count from 1 and places from 0, so rank 2 is place 1. A rank outside 1 to 3 would make
    // at() throw; ShowEndPopup opens the podium popup only for those three.
    const int playerPlace = race.playerRank - 1;
    coinReward = coinPerRank.at(playerPlace);
    podiumProfiles = {};
    podiumProfiles[playerPlace] = race.realPlayerProfile;
    StandOn(placeParent[playerPlace], *playerView);
    playerFlag->sprite = race.realPlayerProfile->Flag();

    for (int racer = 0; racer < std::ssize(race.racersProfiles); ++racer) {
        const int rank = race.racersRank[racer];
        // The player's place is already taken and each place keeps its first holder, so an equal
        // rank displaces nobody. Unranked opponents and ranks 4 and 5 are left out.
        if (rank >= 1 && rank <= std::ssize(podiumProfiles) && !podiumProfiles[rank - 1])
            podiumProfiles[rank - 1] = race.racersProfiles[racer];
    }
    // The markers take the places from the top down.
    for (int place = 0, marker = 0; place < std::ssize(podiumProfiles); ++place) {
        // With the player second, markers 0 and 1 go to places 0 and 2.
        if (place == playerPlace || !podiumProfiles[place] || marker >= std::ssize(racersView)) continue;
        StandOn(placeParent[place], *racersView[marker]);
        racersFlag[marker]->sprite = podiumProfiles[place]->Flag();
        racersName[marker++]->text = podiumProfiles[place]->Name;
    }
}

Routine RaceModePopupEnd::FlyCoins() {
    if (Remote::WyxCasualUIConfig->IsSagaMapMainMenu || !rewardAnimator) co_return;
    co_await wait::RealSeconds(kFlyInDelay);
    CoinView& wallet = *CoinView::Instance();
    // After a claim PayAndClose hides the wallet, so it is not brought up again here.
    if (!locked) wallet.Show();
    rewardAnimator->NewGenericRewardAnimation(reward, kFlyingCoins,
                                              rewardAnimator->object.ToLocal(coinText->object.Position()),
                                              wallet.object.Position(), 0);
}

void RaceModePopupEnd::ContinueClicked() {
    if (locked) return;
    Claim();
    PayAndClose(false);
}

void RaceModePopupEnd::DoubleRewardClicked() {
    if (const auto ads = QuarnAdsManager::Instance(); !locked && ads->IsVideoReady())
        ads->ShowVideo({this, &RaceModePopupEnd::OnVideoEnded}, kDoublePlacement);
}

void RaceModePopupEnd::OnVideoEnded(bool watched) {
    if (!watched || locked) return;
    // Doubled before Claim, which works out the owed coins from coinReward.
    coinReward = SaturatingMultiply(coinReward, 2);
    Claim();
    multiplyButton->SetActive(false);
    continueButton->SetActive(false);
    moneyFX->Play();
    coinText->text = std::to_string(coinReward);
    StartRoutine(FlyCoins());
    HapticController::Instance()->DoHapticMedium();
    tween::DelayedCall(this, kDoubleSeconds, [this] { PayAndClose(true); });
}

void RaceModePopupEnd::Claim() {
    locked = true;
    // An expired race already owes its reward from OnEnable, so only the difference is added: with
    // 100 unpaid and the reward doubled to 200, another 100. Otherwise the whole reward is added.
    owed_.emplace_back(coinReward - (owed_.empty() ? 0 : owed_.front().Unpaid()));
    if (const auto bar = NavBarManager::Instance()) bar->HideRaceOverIcon();
    // The race leaves the record only after its coins have been noted as owed.
    RaceModeManager::Instance()->CloseEndPopup();
}

void RaceModePopupEnd::GetRewards() {
    if (!locked) Claim();
    for (const CoinPayout& payout : owed_) payout.PayRest();
}

void RaceModePopupEnd::PayAndClose(bool doubled) {
    GetRewards();
    TrackRace(names::RaceMode::RaceFinished,
              {{names::RaceMode::CoinGain, coinReward}, {names::RaceMode::DoubleReward, doubled}});
    if (const auto wallet = CoinView::Instance()) wallet->Hide();
    object.SetActive(false);
    AllowNativeAd(true);
}

} // namespace quarn
