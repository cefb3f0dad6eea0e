/*
 * Runs a burst of icons as plain data, moved once a frame and drawn by one graphic. Trigger
 * prepares the particles; each OnUpdate lets icons join, advances those under way and then plays
 * the pop of the target. The icons in flight are those from activeStartIndex up to activeCount,
 * and both bounds only grow during a burst. An icon explodes, waits and then collects, and the
 * burst completes when the pop after the last arrival is over.
 */
#include "ui/kit/bursts/QibCurrencyExplosion.h"

namespace quarn {

void QibCurrencyExplosion::Trigger(int amount, ObjectOf from, ObjectOf to) {
    // Must come before the target changes: it puts the old target back to scale 1, which Stop
    // could no longer reach afterwards.
    EndPop();
    source = from.Get();
    target = to.Get();
    Trigger(amount);
}

void QibCurrencyExplosion::Trigger(int amount) {
    Stop();
    // With nothing to show, listeners still hear of the completion, within this very call.
    if (amount <= 0) return Complete();
    if (!eases_) eases_ = {explodeEaseType, collectEaseType, targetScaleEase};
    // Both ends are fixed here, so a source or target that moves later does not bend the paths.
    sourceLocalPosition = Vec2(object.ToLocal(source->Position()));
    targetLocalPosition = Vec2(object.ToLocal(target->Position()));
    count = amount;
    std::generate_n(std::back_inserter(particles), count, [this] { return NewParticle(); });
    explodeIntervalTimer = explodeInterval;
    emit = true;
}

void QibCurrencyExplosion::Stop() {
    emit = false;
    particles.clear();
    activeStartIndex = activeCount = 0;
    EndPop();
}

QibCurrencyExplosion::CurrencyParticle QibCurrencyExplosion::NewParticle() const {
    const float distance = random::Range(explodeDistanceRange.x, explodeDistanceRange.y);
    const float angle = Radians(random::Range(explodeAngleRange.x, explodeAngleRange.y));
    // Sine on x and cosine on y put 0 degrees at the top: 90 degrees gives (1, 0), to the right.
    return {.Point = sourceLocalPosition,
            .ExplodeDestination = sourceLocalPosition + Vec2{std::sin(angle), std::cos(angle)} * distance};
}

void QibCurrencyExplosion::OnUpdate() {
    if (!emit) return;
    Join();
    // Icons arrive in index order, as a later one never joins earlier or waits less, so dropping
    // the front one is enough. Stop and Trigger both leave activeCount at 0, which ends this loop
    // if a listener calls them.
    for (int i = activeStartIndex; i < activeCount; ++i) {
        if (!Advance(particles[i], i)) continue;
        doScale = true;
        scaleTimer = 0;
        ++activeStartIndex;
        ObjectComplete.Raise(); // last, as a listener may stop or restart the burst
    }
    Pop();
}

void QibCurrencyExplosion::Join() {
    if (explodeInterval <= 0) activeCount = count;
    if (activeCount == count) return;
    if (explodeIntervalTimer <= 0) {
        ++activeCount;
        explodeIntervalTimer = explodeInterval;
    }
    explodeIntervalTimer -= time::Delta();
}

bool QibCurrencyExplosion::Advance(CurrencyParticle& particle, int index) const {
    switch (particle.State) {
    case ParticleState::Exploding: Explode(particle, index); break;
    case ParticleState::Waiting:
        if (particle.Duration < particle.CollectDuration) {
            particle.Duration += time::Delta();
        } else {
            particle.State = ParticleState::Collecting;
            particle.Duration = 0;
        }
        break;
    case ParticleState::Collecting:
        // Tested before the division below, so a collectDuration of 0 means arrival at once and
        // not a division by zero.
        if (particle.Duration >= collectDuration) return true;
        particle.Point = Lerp(particle.CollectPoint, targetLocalPosition,
                              Evaluate(eases_->collect, particle.Duration / collectDuration));
        particle.Duration += time::Delta();
        break;
    }
    return false;
}

void QibCurrencyExplosion::Explode(CurrencyParticle& particle, int index) const {
    if (particle.Duration < explodeDuration) {
        const float t = particle.Duration / explodeDuration;
        particle.Point = Lerp(sourceLocalPosition, particle.ExplodeDestination, Evaluate(eases_->explode, t));
        // An alpha of 0.5 gives 128, and 1 gives 256, which the cap brings down to the largest
        // byte.
        particle.Alpha = std::uint8_t(std::min(Clamp01(alphaCurve.Evaluate(t)) * 256, 255.f));
        particle.Duration += time::Delta();
        return;
    }
    particle.State = ParticleState::Waiting;
    particle.Duration = 0;
    // The journey starts where the icon really got to, which may be just short of
    // ExplodeDestination, as the last step is taken before the full duration.
    particle.CollectPoint = particle.Point;
    particle.Alpha = 0;
    particle.CollectDuration = collectInterval * float(index);
}

void QibCurrencyExplosion::Pop() {
    if (!doScale) return;
    if (scaleTimer < targetScaleDuration) {
        // Jumps to the peak and eases back: from 1.2 with InQuad, halfway through the time the
        // scale is 1.15.
        const float scale = Lerp(targetScale, 1, Evaluate(eases_->pop, scaleTimer / targetScaleDuration));
        if (target) target->SetLocalScale({scale, scale, 0});
        scaleTimer += time::Delta();
        return;
    }
    EndPop();
    if (activeStartIndex == count) Complete();
}

void QibCurrencyExplosion::EndPop() {
    if (std::exchange(doScale, false) && target) target->SetLocalScale(1);
}

void QibCurrencyExplosion::Complete() {
    // Cleared before the event, so that a burst triggered by a listener keeps running.
    emit = false;
    ExplosionComplete.Raise(*this);
}

void QibCurrencyExplosion::Paint(DrawList& list, Color tint) const {
    for (int i = activeStartIndex; i < activeCount; ++i)
        if (const CurrencyParticle& particle = particles[i]; particle.Alpha > 0)
            list.AddSprite(sprite, object.WorldMatrix(), Rect::Around(particle.Point, Vec2{2 * size}),
                           tint.WithAlpha(tint.a * particle.Alpha / 255));
}

} // namespace quarn
