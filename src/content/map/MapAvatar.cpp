/*
 * Builds the player's ball on the map, with its shadow, the splat it leaves and two bursts of
 * droplets. MapAvatar makes the SagaMapPlayerAvatar component and stores in it the nodes,
 * particles and animator that it drives. The plain ball is only a fallback skin and starts
 * inactive.
 */
#include "content/map/MapContent.h"
#include "content/props/Props.h"
#include "meta/map/SagaMapMotion.h"
#include "meta/map/SagaMapPlayerAvatar.h"

namespace quarn {
namespace {

constexpr float kBallRadius = 0.25f;
constexpr Color kBallColor = Color::Hex(0xFF5C86);

// A swing that dies out as t goes from 0 to 1. At 0 the ball is 1.38 wide and 0.62 high; at 0.5 it
// is stretched to 1.19 high; at 1 it is back to its own shape, with no jump.
void Squash(Object& ball, float t) {
    const float flatness = 0.38f * (1 - t) * std::cos(t * 2 * kPi);
    ball.SetLocalScale({1 + flatness, 1 - flatness, 1 + flatness});
}

// Laid flat on the deck. The marks share one sort order, so callers give each a slightly different
// height.
Node Mark(Node parent, std::string name, std::string_view sprite, float size, Color color, float height) {
    const Node mark =
        WorldSprite(parent, std::move(name), sprite, size, color).At(0, height).Turned({90, 0, 0});
    mark.Get<SpriteRenderer>().sortOrder = chart::kMarks;
    return mark;
}

Emitter Droplets(int count, float size, Color color) {
    return {.sprite = Sprite::Named("fx/disc"),
            .burst = count,
            .shape = Emitter::Shape::Cone,
            .radius = 0.12f,
            .coneAngle = 60,
            .lifetime = {0.3f, 0.45f},
            .speed = {1.2f, 2},
            .size = {size / 2, size},
            .colors = {color},
            .sizeOverLife = {{0.4f, 1}, {1, 0}},
            .gravity = {0, -6, 0}};
}

} // namespace

Ref<SagaMapPlayerAvatar> MapAvatar(Node parent) {
    const Node root = parent.Child("Avatar").At(0, chart::kDeckLevel, chart::kFirstPlatformZ);
    auto& avatar = root.Add<SagaMapPlayerAvatar>();
    // Created for this avatar and not shared by name, so a change of its colour touches no other
    // object.
    avatar.ballMat = Material::Create("Lit");
    avatar.ballMat->SetColor("_Color", kBallColor).SetColor("_MidColor", kBallColor).SetFloat("_Gloss", 0.8f);

    const Node body = root.Child("Body");
    body.Add<SurfacesInView>().lead = avatar.movementOffset.z;
    Mark(body, "Shadow", "fx/soft_shadow", 0.6f, palette::kInk.WithAlpha(0.3f), 0.012f);
    // Clear at the start, so no splat shows before something colours it.
    avatar.decalSprite = Mark(body, "Decal", "shapes/splat", 0.7f, kClear, 0.02f);
    avatar.impactParticleSystem = Particles(body, "Impact", Droplets(4, 0.07f, kWhite));
    avatar.splashParticleSystem = Particles(body, "Splash", Droplets(7, 0.11f, kBallColor));

    const Node visual = body.Child("Ball"), model = visual.Child("Model");
    avatar.ballVisual = visual;
    avatar.ballParent = model;
    avatar.ballAnimator = model.Add<Animator>()
                              .AddState({.name = "Idle"})
                              .AddState({.name = "Splash", .seconds = 0.3f, .pose = Squash});
    // Raised by its radius, so it rests on the origin of the model. The squash scales the model
    // about that point, and the ball flattens against the deck instead of sinking into it.
    const Node ball = Solid(model, "PlainBall", Share(shapes::Sphere(kBallRadius)), avatar.ballMat)
                          .At(0, kBallRadius)
                          .Inactive();
    avatar.fallbackBallSkin = ball;
    avatar.bounceAction.Add(ball.Add<SagaMapAvatarRandomRotate>(),
                            &SagaMapAvatarRandomRotate::ChangeRandomRot);
    return avatar;
}

} // namespace quarn
