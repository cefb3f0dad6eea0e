/*
 * Pays for the rings that the ball passes or smashes, keeps the combo, and shows the gains as
 * pop-ups. The combo, scoreInRow, is held in points and not in rings: one ring is worth the level
 * number, so at level 4 three rings are 12. TestPass handles a ring fallen past and ForceDestroy a
 * smashed one; both pay the combo and then move currentPlatformId on.
 */
#include "gameplay/ball/mc.h"

#include "framework/helpers/NumberText.h"
#include "framework/localization/Localization.h"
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
/// Clear of the score's pop-up, which it may come with.
constexpr float kPraiseX = 320;

Ref<Object> PopUp(const Template& source, Ref<Object> canvas, float x, std::string words) {
    Object& popUp = Instantiate(source, canvas);
    popUp.SetAnchoredPosition({x, 0});
    popUp.Get<Animator>()->Play("Base Layer.plus");
    popUp.Child(0).Get<Text>()->text = std::move(words);
    return popUp;
}

} // namespace

// Missions hear of a rise alone, and by its difference: going from 30 to 42 reports 12, while a
// fall reports nothing.
void mc::SetScore(int value) {
    if (value > score) ReportMissionEventInPlay(MissionEvent::kScore, value - score);
    score = value;
}

void mc::ShowScore() {
    // The text is rebuilt only when the score differs from the one last shown.
    if (std::exchange(shownScore_, *score) != *score) scoreText->text = NumberText(score);
}

// The comparison is strict. At level 4, ComboExceeds(3) needs more than 12, so a combo reset to 4
// gets there on its third growth, at 16.
bool mc::ComboExceeds(int rings) const {
    return scoreInRow > SaturatingMultiply(rings, Base::LevelNumber());
}
void mc::GrowCombo() {
    scoreInRow = SaturatingAdd(scoreInRow, Base::LevelNumber());
}
void mc::ResetCombo() {
    // One ring's worth and not zero, so that the next ring still pays.
    scoreInRow = Base::LevelNumber();
}

void mc::PlayPassSound() {
    // Dividing by the level number makes the pitch follow rings and not points: at level 4, a
    // combo of 12 gives 1 + 0.2 * 3 = 1.6.
    pass->pitch = 1 + 0.2f * float(scoreInRow) / float(Base::LevelNumber());
    pass->Play();
}

void mc::TestPass() {
    const Ref<Object> ring = Base::Instance()->Ring(currentPlatformId);
    const auto view = ring ? ring->Get<GamePlatformView>() : nullptr;
    // The ring counts as passed once it is above the ball; at equal height it does not yet.
    if (!view || object.Position().y >= ring->Position().y) return;

    // The revive block is left together with the ring that it hides. Asked before its parts fly off.
    const bool leavesTwo = currentPlatform && currentPlatform->Parent() == ring;
    // A ring that cannot be destroyed still pays and advances below, but without sound, haptics or
    // shattering. The sound comes before the combo grows, so its pitch matches the points paid.
    if (view->IsDestructible) {
        PlayPassSound();
        HapticController::Instance()->DoHapticLight();
        Shatter(ring);
    }
    // The exchange stands first, so that the flag is set on the first pass even if play was
    // already clicked.
    if (!std::exchange(m_HasPassedFirstPlatform, true) && !GameManager::Instance()->playClicked)
        GameManager::Instance()->OnPlayClicked();

    currentPlatform = {};
    SetScore(SaturatingAdd(score, scoreInRow));
    if (leavesTwo) {
        // Skips the hidden ring too, for example from 7 to 9. The pop-up gets the old combo by
        // value before it is reset.
        currentPlatformId += 2;
        StartRoutine(plusRoutine(scoreInRow));
        ResetCombo();
    } else {
        // Counted before StartFever below, so the ring that sets off a fever is not itself a fever
        // ring.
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
    // The last ring and the bonus platforms are never smashed: of 10 rings, only 0 to 8 qualify.
    // The combo is left as it is here; RunBoosts grows it before calling.
    if (currentPlatformId >= Base::Instance()->RingCount() - 1 || !ring || ring->Get<BonusEndPlatformView>())
        return;

    if (!IsInGoldBoost()) extraSplash->Play();
    if (LevelManager::instance->levelType != LevelType::MISSION) StartRoutine(plusRoutine(scoreInRow));
    SetScore(SaturatingAdd(score, scoreInRow));

    // Recoloured before shattering, while the pieces are still the ring's children.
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
    // The combo is set outright from the argument: 3 makes it 1000, with pitch 1.3, while 2 makes
    // it 0, with pitch 1.2. No score is paid and currentPlatformId stays.
    scoreInRow = combo > 2 ? 1000 : 0;
    HapticController::Instance()->DoHapticLight();
    Shatter(ring);
}

// Smashes come faster than a pop-up lasts, in a boost: each adds to the one that shows.
Routine mc::plusRoutine(int plusScore) {
    if (isScoreIncrementAvailable) {
        // While "+12" still shows, a gain of 16 turns it into "+28"; once it has expired, the sum
        // starts afresh.
        const int total = shownPlus_.object ? SaturatingAdd(shownPlus_.amount, plusScore) : plusScore;
        ShowPopUp(shownPlus_, plusTemplate, 0, fmt::format("+{}", total));
        shownPlus_.amount = total;
    }

    const auto comboIs = [this](int rings) {
        // Equality, unlike ComboExceeds, so that praise comes at the mark and not on each ring
        // after it: at level 4, at 12 and at 20.
        return scoreInRow == SaturatingMultiply(rings, Base::LevelNumber());
    };
    if (isRewardMessageAvailable && (comboIs(3) || comboIs(5)))
        ShowPopUp(shownPraise_, plusAwesomeTemplate, kPraiseX,
                  Localized(awardMessages[random::Range(0, int(awardMessages.size()))]));
    co_return;
}

// Keeps one pop-up per slot. A live one gets new words and a later end, and the ExpirePopUp
// already waiting on it sees that end: shown at 2 s and again at 2.5 s, it goes at 3.45 s.
void mc::ShowPopUp(ShownPopUp& shown, const Template& source, float x, std::string words) {
    if (shown.object) {
        shown.object->Get<Animator>()->Play("Base Layer.plus");
        shown.object->Child(0).Get<Text>()->text = std::move(words);
    } else {
        shown.object = PopUp(source, canvas, x, std::move(words));
        StartRoutine(ExpirePopUp(shown));
    }
    shown.until = time::Now() + kPopUpSeconds;
}

// The reference is held across the wait, so shown must outlive the routine. A panel coming into
// sight ends the pop-up early.
Routine mc::ExpirePopUp(ShownPopUp& shown) {
    co_await wait::Until([&shown] { return time::Now() >= shown.until || canvas::IsPanelInSight(); });
    if (shown.object) shown.object->Destroy();
    // An empty slot makes the next ShowPopUp build a new pop-up and plusRoutine begin a new sum.
    shown.object = {};
}

} // namespace quarn
