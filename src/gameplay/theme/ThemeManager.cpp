#include "gameplay/theme/ThemeManager.h"

#include "framework/helpers/Collections.h"
#include "gameplay/tower/Base.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

/// The scheme is applied at the scene's first frame; the theme's colours come after it.
constexpr float kColorDelay = 0.1f;
/// A gradient ring's shade and middle tones, as shares of its colour.
constexpr float kShadeShare = 0.55f, kMidShare = 1.5f;

/// The material that gradient rings share, for the shared material that it was made from.
Static<std::pair<std::weak_ptr<Material>, MaterialPtr>> toned;

} // namespace

// The tones are shares of one colour: the material holds the shares and each renderer's own colour scales
// them, so that the hundreds of rings of a gradient still share one material, and are drawn together.
void ASMRPlatform::SetMaterial(const MaterialPtr& material, Color color) {
    auto& [source, shares] = *toned;
    if (source.lock() != material) {
        source = material;
        shares = material->Clone();
        ColorSet{kWhite * kShadeShare, kWhite * kMidShare, kWhite}.ApplyTo(*shares);
    }
    for (const Ref<MeshRenderer> mesh : meshes) {
        mesh->material = shares;
        mesh->color = color;
    }
}

void ThemeManager::OnCreate() {
    Claim(Instance, *this);
}

void ThemeManager::SelectColorTheme(int index, const std::vector<ColorThemePtr>& themes, LevelType levelType,
                                    bool additionalItems) {
    if (const ColorThemePtr theme = Collections::GetLooped(themes, index)) SetColorTheme(theme);
    if (additionalItems) SetAdditionalLevelItems(levelType);
}

void ThemeManager::SetAdditionalLevelItems(LevelType levelType) {
    if (levelType != LevelType::BOSS && levelType != LevelType::ASRM) return;
    (levelType == LevelType::BOSS ? bossRibbon : asmrRibbon)->SetActive(true);
    progressBar->SetActive(false);
}

void ThemeManager::SetColorTheme(ColorThemePtr theme) {
    used = true;
    colorTheme = std::move(theme);
    if (colorTheme->useBackgroundImage && colorTheme->backgroundMat) bg->material = colorTheme->backgroundMat;
    if (colorTheme->usePillarMat) pillarRenderer->material = colorTheme->pillarMat;
    Invoke(kColorDelay, [this] { SetColors(); });
    if (colorTheme->useGradient) PaintGradient();
    if (colorTheme->playerSkin) SetPlayerSkin();
}

void ThemeManager::SetPlayerSkin() {
    const Ref<Object> root = SkinManager::Instance()->m_SkinMeshRoot;
    if (root->ChildCount() == 0) return;
    Object& worn = root->Child(0);
    Object& model = Instantiate(colorTheme->playerSkin, root);
    model.SetLocalPosition(worn.LocalPosition());
    model.SetLocalRotation(worn.LocalRotation());
    model.SetLocalScale(worn.LocalScale() * 1.5f);
    worn.Destroy();
}

void ThemeManager::SetColors() {
    if (!colorTheme->backgroundMat) colorTheme->bgColor.ApplyTo(*bgPlaneMat);
    colorTheme->platformColor.ApplyTo(*platformMat);
    colorTheme->dangerColor.ApplyTo(*dangerMat);
    colorTheme->baseColor.ApplyTo(*baseTubeMat);
    ApplyBallColors();
}

void ThemeManager::ApplyBallColors() {
    colorTheme->mcColor.ApplyTo(*mcMat);
    for (const MaterialPtr& each : {trailMat, trail1Mat, trail2Mat})
        each->SetColor("_ColorMain", GetSplashColor());
}

void ThemeManager::PaintGradient() {
    const Base& tower = *Base::Instance();
    const int painted = tower.RingCount() - 1;
    for (int i = 0; i < painted; ++i)
        if (const auto ring = tower.Ring(i) ? tower.Ring(i)->Get<ASMRPlatform>() : nullptr)
            ring->SetMaterial(sharedPlatformMaterial,
                              colorTheme->gradient.Evaluate(float(i + 1) / float(painted)));
}

} // namespace quarn
