/*
 * Builds a layered card and derives the colours for it. ParallaxCard creates the layers from back
 * to front and gives each image to the controller; CardColors works out a matching set of shades
 * from a frame and a background colour.
 */
#include "content/kit/ParallaxCard.h"

#include "content/style/Style.h"
#include "ui/kit/effects/IdleMotion.h"
#include "ui/kit/parallax/ParallaxUI.h"

namespace quarn {

// Each layer stands a step nearer than the one before it, so the frame comes first and stays in one piece.
Node ParallaxCard(Node parent) {
    // The holder keeps the place and the controller, while the inner card carries the layers, so
    // the card can move without disturbing its placing in the parent.
    const Node holder = parent.Child("ParallaxCard").Size(620, 820);
    const Node card = holder.Child("Card").Fill();
    auto& parts = holder.Add<ParallaxUIController>();
    parts.parallaxUI = card.Add<ParallaxUI>();
    parts.parallaxUI->distanceBetweenLayers = 22;

    parts.frameGlowImage = Glow(card, 1400);
    // Opposite margins shift the shadow by 26 and leave it the same size as the frame.
    parts.bgShadowImage = Plate(card, kWhite, 76).Fill(0, -26, 0, 26);
    parts.frameImage = Plate(card, kWhite, 76).Fill();
    const Node field = Plate(card, kWhite, 52).Fill(28);
    field.Add<Gradient>().to = Color::Hex(0x8478B8);
    parts.bgGradientImage = field;
    parts.frameInsideImage = Highlight(card).Fill(44);
    parts.bgTrailsImage = Sunburst(card, 540).At(0, 50);
    parts.gemStoneGlow1Image = Glow(card, 520).At(0, 50);
    const Node innerGlow = Glow(card, 340).At(0, 50);
    innerGlow.Add<UIScaleWave>()._speed = 3;
    parts.gemStoneGlow2Image = innerGlow;
    parts.gemStoneImage = Icon(card, "gem", 340).At(0, 50);
    // The one layer that starts hidden.
    parts.trophyImage = Icon(card, "trophy", 190).At(0, -245).Inactive();
    parts.titleImage = Icon(card, "crown", 230).Top(-110);
    return holder;
}

ParallaxUIData CardColors(Color frame, Color background) {
    return {.frameColor = frame,
            .frameInsideColor = frame.Lighter(0.5f).WithAlpha(0.6f),
            .frameGlowColor = frame.WithAlpha(0.6f),
            .gemStoneGlowColor = frame.Lighter(0.7f).WithAlpha(0.55f),
            .bgGradientColor = background,
            .bgTrailsColor = kWhite.WithAlpha(0.35f),
            .bgShadowColor = frame.Darker(0.45f),
            .screenBgColor = background.Darker(0.5f)};
}

} // namespace quarn
