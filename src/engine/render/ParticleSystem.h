#pragma once

#include "engine/core/Random.h"
#include "engine/render/Renderers.h"

namespace engine {

/// Each particle draws its own value between the two; one number fixes it.
struct Span {
    float min = 0, max = min;
};

/// What a particle system emits, and how that moves.
struct Emitter {
    enum class Shape { Sphere, Cone, Ring, Box };

    Sprite sprite;
    bool additive = false;

    /// Particles at the start of each run, and a second during it.
    int burst = 0;
    float rate = 0;
    float seconds = 1;
    bool loops = false;
    bool playsOnEnable = false;

    /// A sphere throws outwards, a cone and a box along the object's up, a ring outwards in its xz plane.
    Shape shape = Shape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{1};

    Span lifetime{1}, speed{1}, size{1}, rotation{0}, spin{0};
    /// Width over height.
    float aspect = 1;
    /// Turns a second of the tumbling that makes confetti flicker.
    Span flutter{0};
    /// Each particle takes one of these; white without any.
    std::vector<Color> colors;
    ColorGradient colorOverLife;
    AnimationCurve sizeOverLife{{0, 1}};
    Vec3 gravity{0};
    float drag = 0;
    /// Particles stay behind when the object moves, and ignore its scale. Otherwise they move, turn and grow
    /// with it.
    bool worldSpace = true;
    bool unscaled = false;
};

/// Camera-facing particles. Under a canvas they are drawn with it, in its order and its units. They take
/// nothing from the game's random stream.
class ParticleSystem final : public Drawable {
public:
    Emitter emitter;
    /// Multiplies the colour of new particles.
    Color color;
    bool emissionEnabled = true;

    explicit ParticleSystem(Emitter emitter = {});

    /// These three also reach the systems under this one. Playing a looping system again changes nothing;
    /// any other starts a new run.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();
    void Emit(int count);
    /// While it emits, and until the last particle of a run that was not stopped is gone.
    bool IsPlaying() const;
    int ParticleCount() const { return int(particles_.size()); }

    /// Adds the particles, facing along `right` and `up`.
    void Paint(DrawList& list, Vec3 right, Vec3 up, float alpha = 1) const;
    Bounds WorldBounds() const override;
    void PaintFrom(const Viewpoint& viewpoint, DrawList& list) const override;

private:
    enum class State { Stopped, Emitting, Fading };

    struct Particle {
        Vec3 position, velocity;
        Color color;
        float age, lifetime, size, rotation, spin, flutter;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void StartRun();
    void AdvanceRun(float seconds);
    void MoveParticles(float seconds);
    Particle NewParticle();
    Ray PickLaunch();
    float Pick(Span span) { return random_.Range(span.min, span.max); }
    Mat4 ParticleSpace() const;

    std::vector<Particle> particles_;
    RandomGenerator random_;
    State state_ = State::Stopped;
    float runTime_ = 0;
    float owed_ = 0; // the fraction of a particle that the rate has earned
};

} // namespace engine
