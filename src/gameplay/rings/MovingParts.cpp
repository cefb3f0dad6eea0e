/*
 * Moves parts of rings by tweens, on a timer or when the ball enters a trigger. The trigger
 * components call a reaction, which owns the motion: PlatformMovementReaction twists its ring
 * until a set number of steps breaks it, and PlatformSwitchReaction turns or stretches its parts.
 * FlippingObstacle runs on its own timer. Switched parts and timed flips tremble first, and the
 * real move starts when the tremble completes.
 */
#include "gameplay/rings/MovingParts.h"

#include "gameplay/ball/mc.h"
#include "gameplay/theme/ThemeManager.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

/// Lets the ball get clear of a moving ring before it turns or breaks.
constexpr float kClearanceSeconds = 0.1f;
// With a starting pitch of 1 and a `count` of 2 the sound plays at 1.3; a `count` of 7 would give
// 2.05 and is held at 2.
constexpr float kPitchStep = 0.15f, kHighestPitch = 2;
/// The warning before a part moves, and its size against the move's.
constexpr Vibration kTremble{.randomness = 0, .fadeOut = false};
constexpr float kTrembleShare = 1.f / 20;
constexpr float kFlipTrembleDegrees = 10;

} // namespace

void PlatformMovementReaction::OnFirstFrame() {
    audioPitch = object.Get<AudioSource>()->pitch;
    // Hung on the main branch, these parts stay behind when the ring turns and moves.
    for (const Ref<Object> left : objectToLeave) left->SetParent(Base::Instance()->mainBranch);
}

void PlatformMovementReaction::Triggered(Direction direction) {
    // The flag is taken down at once, so further triggers do nothing until it is raised again.
    if (!std::exchange(ready, false)) return;
    tween::DelayedCall(this, duration, [this] { GetReady(); });
    AudioSource& sound = *object.Get<AudioSource>();
    sound.pitch = std::min(audioPitch + kPitchStep * float(count), kHighestPitch);
    sound.Play();

    angle = float(random::Range(165, 195));
    tween::LocalRotate(this, kUp * (float(direction) * angle), duration).Relative().Delay(kClearanceSeconds);
    tween::MoveY(this, distance, duration).Blendable();
    // Equality lets one trigger alone schedule the break, the one that reaches `steps`.
    if (++count == steps) tween::DelayedCall(this, kClearanceSeconds, [this] { Break(); });
}

void PlatformMovementReaction::Break() {
    mc::Instance()->BreakLayer(object, 0);
}

void MovingObstacleTrigger::OnFirstFrame() {
    platformMovementReaction = object.GetInParent<PlatformMovementReaction>();
    object.Get<MeshRenderer>()->OwnMaterial();
}

void MovingObstacleTrigger::OnTriggerEnter(Collider& other) {
    if (IsBall(other)) platformMovementReaction->Triggered(direction);
}

void PlatformSwitchReaction::OnFirstFrame() {
    // Set for parts without a timer too, since ButtonChange reads it.
    direction = startDirection;
    if (!auto_) return;
    PrepareReversedParts();
    StartRoutine(MovementRoutine());
}

void PlatformSwitchReaction::PrepareReversedParts() {
    // Starts the reversed parts with the length that their first move takes off. With
    // `flipDirection` set, a distance of 2 and directions worth 1 and -1, they begin 2 longer and
    // then shrink by 2.
    for (const Ref<Object> part : reactivePartReversed)
        part->SetLocalScale(part->LocalScale() + kRight * (distance * float(direction)));
}

Routine PlatformSwitchReaction::MovementRoutine() {
    // A delay of 2 waits 3 seconds after the first move and 2 after the second, a cycle of 5.
    // Clearing `auto_` takes effect only at the end of a cycle.
    while (auto_) {
        Move(direction);
        co_await wait::Seconds(1.5f * delay);
        Move(FlipDirection(direction));
        co_await wait::Seconds(delay);
    }
}

Direction PlatformSwitchReaction::FlipDirection(Direction way) const {
    if (!flipDirection) return way;
    return way == Direction::Left ? Direction::Right : Direction::Left;
}

void PlatformSwitchReaction::ButtonChange(ButtonState state) {
    Move(state == ButtonState::On ? direction : FlipDirection(direction));
}

void PlatformSwitchReaction::Move(Direction way) {
    movementType == MovementType::Rotate ? RotateMovement(way) : ScaleMovement(way);
    // Raised as the tremble starts, not when the parts arrive.
    moved.Raise();
}

void PlatformSwitchReaction::ForEachPart(Direction way,
                                         const std::function<void(Ref<Object>, float)>& move) const {
    for (const Ref<Object> part : reactivePart) move(part, distance * float(way));
    for (const Ref<Object> part : reactivePartReversed) move(part, distance * float(FlipDirection(way)));
}

void PlatformSwitchReaction::ScaleMovement(Direction way) {
    ForEachPart(way, [this](Ref<Object> part, float change) {
        // With a change of 2 and a duration of 0.4, a part trembles by 0.1 for 0.2 seconds, then
        // scales by 2 over 0.4. The completion copies `part` and `change`, because both are gone
        // by the time it runs.
        tween::ShakeScale(part, kRight * (change * kTrembleShare), duration / 2, kTremble)
            .OnComplete(this, [=, this] { tween::Scale(part, kRight * change, duration).Blendable(); });
    });
}

void PlatformSwitchReaction::RotateMovement(Direction way) {
    ForEachPart(way, [this](Ref<Object> part, float change) {
        tween::ShakeRotation(part, kUp * (change * kTrembleShare), duration / 2, kTremble)
            .OnComplete(this, [=, this] { tween::Rotate(part, kUp * change, duration).Blendable(); });
    });
}

void SwitchColorLerp::OnFirstFrame() {
    MeshRenderer& renderer = *object.Get<MeshRenderer>();
    // Has to precede the copy into `myMaterial`, which the moving platform then shares so that
    // both flash together.
    renderer.OwnMaterial();
    myMaterial = renderer.material;
    BaseColor = ThemeManager::Instance->GetGreenColor();
    InterpolatingColor = BaseColor * 0.5f;
    flashing = autoStart;
    if (movingPlatform) movingPlatform->material = myMaterial;
}

void SwitchColorLerp::OnUpdate() {
    if (!flashing) return;
    const ColorSet bright{BaseColor, BaseColor * 2, BaseColor};
    const ColorSet dim{InterpolatingColor, InterpolatingColor * 1.5f, InterpolatingColor * 1.5f};
    // Goes from bright to dim and back each second: a fraction of 0.25 gives 0.5, 0.5 gives 1 and
    // 0.75 gives 0.5 again. Taking the fraction before the cast keeps the float precise however
    // long the clock has run.
    bright.Towards(dim, PingPong(2 * float(std::fmod(time::Now(), 1)), 1)).ApplyTo(*myMaterial);
}

void SwitchColorLerp::StopFlashing() {
    flashing = false;
    if (!ThemeManager::Instance->colorTheme) return;
    const Color platform = ThemeManager::Instance->GetPlatformColor();
    ColorSet{platform * (1 / 1.5f), platform * (1 / 1.2f), platform * (1 / 1.5f)}.ApplyTo(*myMaterial);
}

void SwitchColorLerp::SwitchState(ButtonState state) {
    if (state == ButtonState::On)
        StopFlashing();
    else
        flashing = true;
}

void SwitchTrigger::OnTriggerEnter(Collider& other) {
    // The ball is tested first, so that no other collider uses the switch up.
    if (!IsBall(other) || std::exchange(used, true)) return;
    object.Get<AudioSource>()->Play();
    tween::LocalRotate(handle, kRight * (angle * float(direction)), duration).Relative();
    switchColor->StopFlashing();
    if (platformSwitchReaction) platformSwitchReaction->Move(platformSwitchReaction->startDirection);
}

void ButtonSwitchTrigger::OnFirstFrame() {
    platformSwitchReaction = object.GetInParent<PlatformSwitchReaction>();
    switchColorLerp = button->Get<SwitchColorLerp>();
}

void ButtonSwitchTrigger::OnTriggerEnter(Collider& other) {
    if (!IsBall(other) || !platformSwitchReaction) return;
    // Comes first, because ButtonChange needs the new state.
    ButtonSwitchState();
    platformSwitchReaction->ButtonChange(buttonState);
}

void ButtonSwitchTrigger::ButtonSwitchState() {
    buttonState = buttonState == ButtonState::On ? ButtonState::Off : ButtonState::On;
    tween::MoveY(button, -distance * float(buttonState), duration).Blendable();
    switchColorLerp->SwitchState(buttonState);
}

void FlippingObstacle::OnFirstFrame() {
    rest_ = axe->LocalRotation();
    if (isAuto) StartRoutine(FlipRoutine());
}

Routine FlippingObstacle::FlipRoutine() {
    // With a delay of 2 the first tremble starts at 1 second and its flip at 2; both then repeat
    // every 2 seconds.
    co_await wait::Seconds(delay / 2);
    while (isAuto) {
        tween::ShakeRotation(axe, kRight * kFlipTrembleDegrees, delay / 2, kTremble).OnComplete(this, [this] {
            Flip();
        });
        co_await wait::Seconds(delay);
    }
}

void FlippingObstacle::Flip() {
    const float turn = angle * float(direction);
    // `rest_` jumps to the end pose at once, and the tween turns from the old pose by absolute
    // degrees. Neither the tremble nor an unfinished tween can therefore add an error to the next
    // flip.
    const Quat from = std::exchange(rest_, glm::normalize(rest_ * AngleAxis(turn, kRight)));
    tween::Value(axe, 0.f, turn, duration, [this, from](float degrees) {
        axe->SetLocalRotation(from * AngleAxis(degrees, kRight));
    }).Eased(ease);
    flipped.Raise();
}

} // namespace quarn
