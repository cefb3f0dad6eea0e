#include "content/skins/Skins.h"

#include "content/props/Props.h"

namespace quarn {
namespace {

/// A model is described one unit in radius, and built three.
constexpr float kModelScale = 3;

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

/// A part is scaled, turned and moved, and may then be mirrored or repeated about an axis.
Mesh PartMesh(const Data& part) {
    Mesh one = UnitShape(part)
                   .Scaled(part.Get("size", Vec3{1}))
                   .Turned(part.Get("turn", Vec3{0}))
                   .Moved(part.Get("at", Vec3{0}));
    if (part.Get("faceted", false)) one = one.Faceted();
    Mesh all;
    const int copies = part.Get("copies", 1);
    for (int i = 0; i < copies; ++i)
        all += one.Turned(part.Get("about", kUp) * (360 * float(i) / float(copies)));
    return all.Painted(part.Get("color", kWhite)).Scaled(Vec3{kModelScale});
}

/// The body is the parts without a colour of their own, and the trim is the others.
Mesh Assemble(const Data& skin, bool isTrim) {
    Mesh mesh;
    for (const Data& part : skin["parts"].Items())
        if (part.Has("color") == isTrim) mesh += PartMesh(part);
    return mesh;
}

} // namespace

Template SkinModel(const Data& skin) {
    const auto name = skin["name"].As<std::string>();
    const MaterialPtr base = Material::Create("Lit");
    base->SetColor("_Color", skin["color"].As<Color>()).SetFloat("_Gloss", 0.7f);
    return {name, [=](Node root) {
                auto& visual = root.Add<SkinVisual>();
                visual.m_BaseMaterial = base;
                visual.m_Visuals = {
                    Solid(root, "Body", SharedMesh("SkinBody" + name, [&] { return Assemble(skin, false); }),
                          base)};
                const MeshPtr trim = SharedMesh("SkinTrim" + name, [&] { return Assemble(skin, true); });
                if (!trim->indices.empty()) Solid(root, "Trim", trim, PlainMaterial("Lit"));
            }};
}

} // namespace quarn
