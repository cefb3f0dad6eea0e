#include "content/skins/Skins.h"

#include "content/gameplay/Paints.h"
#include "content/props/Props.h"

namespace quarn {
namespace {

/// A model is described one unit in radius, and built three.
constexpr float kModelScale = 3;
/// The colour of a part that takes the ball's colour of the screen that shows it.
constexpr std::string_view kGameColor = "game";

/// The body's: a little glossier than the trim's.
MaterialPtr GlossyMaterial() {
    return resources::Shared("SkinBody", [] {
        const MaterialPtr material = Material::Create("Lit");
        material->SetFloat("_Gloss", 0.7f);
        return material;
    });
}

Mesh Star() {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i)
        outline.push_back(Vec2{std::sin(kPi * float(i) / 5), std::cos(kPi * float(i) / 5)} *
                          (i % 2 ? 0.52f : 1));
    return shapes::Extrude(outline, 0.6f, 0.14f);
}

Mesh Heart() {
    const Mesh lobe = shapes::Sphere(0.58f, 20).Scaled({1, 1, 0.85f});
    const Mesh tip =
        shapes::Cone(0.92f, 1.15f).Turned({180, 0, 0}).Scaled({1, 1, 0.48f}).Moved({0, -0.48f, 0});
    return lobe.Moved({-0.44f, 0.36f, 0}) + lobe.Moved({0.44f, 0.36f, 0}) + tip;
}

Mesh Gem(int sides) {
    const Vec2 profile[] = {{0, -1}, {1, 0.25f}, {0.62f, 0.75f}, {0, 0.75f}};
    return shapes::Lathe(profile, sides).Faceted();
}

/// Every shape reaches about one unit from its origin.
Mesh UnitShape(const Data& part) {
    const int sides = part.Get("sides", 20);
    switch (part["shape"].OneOf({"sphere", "box", "cone", "cylinder", "torus", "star", "heart", "gem"})) {
    case 0: return shapes::Sphere(1, sides);
    case 1: return shapes::Box(Vec3{2}, 0.3f);
    case 2: return shapes::Cone(1, 2, sides);
    case 3: return shapes::Cylinder(1, 2, 0.15f, sides);
    case 4: return shapes::Torus(1, part.Get("tube", 0.1f), 28);
    case 5: return Star();
    case 6: return Heart();
    default: return Gem(sides);
    }
}

/// What a part is painted with: its own colour, the skin's, or none when it takes the game's.
enum class Coat { Skin, Own, Game };

Coat CoatOf(const Data& part) {
    if (!part.Has("color")) return Coat::Skin;
    return part["color"].As<std::string>() == kGameColor ? Coat::Game : Coat::Own;
}

/// A part is scaled, turned and moved, and may then be mirrored or repeated about an axis.
Mesh PartMesh(const Data& part, Color paint) {
    Mesh one = UnitShape(part)
                   .Scaled(part.Get("size", Vec3{1}))
                   .Turned(part.Get("turn", Vec3{0}))
                   .Moved(part.Get("at", Vec3{0}));
    if (part.Get("faceted", false)) one = one.Faceted();
    Mesh all;
    const int copies = part.Get("copies", 1);
    for (int i = 0; i < copies; ++i)
        all += one.Turned(part.Get("about", kUp) * (360 * float(i) / float(copies)));
    return all.Painted(paint).Scaled(Vec3{kModelScale});
}

/// A part that takes the game's colour is white, so that its material alone colours it.
Color PaintOf(const Data& skin, const Data& part) {
    switch (CoatOf(part)) {
    case Coat::Skin: return skin["color"].As<Color>();
    case Coat::Own: return part["color"].As<Color>();
    default: return kWhite;
    }
}

Mesh Assemble(const Data& skin, Coat coat) {
    Mesh mesh;
    for (const Data& part : skin["parts"].Items())
        if (CoatOf(part) == coat) mesh += PartMesh(part, PaintOf(skin, part));
    return mesh;
}

} // namespace

Template SkinModel(const Data& skin) {
    const auto name = skin["name"].As<std::string>();
    for (const Data& part : skin["parts"].Items()) PaintOf(skin, part); // a missing or bad colour fails here
    return {name, [=](Node root) {
                // Only the parts that take the game's colour change with the screen, and the rest keep the
                // skin's own colours everywhere. Shown on its own, the skin gives those parts the ball's
                // colours of the level at hand, as play will.
                auto& visual = root.Add<SkinVisual>();
                visual.m_BaseMaterial = Paints::Get().ball;
                const auto part = [&](const char* piece, Coat coat,
                                      const MaterialPtr& material) -> Ref<MeshRenderer> {
                    const MeshPtr mesh = SharedMesh(fmt::format("Skin{}{}", piece, name),
                                                    [&] { return Assemble(skin, coat); });
                    if (mesh->indices.empty()) return {};
                    return Solid(root, piece, mesh, material).Get<MeshRenderer>();
                };
                part("Body", Coat::Skin, GlossyMaterial());
                part("Trim", Coat::Own, PlainMaterial("Lit"));
                if (const auto game = part("Game", Coat::Game, visual.m_BaseMaterial))
                    visual.m_Visuals = {game};
            }};
}

} // namespace quarn
