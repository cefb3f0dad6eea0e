/*
 * Fills the component that holds the colour schemes from "schemes.json", and connects it and the
 * theme manager to the materials in Paints. Both get the same pointers, so a colour that either
 * writes into one shows wherever that material is used. The stage's ball, tower, top bar and
 * camera must exist before AddSchemes is called, since their objects are looked up here.
 */
#include "content/gameplay/Schemes.h"

#include "content/gameplay/Paints.h"
#include "content/style/Style.h"
#include "gameplay/ball/mc.h"
#include "gameplay/theme/Scenery.h"
#include "gameplay/theme/ThemeManager.h"
#include "gameplay/theme/colorSchemen.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

// Makes a new material on each call, so that no two schemes share one and each keeps its own three
// tones.
MaterialPtr Swatch(const Data& tones) {
    const MaterialPtr material = Material::Create("Toon");
    ReadTones(tones).ApplyTo(*material);
    return material;
}

void ReadSchemes(colorSchemen& schemes, const Data& table) {
    // Too few entries are refused here, while extra ones are read like the rest.
    if (std::ssize(table.Items()) < colorSchemen::kSchemeCount) table.Fail("must hold nine schemes");
    // The five lists grow in step, so that one index means the same scheme in all of them.
    // Anything added here must be pushed for every entry.
    for (const Data& scheme : table.Items()) {
        schemes.mcC.push_back(Swatch(scheme["ball"]));
        schemes.platform.push_back(Swatch(scheme["platform"]));
        schemes.baseCylinder.push_back(Swatch(scheme["pole"]));
        schemes.badass.push_back(Swatch(scheme["danger"]));
        schemes.background.push_back(Swatch(scheme["sky"]));
    }
}

void ReadPowers(colorSchemen& schemes, const Data& powers) {
    schemes.mcRefSuper = Swatch(powers["combo"]);
    schemes.mcRefGold = Swatch(powers["gold"]);
    schemes.mcRefFever = Swatch(powers["fever"]);
    schemes.mcRefShield = Swatch(powers["shield"]);
    // Writes through `glow`, so AddColorSchemes has to set that before it calls ReadPowers.
    schemes.glow->material = Swatch(powers["glow"]);
    schemes.mcRefGlowGold = Swatch(powers["goldGlow"]);
    schemes.mcRefColored = Swatch(powers["confetti"]);
}

void AddColorSchemes(const Stage& stage) {
    const Paints& paints = Paints::Get();
    const Node root = stage.scene.Child("ColorSchemes");
    auto& schemes = root.Add<colorSchemen>();
    schemes.mcRef = paints.ball;
    schemes.platformRef = paints.platform;
    schemes.baseCylinderRef = paints.pole;
    schemes.badassRef = paints.danger;
    schemes.backgroundRef = paints.sky;
    // The three trail fields share one material, so recolouring any of them recolours all.
    schemes.trailRef = schemes.trailGlobal = schemes.trailFog = paints.trail;
    // This one is not from Paints, so changes to it leave the shared ball material as it was.
    schemes.mcRefTransp = Material::Create("Toon");
    schemes.glow = stage.ball.psGlow->object.Get<MaterialTint>();

    // Each file becomes a spot, named without its folder or extension: "one.png" is asked for as
    // "splash/one".
    for (const std::string& file : assets::List("sprites/splash"))
        schemes.spotMaterials.push_back(
            Sprite::Named("splash/" + std::filesystem::path(file).stem().string()));
    schemes.spot = root.Child("Spot").Inactive().Add<SpriteRenderer>();
    schemes.SetSpot(0);

    const Data& table = resources::Shared("Schemes", [] { return Data::Load("schemes.json"); });
    ReadSchemes(schemes, table["schemes"]);
    ReadPowers(schemes, table["powers"]);
}

/// Fills the view just short of the far plane, for a theme that brings a background of its own.
Node Background(Camera& camera) {
    const MeshPtr mesh = SharedMesh("Background", [] { return shapes::Quad({130, 180}); });
    // On the far plane itself the quad could be clipped, so it hangs one unit nearer. As a child
    // of the camera it moves along with it, but the distance is worked out once, so a later change
    // of farPlane would not move it.
    const Node background =
        Solid(camera.object, "Background", mesh, Paints::Get().sky).At(0, 0, camera.farPlane - 1);
    auto& sky = Node(camera.object).Child("Sky").Add<Sky>();
    sky.camera = camera;
    sky.background = background;
    // The same shared material that the background starts with.
    sky.plain = Paints::Get().sky;
    return background;
}

void AddThemeManager(const Stage& stage) {
    const Paints& paints = Paints::Get();
    auto& themes = stage.scene.Child("ThemeManager").Add<ThemeManager>();
    themes.progressBar = stage.topBar.Find("Progress");
    themes.pillarRenderer = stage.tower.mainBranch->Get<MeshRenderer>();
    themes.bg = Background(stage.camera);
    themes.bgPlaneMat = paints.sky;
    themes.mcMat = paints.ball;
    // Both fields hold the one platform material, as the three trail fields below hold the one for
    // the trail, so a colour written through one shows through the others.
    themes.platformMat = themes.sharedPlatformMaterial = paints.platform;
    themes.dangerMat = paints.danger;
    themes.baseTubeMat = paints.pole;
    themes.trailMat = themes.trail1Mat = themes.trail2Mat = paints.trail;
    themes.green = palette::kGo;
}

} // namespace

void AddSchemes(const Stage& stage) {
    AddColorSchemes(stage);
    AddThemeManager(stage);
}

} // namespace quarn
