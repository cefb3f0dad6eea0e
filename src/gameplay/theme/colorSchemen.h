#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class MaterialTint;
enum class FeverTypes;

/// Colours a level with one of nine schemes, by writing into the shared materials, and makes the ball glow.
class colorSchemen final : public BaseSceneManager<colorSchemen> {
public:
    static constexpr int kSchemeCount = 9;
    using Tints = std::vector<Ref<MaterialTint>>;

    /// Each shared material, and its tones in every scheme.
    MaterialPtr mcRef, platformRef, baseCylinderRef, badassRef, backgroundRef;
    std::vector<MaterialPtr> mcC, platform, baseCylinder, badass, background;
    std::vector<MaterialPtr> trail, background2;
    MaterialPtr trailRef, trailGlobal, trailFog, mcRefTransp;

    /// The ball's tones under each power.
    MaterialPtr mcRefSuper, mcRefGold, mcRefFever, mcRefShield;
    /// The glow round the ball, and its tones in a gold boost.
    Ref<MaterialTint> glow;
    MaterialPtr mcRefGlowGold;

    /// The model that splash marks are dressed after, and its choices of sprite and colour.
    Ref<SpriteRenderer> spot;
    std::vector<Sprite> spotMaterials;
    MaterialPtr mcRefColored;

    /// The ball's tones when it is not glowing.
    MaterialPtr mcCurrentMat;
    bool isGlowing = false;
    int shift = 0;
    int spotIndex = 0, skinIndex = 0, spotColorIndex = 0, splashColorIndex = 0, bgColorIndex = 0,
        towerSchemeIndex = 0;

    /// The colour of the pole.
    Color GetBaseColor() const;
    Color GetSplashColor() const;

    void GlowOn(FeverTypes type);
    void GlowOff();
    void FeverOn() { StartGlow(*mcRefFever); }
    void ShieldOn() { StartGlow(*mcRefShield); }
    /// Takes the sprite of the splash skin that is worn.
    void SwitchSpot();
    void SwitchSpotColor();
    /// Applies a scheme over any theme; -1 takes the next one.
    void SwitchColors(int value);
    /// Blends from `mat` to `matTo` as the ball gets down the tower.
    void SwitchColorsLerped(Material& matRef, const Material& mat, const Material& matTo);

    /// For the capture options. A stepper moves on to the next entry, applies it and returns its index; all
    /// but the last of them wrap one entry early. A setter applies an entry and remembers nothing.
    int ChangeSpot();
    int SwitchSkinColor();
    int ChangeSpotColor();
    int ChangeSplashColor(const Tints& renderers);
    int SwitchBackground();
    int SwitchTowerColors();
    void SetSpot(int index);
    void SetSkinColor(int index);
    void SetSpotColor(int index);
    void SetSplashColor(const Tints& renderers, int index);
    void SetBackgroundColor(int index);
    void SetTowerColors(int index);

private:
    void OnFirstFrame() override;
    void ApplyScheme(int scheme);
    /// False when the ball is glowing already.
    bool StartGlow(const Material& tones);
    void DressBall(const Material& tones);

    MaterialPtr mcRefCopy, mcRefGlow, mcRefGlowCopy;
};

} // namespace quarn
