/*
 * Sets a card's active layers apart in depth on its first frame, then turns the card a little each
 * frame towards a tilt taken from the gyroscope or the keys. The controller dresses the card and
 * scales it in. It lets the tilt run once the growing has ended, and stops it before the card
 * shrinks away.
 */
#include "ui/kit/parallax/ParallaxUI.h"

namespace quarn {
namespace {

constexpr float kDegreesPerAxis = 50, kAxisLimitFactor = 1.5f;
/// The part of the way to the wanted tilt that the card covers in a second.
constexpr float kFollowRate = 3;

float Axis(Key negative, Key positive) {
    return float(input::KeyHeld(positive)) - float(input::KeyHeld(negative));
}

// A quaternion and its negative are the same turn, so flipping the sign on a negative dot product
// takes the shorter way round.
Quat NormalizedLerp(Quat from, Quat to, float t) {
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

} // namespace

void ParallaxUI::OnEnable() {
    ResetTilt();
    if (device->platform == Platform::Android) object.SetLocalEuler(Vec3{0});
}

void ParallaxUI::ResetTilt() {
    rot = OriginalRot;
    object.SetLocalEuler(OriginalRot);
}

void ParallaxUI::OnFirstFrame() {
    if (setUpChilds) Spread(object, object.Parent() ? object.Parent()->Position().z : 0);
}

// Depths are worked out rather than read back, since the card may be scaled to nothing just now.
void ParallaxUI::Spread(Object& layer, float parentDepth) {
    // The counter runs on through the depth-first walk: at a distance of 200 the card lies at
    // -200, its first child at -400, that child's own child at -600 and the next sibling at -800.
    const float depth = zDistance -= std::abs(distanceBetweenLayers);
    const float parentScale = layer.Parent() ? layer.Parent()->WorldScale().z : 1;
    layer.SetLocalPosition(
        {Vec2(layer.LocalPosition()), (depth - parentDepth) / (parentScale != 0 ? parentScale : 1)});
    for (const Ref<Object> child : layer.Children())
        if (child->IsActiveSelf()) Spread(*child, depth);
}

void ParallaxUI::OnUpdate() {
    if (!StartMoving) return;
    rot = {WantedTilt(), 0};
    // At 0.02 s a frame this covers 6% of the way; the clamp keeps a frame longer than a third of
    // a second from overshooting.
    object.SetLocalRotation(
        NormalizedLerp(object.LocalRotation(), Euler(rot), Clamp01(kFollowRate * time::Delta())));
}

Vec2 ParallaxUI::WantedTilt() const {
    const auto limit = float(std::abs(anglesLimites));
    // The rate is taken off the last target, so turning adds up from frame to frame until the
    // limit holds it.
    if (input::HasGyroscope()) return glm::clamp(Vec2(rot - input::RotationRate()), -limit, limit);
    // With the defaults a held key asks for 0.85 * 50 = 42.5 degrees and gets 15.
    const Vec2 axes{-Axis(Key::Down, Key::Up), Axis(Key::Left, Key::Right)};
    return glm::clamp(axes * mouseSensibility * kDegreesPerAxis, -limit * kAxisLimitFactor,
                      limit * kAxisLimitFactor);
}

void ParallaxUIController::SetUp(const ParallaxUIData& data) {
    parallaxUI->SetEnabled(false);
    titleImage->sprite = data.titleSprite;
    gemStoneImage->sprite = data.gemStoneSprite;
    if (data.trophySprite) {
        trophyImage->sprite = data.trophySprite;
        trophyImage->object.SetActive(true);
    }
    frameImage->color = data.frameColor;
    gemStoneGlow1Image->color = gemStoneGlow2Image->color = data.gemStoneGlowColor;
    frameInsideImage->color = data.frameInsideColor;
    frameGlowImage->color = data.frameGlowColor;
    bgGradientImage->color = data.bgGradientColor;
    bgTrailsImage->color = data.bgTrailsColor;
    bgShadowImage->color = data.bgShadowColor;
    Show();
}

void ParallaxUIController::Show() {
    parallaxUI->object.SetActive(true);
    tween::Scale(parallaxUI, 1, kScaleSeconds).OnComplete(this, [this] { SetTilting(true); });
}

void ParallaxUIController::Hide() {
    SetTilting(false);
    // The object stays active until the shrinking is over, or it would vanish at once.
    tween::Scale(parallaxUI, 0, kScaleSeconds).OnComplete(this, [this] {
        parallaxUI->object.SetActive(false);
    });
}

// Both are needed: enabling starts from the original tilt, and OnUpdate does nothing until moving
// is set.
void ParallaxUIController::SetTilting(bool tilting) {
    parallaxUI->SetEnabled(tilting);
    parallaxUI->SetMoving(tilting);
}

} // namespace quarn
