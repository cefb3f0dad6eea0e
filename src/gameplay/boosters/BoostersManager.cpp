/*
 * Keeps the booster counts in the preferences, offers the boosters in a pop-up as play starts, and
 * uses or sells them. A tap enters at SelectBooster: a held booster goes on to DoBooster, which
 * takes one off, starts its effect and closes the pop-up, while a missing one may be earned by a
 * rewarded video. Counts changed here pass through SetQuantity, whose event refreshes the bubble
 * buttons and, if configured, checks the missions.
 */
#include "gameplay/boosters/BoostersManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/FSMManager.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/boosters/BoosterEffects.h"
#include "gameplay/boosters/MidasHand.h"
#include "gameplay/tower/Base.h"
#include "meta/missions/MissionsManager.h"

namespace quarn {
namespace {

/// A ball this low has left the start ring.
constexpr float kStartHeight = 15;

const WyxMissionConfig& Config() {
    return Remote::WyxMissionConfig;
}

// None has no key, so its count reads as 0 and writing it stores nothing.
std::optional<PrefKey> GetQuantityKeyByBoosterType(BoosterType type) {
    switch (type) {
    case BoosterType::Shield: return BoostersManager::BOOSTER_SHIELD_LAST_QUANTITY_KEY;
    case BoosterType::Fever: return BoostersManager::BOOSTER_FEVER_LAST_QUANTITY_KEY;
    case BoosterType::MidasHand: return BoostersManager::BOOSTER_MIDASHAND_LAST_QUANTITY_KEY;
    default: return {};
    }
}

} // namespace

std::string ToString(BoosterType type) {
    // The names must stay in the order of the enum, which serves as the index; at() throws for a
    // value beyond them.
    return std::array{"None", "Shield", "Fever", "MidasHand"}.at(int(type));
}

void BoostersManager::OnCreate() {
    s_instance = this;
    TryGetPreferencesLastUsedBooster();
    if (Config().Mission && Config().UncompleteMissionsOnNoMoreBooster)
        BoostersQuantityChanged.Add(this, &BoostersManager::CheckForUncompleteMissionOnNoMoreBooster);
}

void BoostersManager::TryGetPreferencesLastUsedBooster() {
    lastSelectedBooster = BoosterType(BOOSTER_LAST_SELECTED_TYPE_KEY.Get());
}

void BoostersManager::OnFirstFrame() {
    boostersMobView->SetActive(false);
    // Without missions the phase listener is not added, so the pop-up stays hidden.
    if (!Config().Mission) return;
    FSMManager::onGamePhaseChanged.Add(this, &BoostersManager::OnGamePhaseChanged);
    boosterMaxQuantity = Config().BoosterMaxQuantity;
}

void BoostersManager::OnGamePhaseChanged(GamePhase, GamePhase newPhase) {
    boosterPopupOpen = newPhase == GamePhase::GAME && Keys::MISSION.Get() == 0;
    boostersMobView->SetActive(boosterPopupOpen);
    // A skippable pop-up leaves the ball active, so the player can simply play on. Otherwise the
    // ball is held until CloseBoosterMobView frees it.
    if (!boosterPopupOpen || Config().SkippableBoosterPopup) return;
    BlockInputs();
    Invoke(0, [this] { ShowNoThanks(); });
}

void BoostersManager::BlockInputs() {
    mc::Instance()->isActive = false;
}

void BoostersManager::ShowNoThanks() {
    noThanksButton->SetActive(true);
}

void BoostersManager::OnUpdate() {
    if (!boostersMobView->IsActive()) return;
    CheckForBoosterPopupClosedByMovement();
    // Asked again, since the movement check may just have closed the pop-up.
    if (boostersMobView->IsActive() && mc::Instance()->object.Position().y <= kStartHeight)
        CloseBoosterMobView();
}

void BoostersManager::CheckForBoosterPopupClosedByMovement() {
    if (closedByMovement) return;
    // DeltaAngle measures the short way round: with the default margin of 50, a yaw of 350 counts
    // as 10 and keeps the pop-up open, while 300 counts as 60 and closes it.
    const float yaw = std::abs(DeltaAngle(0, Base::Instance()->object.LocalEuler().y));
    if (yaw <= closeBoosterPopupOnMovementMargin) return;
    closedByMovement = true;
    CloseBoosterMobView();
}

void BoostersManager::CloseBoosterMobView() {
    boosterPopupOpen = false;
    // Undoes BlockInputs, so a way of closing the pop-up that bypasses this method would leave the
    // ball held.
    mc::Instance()->isActive = true;
    boostersMobView->SetActive(false);
}

void BoostersManager::SelectBooster(BoosterType type) {
    // Set before a video is shown, because OnRVWatched learns only whether it was watched and
    // takes the type from here.
    lastSelectedBooster = type;
    BOOSTER_LAST_SELECTED_TYPE_KEY.Set(int(type));
    // A held booster is used at once. One that is missing is offered for a video if boosters are
    // for sale, and otherwise its button is told of the tap. If no video is ready, nothing
    // happens.
    if (HasBooster(type))
        DoBooster(type, {this, &BoostersManager::CloseBoosterMobView});
    else if (!Config().CanRVBuyBoosters)
        BoosterButtonClicked.Raise(type);
    else if (Tarnmoss().IsRewardedVideoAvailable())
        Tarnmoss().ShowRewardedVideo({this, &BoostersManager::OnRVWatched}, BOOSTER_REWARDED_TYPE);
}

void BoostersManager::DoBooster(BoosterType type, const Action& onBoosterUsed) {
    if (!HasBooster(type)) return;
    // The count drops before the effect starts, so listeners to the change run first.
    RemoveBoosterQuantity(type, 1);
    if (type == BoosterType::Shield) ShieldBoostManager::Instance()->UseBooster();
    if (type == BoosterType::Fever) MegaFeverBoostManager::Instance()->UseBooster();
    if (type == BoosterType::MidasHand) MidasHandBoostManager::Instance()->UseBooster();
    powerUpUsed = ToString(type);
    Track("powerup_used", {{"level", Base::LevelNumber()}, {"powerup_type", powerUpUsed}});
    // Comes last; from SelectBooster this closes the pop-up and frees the ball.
    onBoosterUsed();
}

void BoostersManager::OnRVWatched(bool watched) {
    // A video that was not watched to its reward adds nothing. A watched one only adds to the
    // count, so the booster still has to be tapped to be used.
    if (!watched) return;
    AddBoosterQuantity(lastSelectedBooster, Config().RVBuyBoosterQuantity);
    // Raised before tracking, so that the reported count includes this video.
    SetRvCount(SaturatingAdd(GetRvCount(), 1));
    Track("powerup_collected", {{"powerup_type", ToString(lastSelectedBooster)},
                                {"level", Base::LevelNumber()},
                                {"count", GetRvCount()},
                                {"rv_type", BOOSTER_REWARDED_TYPE}});
}

int BoostersManager::GetBoosterQuantity(BoosterType type) const {
    const auto key = GetQuantityKeyByBoosterType(type);
    // A negative stored value reads as 0.
    return key ? std::max(key->Get(), 0) : 0;
}

void BoostersManager::AddBoosterQuantity(BoosterType type, int quantity) {
    // Anything above the maximum is dropped: with 4 held and a maximum of 5, adding 3 stores 5.
    SetQuantity(type, std::min(SaturatingAdd(GetBoosterQuantity(type), quantity), boosterMaxQuantity));
}

void BoostersManager::MultiplyBoosterQuantity(BoosterType type, int multiplicator) {
    SetQuantity(type,
                std::min(SaturatingMultiply(GetBoosterQuantity(type), multiplicator), boosterMaxQuantity));
}

void BoostersManager::RemoveBoosterQuantity(BoosterType type, int quantity) {
    // Must be set before SetQuantity, whose event leads to the mission check that compares against
    // it.
    lastUsedBoosterType = type;
    // Subtracting as double keeps extreme quantities from overflowing int. Taking 3 from 1 gives
    // -2, which SetQuantity stores as 0.
    SetQuantity(type, Saturate(double(GetBoosterQuantity(type)) - quantity));
}

void BoostersManager::SetQuantity(BoosterType type, int quantity) {
    if (const auto key = GetQuantityKeyByBoosterType(type)) key->Set(std::max(quantity, 0));
    // Raised even if the count stayed the same, so listeners must cope with a change that is none.
    BoostersQuantityChanged.Raise();
}

void BoostersManager::CheckForUncompleteMissionOnNoMoreBooster() {
    const auto missions = MissionsManager::Instance();
    if (!missions) return;
    // Looks at each kind and not just the one that ran out, but asks for the feedback only for the
    // booster last used.
    for (const MissionRewardType reward :
         {MissionRewardType::Shield, MissionRewardType::MidasHand, MissionRewardType::Fever}) {
        if (HasBooster(BoosterFor(reward))) continue;
        missions->missionsDatas->UncompleteAllMissionsWithRewardType(reward);
        if (BoosterFor(reward) == lastUsedBoosterType) Keys::MISSION_FORCE_NEW_MISSION_FEEDBACK.Set(1);
    }
}

void BoosterBubbleButton::OnFirstFrame() {
    tooltipObject->SetActive(false);
    RefreshBoosterInformation();
    BoostersManager::Instance()->BoostersQuantityChanged.Add(this,
                                                             &BoosterBubbleButton::OnBoostersQuantityChanged);
    BoostersManager::Instance()->BoosterButtonClicked.Add(this, &BoosterBubbleButton::OnBoosterButtonClicked);
}

void BoosterBubbleButton::OnBoosterButtonClicked(BoosterType tapped) {
    // Each bubble hears of the tap, and only the one that was tapped answers, by showing its
    // tooltip again.
    if (tapped == boosterType) RefreshBoosterInformation();
}

void BoosterBubbleButton::RefreshBoosterInformation() {
    const int held = BoostersManager::Instance()->GetBoosterQuantity(boosterType);
    // With none held, the button either offers a video or, when boosters are not for sale,
    // explains itself with the tooltip.
    const bool isForSale = held == 0 && Config().CanRVBuyBoosters;
    counter->text = held > 0 ? std::to_string(held) : "";
    lockIcon->SetActive(held == 0);
    rvIcon->SetActive(isForSale);
    if (isForSale) Tarnmoss().OnRewardedVideoButtonShown(BoostersManager::BOOSTER_REWARDED_TYPE);

    tooltipObject->SetActive(held == 0 && !isForSale);
    // The earlier timer has to go, or it would cut a new tooltip short: after refreshes at 0 s and
    // 2 s, it would hide at 3 s instead of 5 s.
    tooltipTimer_.Stop();
    tooltipTimer_ = Invoke(TOOLTIP_DURATION, [this] { tooltipObject->SetActive(false); });
}

void BoosterMobView::OnCreate() {
    closeButton->SetActive(Config().SkippableBoosterPopup);
    backgroundGradient->from = kBlack.WithAlpha(Config().SkippableBoosterPopup ? 0.25f : 0.75f);
}

} // namespace quarn
