#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Copies of its sprite burst out of `source` and fade; they then travel unseen to `target`, which pops at
/// each arrival. However many there are, they are one graphic.
class QibCurrencyExplosion final : public Image {
public:
    using ExplosionCompleteEventHandler = Callback<QibCurrencyExplosion&>;
    using ObjectCompleteEventHandler = Action;

    Ref<Object> source, target;
    /// Half the side of an icon.
    float size = 20;

    /// Seconds between icons; at 0 they all start at once.
    float explodeInterval = 0.01f;
    float explodeDuration = 0.5f;
    Vec2 explodeDistanceRange{40, 80};
    /// Degrees clockwise from up.
    Vec2 explodeAngleRange{0, 360};
    /// The three eases are read at the first trigger only.
    Ease explodeEaseType = Ease::OutQuad, collectEaseType = Ease::InQuad, targetScaleEase = Ease::InQuad;
    AnimationCurve alphaCurve = AnimationCurve::Linear({{0, 1}, {1, 0}});

    /// How much longer than the one before each icon waits to travel.
    float collectInterval = 0;
    float collectDuration = 0.5f;
    float targetScale = 1.2f, targetScaleDuration = 0.1f;

    /// After the last pop, and at each arrival.
    Event<QibCurrencyExplosion&> ExplosionComplete;
    Event<> ObjectComplete;

    /// Starts over if a burst is running.
    void Trigger(int amount);
    void Trigger(int amount, ObjectOf from, ObjectOf to);
    void Trigger(int amount, ObjectOf targetTransform) { Trigger(amount, source, targetTransform); }
    void TriggerFrom(int amount, ObjectOf from) { Trigger(amount, from, target); }
    /// Ends the burst without completing it.
    void Stop();

    void Paint(DrawList& list, Color tint) const override;

private:
    enum class ParticleState { Exploding, Waiting, Collecting };

    struct CurrencyParticle {
        Vec2 Point{0};
        /// Seconds in its present state.
        float Duration = 0;
        std::uint8_t Alpha = 1;
        ParticleState State = ParticleState::Exploding;
        Vec2 ExplodeDestination{0}, CollectPoint{0};
        /// The wait before it travels.
        float CollectDuration = 0;
    };

    struct Eases {
        Ease explode, collect, pop;
    };

    void OnUpdate() override;
    CurrencyParticle NewParticle() const;
    void Join();
    /// True once the particle has arrived.
    bool Advance(CurrencyParticle& particle, int index) const;
    void Explode(CurrencyParticle& particle, int index) const;
    void Pop();
    void EndPop();
    void Complete();

    std::vector<CurrencyParticle> particles;
    /// All icons, those that have joined, and those that have arrived.
    int count = 0, activeCount = 0, activeStartIndex = 0;
    bool emit = false, doScale = false;
    Vec2 sourceLocalPosition{0}, targetLocalPosition{0};
    float explodeIntervalTimer = 0, scaleTimer = 1;
    std::optional<Eases> eases_;
};

} // namespace quarn
