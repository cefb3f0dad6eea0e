#pragma once

#include "content/style/Stagecraft.h"

namespace quarn {

/// Flat, and facing up.
inline Mesh Disc(float radius, int segments) {
    const Vec2 profile[] = {{radius, 0}, {0, 0}};
    return shapes::Lathe(profile, segments);
}

/// The one material of a shader, for everything that leaves its properties alone.
inline MaterialPtr PlainMaterial(const std::string& shader) {
    return resources::Shared("Props/" + shader, [shader] { return Material::Create(shader); });
}

/// A lit, painted model. All props of one name and variant share a mesh, and so a draw call.
inline Node Prop(Node parent, const std::string& name, std::function<Mesh()> model,
                 const std::string& variant = {}) {
    return Solid(parent, name, SharedMesh(name + variant, std::move(model)), PlainMaterial("Lit"));
}

/// A square picture in the world.
inline Node WorldSprite(Node parent, std::string name, std::string_view sprite, float size,
                        Color color = kWhite) {
    const Node node = parent.Child(std::move(name));
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Named(sprite);
    renderer.size = Vec2{size};
    renderer.color = color;
    return node;
}

} // namespace quarn
