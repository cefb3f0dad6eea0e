/*
 * Runs the gameplay scene's interface: start-up bookkeeping, the settings group, revives and the
 * coin collector. The first frame applies the sound setting, then settles the day streak and the
 * finished challenges before it saves the preferences. After that each update eases the progress
 * bar, while the button handlers answer taps and mostly pass the work on to the services or the
 * ball.
 */
#include "ui/screens/UI.h"

#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/AdPlacements.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/QuarnAdsManager.h"
#include "gameplay/ball/mc.h"
#include "rewards/skins/ChallengeManager.h"
#include "rewards/skins/SkinManager.h"
#include "ui/screens/DayStreak.h"
#include "ui/screens/PlayerSettings.h"

namespace quarn {
namespace {

constexpr float kInputBlockSeconds = 0.3f;
/// The share of the way that the progress bar catches up each frame.
constexpr float kProgressEasing = 0.1f;
constexpr float kCoinStepSeconds = 0.05f, kCollectEndSeconds = 0.2f;
const Vec2 kCollectSparksPlace{0, 140};

} // namespace

void UI::OnCreate() {
    Invoke(kInputBlockSeconds, [this] { TryCloseBlockingOverlay(); });
}

void UI::OnFirstFrame() {
    PlayerSettings::ApplySound();
    const DayStreak streak = CheckDayStreak();
    // NextDay adds to the day challenges and Broken sets them back to 0; another result leaves
    // their count alone.
    if (streak == DayStreak::NextDay) AdvanceChallenges(ChallengeType::CT_Days);
    if (streak == DayStreak::Broken) SetChallenges(ChallengeType::CT_Days, 0);

    const int achieved = int(std::ranges::count(ChallengeManager::GetInstance()->challengeDone, true));
    // The stored count has to be compared before the next line overwrites it. With 2 stored and 3
    // done the flag is set, and at the next start 3 against 3 no longer sets it. The |= keeps a
    // flag that is already true.
    isNewCative |= Keys::QUARN_SKIN_UNLOCK_COUNT.Get() < achieved;
    Keys::QUARN_SKIN_UNLOCK_COUNT.Set(achieved);
    fillAmount = SkinManager::Instance()->GetUnlockedSkinAmount();
    if (m_FilledShop) m_FilledShop->fillAmount = fillAmount;
    prefs::Save();
}

void UI::OnUpdate() {
    const mc& ball = *mc::Instance();
    // Each frame closes a tenth of the remaining gap: towards a progress of 0.5 the bar goes from
    // 0 to 0.05, then to 0.095, slowing as it gets near.
    ball.progression->fillAmount = Lerp(ball.progression->fillAmount, ball.Progress(), kProgressEasing);
}

void UI::SettingsClicked() {
    Tarnmoss().HideCrossPromo();
    // The sound button's own active flag stands for the whole group, so there is no separate open
    // state to keep in step.
    const bool opens = !soundButton->IsActiveSelf();
    soundButton->SetActive(opens);
    gcButton->SetActive(opens);
    gdprButton->SetActive(opens && Tarnmoss().PrivacyApplies());
    click->Play();
    settingsToggled.Raise(opens);
}

void UI::SoundsClicked() {
    PlayerSettings::ToggleSound();
    click->Play();
}

void UI::ShowGC() {
    Tarnmoss().ShowGameServicesLeaderboard();
    click->Play();
}

void UI::ShowGDPR() {
    Tarnmoss().ShowPrivacySettings();
    if (const auto nativeAd = NativeAdController::Instance()) nativeAd->HideNativeAd();
}

void UI::Revive() {
    click->Play();
    const auto ads = QuarnAdsManager::Instance();
    // Without a ready video the tap only makes its click.
    if (!ads->IsVideoReady()) return;
    const auto onResult = [](bool watched) {
        if (!watched) return;
        Tarnmoss().TrackCustomEvent({.name = "RVRevive"});
        mc::Instance()->Revive();
    };
    ads->ShowVideo({this, onResult}, "ReviveRV");
}

void UI::ReviveCoins() {
    click->Play();
    CurrencyManager::AddCurrency(-1);
    mc::Instance()->Revive();
}

RoutineHandle UI::ActivateCoinsCollector(int coinsCount, int totalValue) {
    return StartRoutine(CollectCoins(coinsCount, totalValue));
}

Routine UI::CollectCoins(int coinsCount, int totalValue) {
    const CoinPayout payout(totalValue);
    sparksVfx->Play();
    for (int coin = 0; coin < coinsCount; ++coin) {
        // The coin just hidden goes to the back, so the next step takes a different one. An empty
        // pool leaves only the number counting.
        if (!coinsRectsPool.empty()) {
            coinsRectsPool.front()->SetActive(false);
            std::ranges::rotate(coinsRectsPool, coinsRectsPool.begin() + 1);
        }
        // Worked out from the total at each step, so rounding errors don't add up: 100 in 3 steps
        // shows 33, 67 and 100. The double also keeps the product from overflowing an int.
        coinsIncrementText->text = std::to_string(RoundToInt(double(totalValue) * (coin + 1) / coinsCount));
        co_await wait::Seconds(kCoinStepSeconds);
    }
    co_await wait::Seconds(kCollectEndSeconds);
    isCollectingFinished = true;
    sparksVfx->object.SetAnchoredPosition(kCollectSparksPlace);
    sparksVfx->Play();
    payout.PayRest();
}

} // namespace quarn
