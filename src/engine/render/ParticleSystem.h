#pragma once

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
    /// Particles stay behind when the object moves.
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
    bool IsPlaying() const;
    int ParticleCount() const;

    /// Adds the particles, facing along `right` and `up`.
    void Paint(DrawList& list, Vec3 right, Vec3 up, float alpha = 1) const;
    Bounds WorldBounds() const override;
};

} // namespace engine
