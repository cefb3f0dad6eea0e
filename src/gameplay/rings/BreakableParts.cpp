/*
 * Breaks rings and parts of rings under the ball. Contacts drive the bouncing cases, while the
 * PowerTrigger subclasses send a ball in fever or boost to the same break methods. A pane scatters
 * its own children; cracked parts and groups hand whole rings to the ball's Shatter. A cracked
 * part can set off its panes and a group as it goes.
 */
#include "gameplay/rings/BreakableParts.h"

#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

constexpr float kCrackShakeSeconds = 0.5f;
constexpr float kShardFlightSeconds = 1, kShardLingerSeconds = 1;

void Thud() {
    HapticController::Instance()->DoHapticMedium();
}

void DisableColliders(Object& object) {
    for (const Ref<Collider> collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void MoveShard(Object& shard, int index, float elapsed, float fallSpeed, float dt) {
    const Vec3 up = shard.Up();
    // The cosine of the index gives each shard its own phase, so that they do not sway as one; the
    // value stays within 0.5 either way.
    const float drift = 0.5f * std::sin(20 * std::cos(float(index)) + elapsed);
    shard.Translate({drift - up.x * dt, 5 * fallSpeed * dt, -up.z * dt});
    const Vec3 tumble{random::Range(0.f, 10.f), random::Range(0.f, 10.f), random::Range(0.f, 10.f)};
    shard.SetRotation(glm::normalize(Euler(tumble * (100 * dt)) * shard.Rotation()));
}

} // namespace

void PowerTrigger::OnTriggerEnter(Collider& other) {
    if (IsBall(other) && (mc::Instance()->m_OnFever || mc::Instance()->isInBoost)) OnPoweredBall();
}

void PlatformGlassReaction::OnContactEnter(const Contact& contact) {
    if (IsBall(contact.collider) && !std::exchange(used, true)) Break(true);
}

void PlatformGlassReaction::Break(bool sound) {
    if (sound) object.Get<AudioSource>()->Play();
    DisableColliders(object); // also its trigger, which would fly on in the ball's way
    Thud();
    StartRoutine(destroyLayerRoutine());
}

Routine PlatformGlassReaction::destroyLayerRoutine() {
    // The list is taken before anything is detached, since detaching changes the children. Once
    // detached, a shard moves alone instead of being carried by the pane, which is itself the last
    // shard and so is destroyed last.
    std::vector<Ref<Object>> shards = object.Children();
    shards.push_back(object);
    for (const Ref<Object> shard : shards) shard->SetParent({});

    for (float elapsed = 0, fallSpeed = 0; elapsed < kShardFlightSeconds;) {
        const float dt = time::SmoothDelta();
        elapsed += dt;
        fallSpeed += physics::Gravity().y / 100;
        for (int i = 0; i < std::ssize(shards) && shards[i]; ++i)
            MoveShard(*shards[i], i, elapsed, fallSpeed, dt);
        co_await wait::NextFrame();
    }
    co_await wait::Seconds(kShardLingerSeconds);
    for (const Ref<Object> shard : shards)
        if (shard) shard->Destroy();
}

void GroupBreakTrigger::OnFirstFrame() {
    Base& tower = *Base::Instance();
    // The parent has to be read before the loop below moves the rings to the tower.
    object.SetParent(platforms.front()->Parent());
    const auto top = std::ranges::find(tower.platforms, platforms.front());
    // The others go in right behind the top ring: a tower of A, T, B and a group of T, U, V become
    // A, T, U, V, B.
    if (top != tower.platforms.end()) tower.platforms.insert(top + 1, platforms.begin() + 1, platforms.end());
    for (const Ref<Object> ring : platforms) ring->SetParent(tower.object);
}

void GroupBreakTrigger::DoReaction() {
    if (!std::exchange(spent_, true)) StartRoutine(Reaction());
}

void GroupBreakTrigger::OnTriggerEnter(Collider& other) {
    if (IsBall(other)) DoReaction();
}

Routine GroupBreakTrigger::Reaction() {
    if (object.ChildCount() > 0) object.Child(0).SetActive(false);
    DisableColliders(object);
    Thud();
    const Ref<mc> ball = mc::Instance();
    ball->scoreInRow =
        SaturatingAdd(ball->scoreInRow, SaturatingMultiply(int(platforms.size()), Base::LevelNumber()));
    ball->StartFever();

    for (const Ref<Object> ring : platforms) {
        const auto& rings = Base::Instance()->platforms;
        // Looked up anew for each ring, as the tower's list may change during the wait.
        ball->currentPlatformId = int(std::ranges::find(rings, ring) - rings.begin());
        ball->Shatter(ring);
        Thud();
        co_await wait::Seconds(delay);
    }
}

void PlatformCracked::OnContactEnter(const Contact& contact) {
    const mc& ball = *mc::Instance();
    if ((IsBall(contact.collider) && !ball.m_OnFever) || !ball.isInBoost)
        platformCrackGroupManager->BreakCrackedPart(false);
}

void PlatformCracked::BreakCrackedPart(bool force) {
    // Played before Reaction lowers `hitCount`: from 1, the first hit plays clip 1 and shakes, and
    // the second plays clip 0 and breaks. `audioClips` therefore needs an entry for each value
    // down to 0. A forced break skips the shake.
    object.Get<AudioSource>()->PlayOneShot(audioClips.at(hitCount));
    Thud();
    if (!force && hitCount > 0) return Reaction();

    object.Get<Collider>()->SetEnabled(false);
    if (groupBreakTrigger) groupBreakTrigger->DoReaction();
    for (const Ref<PlatformGlassReaction> pane : platformGlassReaction)
        if (pane) pane->Break(false);
    mc& ball = *mc::Instance();
    ball.Shatter(Base::Instance()->Ring(ball.currentPlatformId));
}

void PlatformCracked::Reaction() {
    // The angle uses the count before this hit is taken off: with 1 left the cells shake by 25
    // degrees.
    for (const Ref<Object> cell : movingCells)
        tween::ShakeRotation(cell, {50 - 25 * hitCount, 0, 0}, kCrackShakeSeconds, {.randomness = 0});
    fallingParts_FX->SetActive(true);
    --hitCount;
}

} // namespace quarn
