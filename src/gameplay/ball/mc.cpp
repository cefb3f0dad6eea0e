/*
 * Runs the ball from frame to frame: set-up, spin, drag, progress and the velocity it leaves with.
 * Contact code sets request flags, and late update turns the first one it finds into a velocity,
 * so contacts in the same frame cannot overwrite each other's speed. The ring index is clamped
 * before the pass test uses it. Stopping the ball makes its body kinematic, and a request met in
 * that state is dropped without moving it.
 */
#include "gameplay/ball/mc.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/tower/Base.h"
#include "meta/singular/SingularMissions.h"
#include "rewards/skins/ChallengeManager.h"
#include "ui/screens/ReviveView.h"
#include "ui/screens/UI.h"

namespace quarn {
namespace {

constexpr float kSpinDegreesPerSecond = 1000;
constexpr float kSpinDecay = 2;
constexpr float kMagnetRange = 2;

struct PendingVelocity {
    // A pointer to member, so that the table can both read and clear the flag it names.
    bool mc::*flag;
    float speed;
    bool countsAsBounce;
};

/// In order of precedence.
constexpr PendingVelocity kPendingVelocities[] = {
    {&mc::setUpvelocity, mc::kBounceSpeed, true},
    {&mc::setSmallBounceVelocity, 25, true},
    {&mc::setBigBounceVelocity, 120, true},
    {&mc::setMegaBounceVelocity, 210, false},
    {&mc::setUpvelocityDown, -mc::kBounceSpeed, false},
};

} // namespace

void mc::OnCreate() {
    StartPosition = object.Position();
    BestScore = Keys::QUARN_BEST_SCORE.Get();
    GameManager::Instance()->currentLevelWon = false;
}

void mc::OnFirstFrame() {
    if (!Remote::WyxMissionConfig->Mission) Tarnmoss().ShowCrossPromo();
    if (!Keys::QUARN_CURRENT_LEVEL.Exists()) UI::Instance()->isNewCative = true;
    AdvanceChallenges(ChallengeType::CT_Game_Start);
    currentPlatform = {};
    levelFrom->text = std::to_string(Base::LevelNumber());
    levelTo->text = std::to_string(Base::LevelNumber() + 1);

    ReviveView::Instance()->OnRevive.Add(this, &mc::Revive);
    GameManager::Instance()->OnRestart.Add(this, &mc::OnRestart);
    OnChestRoomClosed.Add(this, &mc::CloseChestRoom);
    StartRoutine(RunBoosts());
}

void mc::OnPhysicsStep() {
    // The hold of a magnet also lapses when nothing lies within 2 units beneath the ball.
    if (isInMagnetBehavior && !physics::Raycast({object.Position(), -object.Up()}, kMagnetRange))
        isInMagnetBehavior = false;
}

void mc::OnUpdate() {
    ShowScore();
    const float dt = time::SmoothDelta();
    anim->object.Rotate(rotDirection * (kSpinDegreesPerSecond * dt));
    // The spin fades in proportion to what is left: at 60 frames a second, each frame takes off
    // about a thirtieth.
    rotDirection = Lerp(rotDirection, Vec3{0}, kSpinDecay * dt);
    body->drag = Lerp(startDrag, finalDrag, Progress());

    // The lower bound is applied last, so a tower without rings gives 0 rather than -1.
    currentPlatformId = std::max(std::min(currentPlatformId, Base::Instance()->RingCount() - 1), 0);
    TestPass();
    ShowPowers();
}

void mc::OnLateUpdate() {
    for (const auto& [flag, speed, countsAsBounce] : kPendingVelocities) {
        // Reading a flag clears it, but the loop stops at the first one set, so a lower request
        // waits for a later frame.
        if (!std::exchange(this->*flag, false)) continue;
        if (!body->IsKinematic()) body->velocity = kUp * speed;
        if (countsAsBounce) ReportMissionEventInPlay(MissionEvent::kBounce);
        break;
    }
    ignoreObstaclesThisFrame = false;
}

float mc::Progress() const {
    // With 11 rings, index 5 gives 0.5. The divisor is at least 1, so a tower of one ring or none
    // does not divide by zero.
    return Clamp01(float(currentPlatformId) / float(std::max(Base::Instance()->RingCount() - 1, 1)));
}

void mc::Spin() {
    for (int axis = 0; axis < 3; ++axis) rotDirection[axis] = random::Range(-1.f, 1.f);
}

void mc::StopBall() {
    isActive = false;
    body->SetKinematic(true);
}

void mc::ResetManager() {
    SingletonMB::ResetManager();
    RemoveDecals();
}

} // namespace quarn
