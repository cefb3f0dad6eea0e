/*
 * Assembles the ball's object tree and hands its parts to the mc component on the root. AddBall
 * adds that component early, then the helpers create effects and sounds and store them in its
 * fields. The model hangs under a node that takes the squash, and the effects under one that
 * cancels the root's scale, so their sizes and offsets are in world units. The shadow and the pool
 * of splash marks belong to the scene instead, so they neither move nor scale with the ball. Other
 * code finds some of these nodes by name, so a renamed node has to be renamed there too.
 */
#include "content/gameplay/Ball.h"

#include "content/gameplay/Paints.h"
#include "content/gameplay/Rings.h"
#include "content/style/Style.h"
#include "framework/base/PoolManager.h"
#include "framework/prefs/Constants.h"
#include "gameplay/ball/BallShadow.h"
#include "gameplay/ball/mc.h"
#include "gameplay/theme/Scenery.h"

namespace quarn {
namespace {

using namespace palette;
using Spout = Emitter::Shape;

// The root's collider has a radius of 0.5 before scaling, so half the scale is the ball's radius
// in world units.
constexpr float kRadius = mc::kScale / 2;
// From full size at birth to nothing at the end of life, so particles vanish without a pop.
const AnimationCurve kShrinking{{0, 1}, {1, 0}};
const std::vector<Color> kFestive{kCoin, kRose, kMint, kSky, kWhite};

/// Flattens the model's parent, so that the squash stays upright however the model has spun.
void Squash(Object& model, float t) {
    // Pressed to 0.55 of its height at the start, stretched to 1.24 soon after, then settling. The
    // last key is 1, so the pose ends in the shape of rest.
    static const AnimationCurve kHeight{{0, 0.55f}, {0.28f, 1.24f}, {0.65f, 0.96f}, {1, 1}};
    // Width squared times height stays 1, which keeps the volume: a height of 0.55 gives a width
    // of about 1.35. The keys must stay above zero for the root and the division.
    const float height = kHeight.Evaluate(t), width = 1 / std::sqrt(height);
    model.Parent()->SetLocalScale({width, height, width});
    // Lowers the flattened ball by half the height it lost, so its underside stays put: at 0.55 it
    // moves down 0.225, and 0.225 + 0.275 is again the radius of 0.5. When stretched, the minimum
    // gives 0 and it grows about its middle.
    model.Parent()->SetLocalPosition({0, std::min(height - 1, 0.f) / 2, 0});
}

Node Model(Node ball) {
    // Two nodes, since Squash scales the parent of the object it is given: the spin can stay on
    // the inner one and the flattening on the outer one.
    const Node model = ball.Child("Squash").Child("Model");
    model.Add<Animator>()
        .AddState({.name = "Idle"})
        .AddState({.name = "Splash", .seconds = 0.34f, .pose = Squash});
    return model;
}

/// Drops of the ball's own colour.
Node Spray(Node effects, std::string name, int drops, Span speed, Span size, Spout shape) {
    const Node spray = Particles(effects, std::move(name),
                                 {.sprite = Sprite::Named("fx/disc"),
                                  .burst = drops,
                                  .shape = shape,
                                  .radius = 0.5f,
                                  .coneAngle = 58,
                                  .lifetime = {0.35f, 0.65f},
                                  .speed = speed,
                                  .size = size,
                                  .sizeOverLife = kShrinking,
                                  .gravity = {0, -75, 0}});
    // Tinted from the same paint that the ball's component gets as its mcMat, which ties the drops
    // to the ball's colour.
    spray.Add<MaterialTint>(Paints::Get().ball);
    // The drops start 0.4 above the ball's lowest point, not at its middle. At the height AddBall
    // gives the ball, that is 0.7 above the floor.
    return spray.At(0, 0.4f - kRadius);
}

/// Burns for as long as its emission is on.
Node Fire(Node effects, std::string name, Emitter emitter) {
    // The emitter came by value, so the caller's settings can be changed here. As it plays when
    // enabled, a caller that wants no fire yet must switch off either the emission or the node;
    // AddPowers does both, for different effects.
    emitter.loops = emitter.playsOnEnable = true;
    emitter.sizeOverLife = kShrinking;
    return Particles(effects, std::move(name), std::move(emitter));
}

// Particle sizes run from 70 to 100 percent of `size`, so 3.2 gives 2.24 to 3.2. Speed and
// lifetime do not follow it: a bigger flame is thicker, but no tongue travels further than 14 *
// 0.3 = 4.2.
Emitter Flames(float size, const ColorGradient& colors) {
    return {.sprite = Sprite::Named("fx/flame"),
            .rate = 90,
            .shape = Spout::Cone,
            .radius = 0.7f,
            .coneAngle = 14,
            .lifetime = {0.16f, 0.3f},
            .speed = {6, 14},
            .size = {size * 0.7f, size},
            .colorOverLife = colors};
}

// Pieces keep their size for 70 percent of their life and then shrink away. The shot does not play
// by itself; a user that wants that sets playsOnEnable on its copy.
Emitter ConfettiShot() {
    return {.sprite = Sprite::Named("fx/square"),
            .burst = 90,
            .shape = Spout::Cone,
            .radius = 11,
            .coneAngle = 24,
            .lifetime = {1.4f, 2.2f},
            .speed = {45, 95},
            .size = {0.7f, 1.1f},
            .rotation = {0, 360},
            .spin = {-360, 360},
            .aspect = 0.55f,
            .flutter = {1.5f, 3},
            .colors = kFestive,
            .sizeOverLife = {{0.7f, 1}, {1, 0}},
            .gravity = {0, -32, 0},
            .drag = 2.4f};
}

void AddBursts(mc& ball, Node effects) {
    ball.psSplash = Spray(effects, "Splash", 9, {12, 22}, {0.45f, 0.85f}, Spout::Cone);
    ball.extraSplash = Spray(effects, "Smash", 22, {18, 38}, {0.6f, 1.3f}, Spout::Sphere);
    ball.extraSplashDeath = Spray(effects, "Death", 30, {14, 34}, {0.6f, 1.4f}, Spout::Cone);
    ball.extraSplashRecord = Particles(effects, "Record", ConfettiShot());
    ball.psShieldBreak = Particles(effects, "ShieldBreak",
                                   {.sprite = Sprite::Named("fx/spark"),
                                    .burst = 22,
                                    .radius = 1.8f,
                                    .lifetime = {0.3f, 0.6f},
                                    .speed = {14, 30},
                                    .size = {1, 2},
                                    .spin = {-400, 400},
                                    .colors = {kSky.Lighter(0.4f), kWhite},
                                    .sizeOverLife = kShrinking,
                                    .drag = 3});
    // A template, not a part of the ball: confetti is made anew on whatever object it is built
    // into and goes off there at once, while the record shot above waits to be played.
    ball.CelebrationEffect = {"Celebration", [](Node root) {
                                  Emitter confetti = ConfettiShot();
                                  confetti.playsOnEnable = true;
                                  root.Add<ParticleSystem>(confetti);
                              }};
}

void AddPowers(mc& ball, Node effects) {
    // The flames' red with no alpha, so that they fade out within their own hue.
    const Color clear = kDanger.WithAlpha(0);
    ball.psBurn = Fire(effects, "Burn", Flames(3.2f, {{0, kGold}, {0.45f, kOrange}, {1, clear}}));
    ball.psBurn1 = Fire(effects, "Embers",
                        {.sprite = Sprite::Named("fx/spark"),
                         .rate = 40,
                         .radius = 1.3f,
                         .lifetime = {0.3f, 0.55f},
                         .speed = {3, 9},
                         .size = {0.6f, 1.2f},
                         .colors = {kGold, kOrange}});
    // Held in local space, so the glow travels with the falling ball instead of trailing behind
    // it. At 14 a second and a life of 0.25, three or four discs overlap at a time, which reads as
    // one steady light.
    const Node glow = Fire(effects, "Glow",
                           {.sprite = Sprite::Named("fx/soft_dot"),
                            .additive = true,
                            .rate = 14,
                            .lifetime = {0.25f},
                            .speed = {0},
                            .size = {8},
                            .colors = {kWhite.WithAlpha(0.55f)},
                            .worldSpace = false});
    // A material of its own, so that recolouring the glow leaves the ball's shared paint alone.
    glow.Add<MaterialTint>(Material::Create("Toon"));
    ball.psGlow = glow;
    // These three run from the start but give off nothing until their emission is switched on. The
    // loop reads the fields, so it must follow their assignments.
    for (const auto system : {ball.psBurn, ball.psBurn1, ball.psGlow}) system->emissionEnabled = false;

    // Switched by its node instead of its emission: it starts to burn when the node is activated.
    ball.psFever =
        Fire(effects, "Fever", Flames(4.4f, {{0, kWhite}, {0.3f, kRose}, {1, kVideo.WithAlpha(0)}}))
            .Inactive();
    const Node bubble = Solid(effects, "Shield", SharedMesh("Bubble", [] { return shapes::Sphere(2, 28); }),
                              Material::Create("Glass"));
    const auto throb = [](Object& shield, float t) {
        // One full sine wave per loop, between 0.94 and 1.06. It starts and ends at 1, so the
        // repeat shows no jump.
        shield.SetLocalScale(1 + 0.06f * std::sin(t * 2 * kPi));
    };
    bubble.Add<Animator>().AddState({.name = "Throb", .seconds = 0.7f, .pose = throb, .loops = true});
    ball.boosterShield = bubble.Inactive();
}

void AddSounds(mc& ball, Node sounds) {
    ball.pass = Sound(sounds, "pass");
    ball.splash = Sound(sounds, "splash");
    ball.death = Sound(sounds, "death");
    ball.bell = Sound(sounds, "bell");
    ball.shieldActivate = Sound(sounds, "shield_activate");
    ball.shieldBreak = Sound(sounds, "shield_break");
    ball.feverStart = Sound(sounds, "fever_start");
}

void AddTrail(Node effects) {
    const Node node = effects.Child("Trail");
    auto& trail = node.Add<TrailRenderer>();
    trail.seconds = 0.2f;
    trail.width = 1.7f;
    trail.colorAlong = {{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}};
    node.Add<MaterialTint>(Paints::Get().trail, "_ColorMain");
}

void AddShadow(Node scene, Node ball) {
    // Turned to lie flat, and a child of the scene, so that the ball's scale does not reach it.
    // BallShadow gets the ball to work from.
    const Node node = scene.Child("BallShadow").Turned({90, 0, 0});
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.sprite = Sprite::Named("fx/soft_shadow");
    sprite.color = kInk;
    sprite.size = Vec2{3.6f};
    // Above the splash marks, which have -2, so the shadow falls over them.
    sprite.sortOrder = -1;
    auto& shadow = node.Add<BallShadow>();
    shadow.ball = ball;
    shadow.shadow = sprite;
}

void SplashMark(Node root) {
    auto& mark = root.Add<SpriteRenderer>();
    mark.size = Vec2{4.6f};
    mark.sortOrder = -2;
    // The ease overshoots full size a little and comes back to 1, so the mark seems to slap onto
    // the floor.
    const auto grow = [](Object& decal, float t) { decal.SetLocalScale(Evaluate(Ease::OutBack, t)); };
    root.Add<Animator>().AddState({.name = "Grow", .seconds = 0.16f, .pose = grow});
}

void AddSplashPool(Node scene) {
    using namespace Constants::ABTests::Splash;
    const Node pools = scene.Child("Pools");
    pools.Add<PoolManager>();
    // Not limited, so that a mark that is still fading is never handed out again.
    pools.Add<PoolGenerator>().m_PoolingObjects = {{c_POOL_ID, c_POOL_COUNT, {"Splash", SplashMark}}};
}

} // namespace

mc& AddBall(Node scene, float floorY) {
    AddSplashPool(scene);
    // Its lowest point is 0.3 above the floor, and it stands over the middle of the rings' lane,
    // on the negative z side.
    const Node root = scene.Child("Ball")
                          .Tagged("Player")
                          .At(0, floorY + kRadius + 0.3f, -rings::kLaneRadius)
                          .Scaled(mc::kScale);
    root.Add<Collider>(Shape::Sphere(0.5f));
    auto& ball = root.Add<mc>();
    ball.body = root.Add<RigidBody>();
    ball.mcMat = Paints::Get().ball;
    ball.anim = Model(root);

    // Undoes the root's scale, so that what hangs below is measured in world units. Without it,
    // offsets such as the one in Spray would be multiplied by mc::kScale.
    const Node effects = root.Child("Effects").Scaled(1 / mc::kScale);
    AddTrail(effects);
    AddBursts(ball, effects);
    AddPowers(ball, effects);
    AddSounds(ball, root.Child("Sounds"));
    AddShadow(scene, root);
    return ball;
}

} // namespace quarn
