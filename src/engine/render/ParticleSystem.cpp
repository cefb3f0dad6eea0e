/*
 * Emits, moves and paints particles. Starting a run only sets how many particles are owed; each
 * late update moves the living ones first and then turns the whole part of that debt into new
 * ones, which therefore first show where they were launched. When a run ends, it starts over or
 * leaves its particles to live out their time. Positions are kept in the world's space or the
 * object's, as the emitter says, and painting and bounds both go through the same matrix to reach
 * the world.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

// Numbers the systems as they are made; the number seeds a system's own generator, so that no two
// share a seed.
Static<std::uint64_t> systemsMade;
Static<MaterialPtr> additiveMaterial;

const MaterialPtr& Additive() {
    if (!*additiveMaterial) additiveMaterial = Material::Create("Additive");
    return *additiveMaterial;
}

} // namespace

ParticleSystem::ParticleSystem(Emitter emitter) : emitter(std::move(emitter)), random_(++*systemsMade) {}

void ParticleSystem::Play() {
    // A system that does not loop starts over even in mid-run, and its living particles stay.
    for (Ref<ParticleSystem> system : object.GetAllInChildren<ParticleSystem>(false))
        if (!system->emitter.loops || system->state_ != State::Emitting) system->StartRun();
}

void ParticleSystem::Stop() {
    for (Ref<ParticleSystem> system : object.GetAllInChildren<ParticleSystem>())
        system->state_ = State::Stopped;
}

void ParticleSystem::Clear() {
    for (Ref<ParticleSystem> system : object.GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // With 1990 particles alive, a call for 50 adds 10. A negative count adds none.
    for (int left = std::min(count, kMostParticles - ParticleCount()); left > 0; --left)
        particles_.push_back(NewParticle());
}

bool ParticleSystem::IsPlaying() const {
    return state_ == State::Emitting || (state_ == State::Fading && !particles_.empty());
}

void ParticleSystem::OnEnable() {
    if (emitter.playsOnEnable) StartRun();
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    particles_.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (state_ != State::Emitting && particles_.empty()) return;
    const float seconds = emitter.unscaled ? time::UnscaledDelta() : time::Delta();
    MoveParticles(seconds);
    if (state_ == State::Emitting) AdvanceRun(seconds);
}

// The burst waits for the late update, so that it comes from where, and in the colour that, the frame leaves
// the system.
void ParticleSystem::StartRun() {
    state_ = State::Emitting;
    runTime_ = 0;
    // A burst of 10 at density 1.25 owes 12.5: without a rate, 12 come at the first update and the
    // half is carried on.
    owed_ = float(emitter.burst) * quality::InForce().particleDensity;
}

void ParticleSystem::AdvanceRun(float seconds) {
    const float density = quality::InForce().particleDensity;
    owed_ += emitter.rate * density * seconds;
    const float due = std::floor(owed_);
    owed_ -= due;
    // The debt is already paid at this point, so a system whose emission was switched off does not
    // pour out a backlog when it is switched on again.
    if (emissionEnabled) Emit(Saturate(due));

    runTime_ += seconds;
    if (runTime_ < emitter.seconds) return;
    runTime_ = 0;
    // A looping system emits this burst at its next update. Any other never spends it, since
    // StartRun sets the debt afresh.
    owed_ += float(emitter.burst) * density;
    if (!emitter.loops) state_ = State::Fading;
}

void ParticleSystem::MoveParticles(float seconds) {
    // Being exponential, drag takes the same share of speed at any frame rate: two steps of half a
    // second keep as much as one of a second.
    const float kept = std::exp(-emitter.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + emitter.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
    }
    // Whatever survives has an age below its lifetime, so the curves are read short of 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Ray ParticleSystem::PickLaunch() {
    const float yaw = random_.Range(0.f, 2 * kPi);
    const Vec3 outwards{std::sin(yaw), 0, std::cos(yaw)};
    switch (emitter.shape) {
    case Emitter::Shape::Ring: return {outwards * emitter.radius, outwards};
    case Emitter::Shape::Box:
        return {(Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f) * emitter.box, kUp};
    case Emitter::Shape::Cone: {
        // The square root spreads launches evenly over the disc instead of crowding its middle.
        // One spread sets both place and tilt: a draw of 0.25 gives 0.5, so half the radius and,
        // for a 25 degree cone, a tilt of 12.5.
        const float spread = std::sqrt(random_.Value()), tilt = Radians(emitter.coneAngle) * spread;
        return {outwards * emitter.radius * spread, outwards * std::sin(tilt) + kUp * std::cos(tilt)};
    }
    case Emitter::Shape::Sphere: break;
    }
    const Vec3 direction = random_.OnUnitSphere();
    // The cube root fills the ball evenly: an eighth of its volume lies within half the radius,
    // and a draw of 0.125 gives just that half.
    return {direction * emitter.radius * std::cbrt(random_.Value()), direction};
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Ray launch = PickLaunch();
    if (emitter.worldSpace) {
        const Quat rotation = object.Rotation();
        launch = {object.Position() + rotation * launch.origin, rotation * launch.direction};
    }
    const auto& colors = emitter.colors;
    // The least lifetime keeps the division of age by lifetime from meeting a zero.
    return {.position = launch.origin,
            .velocity = launch.direction * Pick(emitter.speed),
            .color = colors.empty() ? color : color * colors[random_.Range(0, int(colors.size()))],
            .age = 0,
            .lifetime = std::max(Pick(emitter.lifetime), 1e-3f),
            .size = Pick(emitter.size),
            .rotation = Pick(emitter.rotation),
            .spin = Pick(emitter.spin),
            .flutter = Pick(emitter.flutter)};
}

Mat4 ParticleSystem::ParticleSpace() const {
    return emitter.worldSpace ? Mat4{1} : object.WorldMatrix();
}

void ParticleSystem::Paint(DrawList& list, Vec3 right, Vec3 up, float alpha) const {
    if (particles_.empty()) return;
    const MaterialPtr outerMaterial = std::exchange(list.material, emitter.additive ? Additive() : nullptr);
    const TexturePtr texture = emitter.sprite.GetTexture();
    const Rect uv = emitter.sprite.Uv();
    const Mat4 space = ParticleSpace();
    // The length of the matrix's first column is the object's scale along x, which stands for all
    // axes; in world space it is 1.
    const float scale = glm::length(Vec3(space[0]));

    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float angle = Radians(particle.rotation + particle.spin * particle.age);
        const float cosine = std::cos(angle), sine = std::sin(angle);
        // Only the centre goes through the particle space. The axes come straight from `right` and
        // `up`, so the quad keeps its facing however the object is turned.
        const Mat4 placement{Vec4(right * cosine + up * sine, 0), Vec4(up * cosine - right * sine, 0),
                             Vec4{0}, space * Vec4(particle.position, 1)};
        // With a flutter of 1, the height is whole at age 0, nothing at 0.25 and reversed at 0.5;
        // with none, it stays whole.
        const Vec2 shape{emitter.aspect, std::cos(2 * kPi * particle.flutter * particle.age)};
        const Vec2 size = shape * particle.size * emitter.sizeOverLife.Evaluate(life) * scale;
        const Color tint = particle.color * emitter.colorOverLife.Evaluate(life) * kWhite.WithAlpha(alpha);
        list.AddQuad(texture, placement, Rect::Around(Vec2{0}, size), uv, tint);
    }
    list.material = outerMaterial;
}

void ParticleSystem::PaintFrom(const Viewpoint& viewpoint, DrawList& list) const {
    if (!object.GetInParent<Canvas>()) Paint(list, viewpoint.rotation * kRight, viewpoint.rotation * kUp);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {};
    Bounds bounds;
    for (const Particle& particle : particles_) {
        const float size = particle.size * emitter.sizeOverLife.Evaluate(particle.age / particle.lifetime);
        // The longer side counts, so an aspect of 0.5 still uses the height. The size may be
        // negative where the curve dips below zero.
        const float radius = std::abs(size) * std::max(emitter.aspect, 1.f);
        bounds.Include(Bounds{particle.position - radius, particle.position + radius});
    }
    return bounds.Transformed(ParticleSpace());
}

} // namespace engine
