/*
 * Recolours a level by copying tones from one source material per scheme into shared materials, so
 * that renderers keep the materials they have. The ball's material comes first: trails and splash
 * marks take their colour back out of it. A glow writes over the ball's tones, and its end
 * restores them from the scheme's source, then from the theme if one is in use. The first frame
 * has to come before any glow, because it keeps the copy that the halo is restored from.
 */
#include "gameplay/theme/colorSchemen.h"

#include "gameplay/ball/mc.h"
#include "gameplay/theme/Scenery.h"
#include "gameplay/theme/ThemeManager.h"
#include "gameplay/tower/Base.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

void CopyTones(const MaterialPtr& from, const MaterialPtr& to) {
    ColorSet::Of(*from).ApplyTo(*to);
}

int Step(int& index, const auto& list) {
    // With nine entries 6 steps to 7, and 7 goes back to 0. A negative index also starts again at
    // 0.
    return index = index < 0 || index + 2 >= std::ssize(list) ? 0 : index + 1;
}

} // namespace

void colorSchemen::OnFirstFrame() {
    mcRefCopy = mcRef->Clone();
    mcRefGlow = glow->material;
    // Cloned because GlowOn writes into the halo's own material, and GlowOff needs the first tones
    // back.
    mcRefGlowCopy = mcRefGlow->Clone();
    ApplyScheme(Base::currentLevel % kSchemeCount);
}

void colorSchemen::ApplyScheme(int scheme) {
    mcCurrentMat = mcC.at(scheme);
    DressBall(*mcCurrentMat);
    SetTowerColors(scheme);
    SetBackgroundColor(scheme);
    const Color highlight = ColorSet::Of(*mcRefSuper).spec;
    ColorSet{highlight, highlight, highlight}.ApplyTo(*mcRefTransp);
    // Read out of mcRef, so DressBall has to come before it.
    spot->color = GetSplashColor();
}

void colorSchemen::DressBall(const Material& tones) {
    ColorSet::Of(tones).ApplyTo(*mcRef);
    for (const MaterialPtr& each : {trailRef, trailGlobal, trailFog})
        each->SetColor("_ColorMain", GetSplashColor());
}

Color colorSchemen::GetBaseColor() const {
    return ColorSet::Of(*baseCylinder.at(Base::currentLevel % kSchemeCount)).main;
}
Color colorSchemen::GetSplashColor() const {
    return ColorSet::Of(*mcRef).mid;
}

bool colorSchemen::StartGlow(const Material& tones) {
    // The first power wins: a shield taken during a fever changes nothing and gets false, and the
    // tones stay until GlowOff.
    if (std::exchange(isGlowing, true)) return false;
    DressBall(tones);
    return true;
}

void colorSchemen::GlowOn(FeverTypes type) {
    const bool isGold = type == FeverTypes::Gold;
    // The halo changes only if this call began the glow, so it cannot disagree with the ball. Any
    // type but Gold uses the super tones and the halo's first ones.
    if (StartGlow(isGold ? *mcRefGold : *mcRefSuper))
        CopyTones(isGold ? mcRefGlowGold : mcRefGlowCopy, mcRefGlow);
}

void colorSchemen::GlowOff() {
    if (!std::exchange(isGlowing, false)) return;
    DressBall(*mcCurrentMat);
    CopyTones(mcRefGlowCopy, mcRefGlow);
    // Last, since DressBall has just put the scheme's tones over the theme's.
    if (ThemeManager::Instance->used) ThemeManager::Instance->ApplyBallColors();
}

void colorSchemen::SwitchSpot() {
    constexpr int kFirstSplashSkin = 16;
    // Skin 0 takes sprite 0, 16 also takes 0 and 17 takes 1. Skins 1 to 15 come out negative and
    // keep the present sprite.
    const int worn = SkinManager::Instance()->currentSkinPlatform,
              index = worn == 0 ? 0 : worn - kFirstSplashSkin;
    if (index >= 0 && index < std::ssize(spotMaterials)) spot->sprite = spotMaterials[index];
}

void colorSchemen::SwitchSpotColor() {
    const ColorSet tones = ColorSet::Of(*mcRefColored);
    const int roll = random::Range(0, 100);
    // Up to 32 is specular, 33 to 65 middle and the rest main, about a third each.
    spot->color = roll <= 32 ? tones.spec : roll <= 65 ? tones.mid : tones.main;
}

void colorSchemen::SwitchColors(int value) {
    // The shift grows at each call and is kept: on level index 8 the first call gives 9, scheme 0,
    // and the second scheme 1.
    if (value == -1) value = Base::currentLevel + ++shift;
    // The remainder of a negative number is negative in C++, so a second one is taken: -2 becomes
    // 7.
    ApplyScheme((value % kSchemeCount + kSchemeCount) % kSchemeCount);
    // From here GlowOff leaves the scheme's ball colours in place.
    ThemeManager::Instance->used = false;
}

void colorSchemen::SwitchColorsLerped(Material& matRef, const Material& mat, const Material& matTo) {
    ColorSet::Of(mat)
        .Towards(ColorSet::Of(matTo), std::sin(mc::Instance()->Progress() * kPi / 2))
        .ApplyTo(matRef);
}

int colorSchemen::ChangeSpot() {
    SetSpot(Step(spotIndex, spotMaterials));
    return spotIndex;
}

int colorSchemen::SwitchSkinColor() {
    SetSkinColor(Step(skinIndex, mcC));
    return skinIndex;
}

int colorSchemen::ChangeSpotColor() {
    SetSpotColor(Step(spotColorIndex, mcC));
    return spotColorIndex;
}

int colorSchemen::ChangeSplashColor(const Tints& renderers) {
    SetSplashColor(renderers, Step(splashColorIndex, mcC));
    return splashColorIndex;
}

int colorSchemen::SwitchBackground() {
    SetBackgroundColor(Step(bgColorIndex, background));
    return bgColorIndex;
}

int colorSchemen::SwitchTowerColors() {
    // A plain remainder, so scheme 8 is reached before 0 comes round again.
    towerSchemeIndex = (towerSchemeIndex + 1) % kSchemeCount;
    SetTowerColors(towerSchemeIndex);
    return towerSchemeIndex;
}

void colorSchemen::SetSpot(int index) {
    spot->sprite = spotMaterials.at(index);
}

void colorSchemen::SetSkinColor(int index) {
    CopyTones(mcC.at(index), mcRef);
    trailRef->SetColor("_ColorMain", GetSplashColor());
}

void colorSchemen::SetSpotColor(int index) {
    spot->color = ColorSet::Of(*mcC.at(index)).spec;
}

void colorSchemen::SetSplashColor(const Tints& renderers, int index) {
    // The tints are pointed at the source material itself, and show its colour at their next late
    // update.
    for (const Ref<MaterialTint> renderer : renderers) renderer->material = mcC.at(index);
}

void colorSchemen::SetBackgroundColor(int index) {
    CopyTones(background.at(index), backgroundRef);
}

void colorSchemen::SetTowerColors(int index) {
    CopyTones(platform.at(index), platformRef);
    CopyTones(baseCylinder.at(index), baseCylinderRef);
    CopyTones(badass.at(index), badassRef);
}

} // namespace quarn
