#pragma once

#include "engine/render/Material.h"

#include <optional>
#include <span>

namespace engine {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Unlit, blended triangles in painting order. Runs that share a texture, a material and a clip rectangle
/// become one draw call.
struct DrawList {
    struct Batch {
        TexturePtr texture;
        /// Null for plain alpha blending.
        MaterialPtr material;
        Rect clip;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// These two apply to what is added next.
    MaterialPtr material;
    Rect clip{Vec2{-kInfinity}, Vec2{kInfinity}};

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// Where a picture begins that hides the whole list and all drawn before it, the cameras' pictures too:
    /// the first index of its triangles. What lies beneath it is left out.
    std::optional<std::uint32_t> coveredBelow;
    /// How high from the bottom, across the whole width, a picture reaches that hides the cameras' pictures
    /// there, in the list's units.
    float coveredBottom = 0;

    /// `triangles` index `corners`. A null texture is plain white.
    void Add(const TexturePtr& texture, std::span<const FlatVertex> corners,
             std::span<const std::uint32_t> triangles);
    void AddQuad(const TexturePtr& texture, const Mat4& matrix, Rect rect, Rect uv, Color color);
    void AddSprite(const Sprite& sprite, const Mat4& matrix, Rect rect, Color color);
    /// What is added next is opaque, and covers the whole list.
    void CoverAll() { coveredBelow = std::uint32_t(indices.size()); }
    void Clear();
};

} // namespace engine
