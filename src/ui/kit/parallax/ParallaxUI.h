#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Spreads the layers of a card in depth and tilts it with the gyroscope, or else with the arrow keys.
class ParallaxUI final : public Component {
public:
    bool setUpChilds = true;
    float distanceBetweenLayers = 200;
    float mouseSensibility = 0.85f;
    /// Degrees; the keys tilt half as far again.
    int anglesLimites = 10;
    Vec3 OriginalRot{0};

    void SetMoving(bool value) { StartMoving = value; }
    bool InputEnabled() const { return StartMoving; }
    bool CheckInputEnabled() const { return StartMoving; }

private:
    void OnEnable() override;
    void OnDisable() override { ResetTilt(); }
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ResetTilt();
    void Spread(Object& layer, float parentDepth);
    Vec2 WantedTilt() const;

    /// The tilt that the card turns towards.
    Vec3 rot{0};
    float zDistance = 0;
    bool StartMoving = false;
};

/// The look of one league's card.
struct ParallaxUIData {
    Sprite titleSprite, gemStoneSprite, trophySprite;
    Color frameColor, frameInsideColor, frameGlowColor, gemStoneGlowColor;
    Color bgGradientColor, bgTrailsColor, bgShadowColor;
    /// For the screen behind the card.
    Color screenBgColor;
};

/// Dresses the card for a league, scales it in and lets it tilt. The card starts hidden.
class ParallaxUIController final : public Component {
public:
    static constexpr float kScaleSeconds = 0.25f;

    Ref<Image> titleImage, trophyImage, gemStoneImage, gemStoneGlow1Image, gemStoneGlow2Image;
    Ref<Image> frameImage, frameInsideImage, frameGlowImage;
    Ref<Image> bgGradientImage, bgTrailsImage, bgShadowImage;
    Ref<ParallaxUI> parallaxUI;

    void SetUp(const ParallaxUIData& data);
    void Show();
    void Hide();

private:
    void OnFirstFrame() override { parallaxUI->object.SetLocalScale(0); }
    void SetTilting(bool tilting);
};

} // namespace quarn
