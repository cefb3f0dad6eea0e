#pragma once

#include "gameplay/levels/LevelAssets.h"
#include "gameplay/theme/ColorSet.h"

namespace quarn {

/// The look of a special level, which takes the place of its colour scheme.
struct ColorTheme {
    ColorSet bgColor, baseColor, mcColor, platformColor, dangerColor;

    bool useBackgroundImage = false;
    MaterialPtr backgroundMat;
    bool usePillarMat = false;
    MaterialPtr pillarMat;
    /// Colours the rings from the top of the tower to the bottom.
    bool useGradient = false;
    ColorGradient gradient;
    /// A model for the ball, if any.
    Template playerSkin;
};

using ColorThemePtr = std::shared_ptr<const ColorTheme>;

/// A ring that takes its colour from a theme's gradient.
class ASMRPlatform final : public Component {
public:
    std::vector<Ref<MeshRenderer>> meshes;

    void SetMaterial(const MaterialPtr& material, Color color);
};

/// Applies a theme to the gameplay scene.
class ThemeManager final : public Component {
public:
    static inline Ref<ThemeManager> Instance;

    std::vector<ColorThemePtr> asmrThemes, bossThemes, missionThemes;
    /// A ribbon takes the place of the progress bar.
    Ref<Object> bossRibbon, asmrRibbon, progressBar;
    Ref<MeshRenderer> pillarRenderer, bg;
    MaterialPtr bgPlaneMat, mcMat, platformMat, dangerMat, baseTubeMat, trailMat, trail1Mat, trail2Mat;
    /// What gradient-coloured rings start from.
    MaterialPtr sharedPlatformMaterial;
    /// The colour of a flashing switch.
    Color green;

    ColorThemePtr colorTheme;
    /// A theme has been applied in this scene.
    bool used = false;

    /// The list repeats once it is used up.
    void SelectColorTheme(int index, const std::vector<ColorThemePtr>& themes, LevelType levelType,
                          bool additionalItems);
    void SetColorTheme(ColorThemePtr theme);
    void ApplyBallColors();

    /// These two need a theme.
    Color GetSplashColor() const { return colorTheme->mcColor.mid; }
    Color GetPlatformColor() const { return colorTheme->platformColor.mid; }
    Color GetGreenColor() const { return green; }

private:
    void OnCreate() override;
    void SetAdditionalLevelItems(LevelType levelType);
    void SetPlayerSkin();
    void SetColors();
    void PaintGradient();
};

} // namespace quarn
