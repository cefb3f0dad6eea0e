#include "gameplay/ball/mc.h"

#include "framework/helpers/NumberText.h"
#include "framework/services/HapticController.h"
#include "gameplay/bonus/BonusEndPlatformView.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"
#include "meta/singular/SingularMissions.h"
#include "rewards/carousel/SkinAchievementManager.h"
#include "rewards/skins/ChallengeManager.h"

namespace quarn {
namespace {

constexpr float kPopUpSeconds = 0.95f;
constexpr float kPraiseX = 300;

Ref<Object> PopUp(const Template& source, Ref<Object> canvas, float x, std::string words) {
    Object& popUp = Instantiate(source, canvas);
    popUp.SetAnchoredPosition({x, 0});
    popUp.Get<Animator>()->Play("Base Layer.plus");
    popUp.Child(0).Get<Text>()->text = std::move(words);
    return popUp;
}

} // namespace

void mc::SetScore(int value) {
    if (value > score) ReportMissionEventInPlay(MissionEvent::kScore, value - score);
    score = value;
}

void mc::ShowScore() {
    if (std::exchange(shownScore_, *score) != *score) scoreText->text = NumberText(score);
}

bool mc::ComboExceeds(int rings) const {
    return scoreInRow > SaturatingMultiply(rings, Base::LevelNumber());
}
void mc::GrowCombo() {
    scoreInRow = SaturatingAdd(scoreInRow, Base::LevelNumber());
}
void mc::ResetCombo() {
    scoreInRow = Base::LevelNumber();
}

void mc::PlayPassSound() {
    pass->pitch = 1 + 0.2f * float(scoreInRow) / float(Base::LevelNumber());
    pass->Play();
}

void mc::TestPass() {
    const Ref<Object> ring = Base::Instance()->Ring(currentPlatformId);
    const auto view = ring ? ring->Get<GamePlatformView>() : nullptr;
    if (!view || object.Position().y >= ring->Position().y) return;

    // The revive block is left together with the ring that it hides. Asked before its parts fly off.
    const bool leavesTwo = currentPlatform && currentPlatform->Parent() == ring;
    if (view->IsDestructible) {
        PlayPassSound();
        HapticController::Instance()->DoHapticLight();
        Shatter(ring);
    }
    if (!std::exchange(m_HasPassedFirstPlatform, true) && !GameManager::Instance()->playClicked)
        GameManager::Instance()->OnPlayClicked();

    currentPlatform = {};
    SetScore(SaturatingAdd(score, scoreInRow));
    if (leavesTwo) {
        currentPlatformId += 2;
        StartRoutine(plusRoutine(scoreInRow));
        ResetCombo();
    } else {
        feverPlatformCount += m_OnFever;
        currentPlatformId += 1;
        GrowCombo();
        if (ComboExceeds(3)) StartFever();
        CountPassForChallenges();
    }
}

void mc::CountPassForChallenges() {
    constexpr auto kSixFloors = SkinChallenge::SixFloors;
    if (++passedInRow >= SkinAchievementManager::GetRequiredValue(kSixFloors))
        SkinAchievementManager::SetChallengeStatus(kSixFloors, true);
    if (ComboExceeds(m_FeverCount) && !Base::Instance()->isRewardLevel)
        SetChallenges(ChallengeType::CT_FEVER_PLATFORMS, ++m_CurrentFeverPlatformPassed);
}

void mc::ResetFeverChallenge() {
    SetChallenges(ChallengeType::CT_FEVER_PLATFORMS, m_CurrentFeverPlatformPassed = 0);
}

void mc::ForceDestroy(Ref<Object>, bool isBounce) {
    const Ref<Object> ring = Base::Instance()->Ring(currentPlatformId);
    if (currentPlatformId >= Base::Instance()->RingCount() - 1 || !ring || ring->Get<BonusEndPlatformView>())
        return;

    if (!IsInGoldBoost()) extraSplash->Play();
    if (LevelManager::instance->levelType != LevelType::MISSION) StartRoutine(plusRoutine(scoreInRow));
    SetScore(SaturatingAdd(score, scoreInRow));

    for (const Ref<Object> piece : ring->Children())
        if (const auto renderer = piece->Get<MeshRenderer>()) renderer->material = mcMat;
    Shatter(ring);
    HapticController::Instance()->DoHapticMedium();
    isBounce ? RequestBounce() : PlayPassSound();
    ++currentPlatformId;
}

void mc::BreakLayer(Ref<Object> ring, int combo) {
    pass->pitch = 1 + 0.1f * float(combo);
    pass->Play();
    scoreInRow = combo > 2 ? 1000 : 0;
    HapticController::Instance()->DoHapticLight();
    Shatter(ring);
}

Routine mc::plusRoutine(int plusScore) {
    std::vector<Ref<Object>> shown;
    if (isScoreIncrementAvailable)
        shown.push_back(PopUp(plusTemplate, canvas, 0, fmt::format("+{}", plusScore)));

    const auto comboIs = [this](int rings) {
        return scoreInRow == SaturatingMultiply(rings, Base::LevelNumber());
    };
    if (isRewardMessageAvailable && (comboIs(3) || comboIs(5)))
        shown.push_back(PopUp(plusAwesomeTemplate, canvas, kPraiseX,
                              awardMessages[random::Range(0, int(awardMessages.size()))]));

    co_await wait::Seconds(kPopUpSeconds);
    for (const Ref<Object> popUp : shown)
        if (popUp) popUp->Destroy();
}

} // namespace quarn
