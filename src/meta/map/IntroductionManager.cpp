/*
 * Leads a new player through the map's hints and saves the step reached. A touch arms the check
 * for movement, a drag then swaps the first hint for the second, and selecting a level brings up
 * the third. Each showing of the map either counts a visit, while the scroll hint is still
 * unanswered, or puts all the hints away.
 */
#include "meta/map/IntroductionManager.h"

#include "framework/flow/SceneLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapTouchManager.h"
#include "meta/map/SagaMapView.h"
#include "ui/screens/Showing.h"

namespace quarn {
namespace {

constexpr PrefKey kStep = Keys::SAGAMAP_INTRO_DONE, kVisits = Keys::SAGAMAP_INTRO_SEEN;
// These values are saved, so renumbering them would put existing players on another step.
enum Step { kScroll, kSelect, kDone };

constexpr float kBeatSeconds = 0.4f;
constexpr float kHandPressed = 0.4f, kHandLifted = 0.6f;

} // namespace

bool IntroductionManager::IsDone() {
    return kStep.Get() == kDone;
}

void IntroductionManager::OnFirstFrame() {
    if (kStep.Get() == kScroll) Begin();
}

void IntroductionManager::Begin() {
    StartIntroduction();
    Event<>& mapShown = SceneLoader::Instance()->sagaMapShowed;
    // Begin can run again through debugIntroduction; removing first keeps one listener, so a visit
    // is not counted twice.
    mapShown.Remove(this);
    mapShown.Add(this, &IntroductionManager::CountUserSeenIntro);
}

void IntroductionManager::StartIntroduction() {
    SagaMapTouchManager::Instance()->onTouchBegan.Add(this, &IntroductionManager::ActivateCheckForMoved);
    learnToScroll->SetActive(true);
}

void IntroductionManager::OnUpdate() {
    if (SceneLoader::Instance()->IsInOrEnteringGameplay()) return;
    if (std::exchange(debugIntroduction, false)) {
        kVisits.Delete();
        kStep.Delete();
        Begin();
    }
    // Armed by a touch that began during the introduction, so an earlier drag does not pass for an
    // answer.
    if (checkForMoved && SagaMapTouchManager::Instance()->touchMoved) {
        checkForMoved = false;
        UserMoved();
    }
}

void IntroductionManager::UserMoved() {
    SagaMapTouchManager::Instance()->onTouchBegan.Remove(this);
    kStep.Set(kSelect);
    learnToScroll->SetActive(false);
    SetActiveIfAny(learnToSelectLevel, true);
}

void IntroductionManager::UserSelectedALevel() {
    kStep.Set(kDone);
    SetActiveIfAny(learnToSelectLevel, false);
    SetActiveIfAny(learnToPressPlay, true);
}

void IntroductionManager::CountUserSeenIntro() {
    if (kStep.Get() == kScroll) {
        const int visits = kVisits.Get();
        // With a limit of 2, the showings that find 0, 1 and 2 are counted, and the fourth finds 3
        // and ends the tutorial.
        if (visits <= howManyBeforeAutoSkip) {
            kVisits.Add(1);
            return log::Info("[IntroductionManager] seenIntro => {}", visits);
        }
        kStep.Set(kDone);
    }
    for (const auto hint : {learnToScroll, learnToSelectLevel, learnToPressPlay}) SetActiveIfAny(hint, false);
}

void LearnToScrollAnimation::OnEnable() {
    if (!currentAnimation.IsPlaying()) Stroke(-kStroke);
}

// Each stroke takes 2 seconds, rests for 0.4 and then starts the next with the sign turned. As the
// moves are relative, -300 and +300 bring the hand back to where it began.
void LearnToScrollAnimation::Stroke(float distance) {
    currentAnimation = tween::Sequence(this)
                           .Append(tween::Scale(object, kHandPressed, kBeatSeconds))
                           .Append(tween::LocalMoveY(object, distance, 3 * kBeatSeconds).Relative())
                           .Append(tween::Scale(object, kHandLifted, kBeatSeconds));
    currentAnimation.OnComplete(this, [=, this] {
        currentAnimation = tween::DelayedCall(this, kBeatSeconds, [=, this] { Stroke(-distance); });
    });
}

void LearnToSelectALevel::OnEnable() {
    if (!pulse_.IsActive())
        pulse_ = tween::Scale(object, kHandLifted, kBeatSeconds).Loops(kForever, Loop::Yoyo);
}

void LearnToSelectALevel::OnUpdate() {
    const auto platform = SceneLoader::Instance()->sagaMapView->currentLevelObjectInSweetSpot;
    if (!platform || !platform->isUnlocked) return;
    // A new glide starts each frame towards where the platform is now, so the last one must go or
    // they would pull against each other.
    glide_.Kill();
    glide_ = tween::Move(object, platform->object.Position() + posModifier, 0.2f);
}

} // namespace quarn
