#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
};

/// Triangles, clockwise from the front. A mesh is a value while it is modelled:
/// `shapes::Cone(1, 3).Painted(green).Moved({0, 2, 0}) + trunk`. `Share` it to draw it.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Filled in by `Share`.
    Bounds bounds;

    Mesh Transformed(const Mat4& matrix) const;
    Mesh Moved(Vec3 offset) const;
    Mesh Turned(Vec3 degrees) const;
    Mesh Scaled(Vec3 scale) const;
    Mesh Painted(Color color) const;
    /// Colours each triangle by where its centre is, for crisp patterns.
    Mesh Painted(const std::function<Color(Vec3 center)>& colorAt) const;
    /// With one normal to each face.
    Mesh Faceted() const;
    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh a, const Mesh& b) { return std::move(a += b); }

    Bounds CalculateBounds() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;
MeshPtr Share(Mesh mesh);

/// Solids about the origin, with y as their axis.
namespace shapes {

/// Faces -z, towards an unturned camera.
Mesh Quad(Vec2 size);
/// Faces up.
Mesh Plane(Vec2 size, Int2 cells = Int2{1});
Mesh Box(Vec3 size, float bevel = 0);
Mesh Sphere(float radius, int segments = 24);
Mesh Cylinder(float radius, float height, float bevel = 0, int segments = 32);
Mesh Cone(float radius, float height, int segments = 24);
Mesh Torus(float radius, float tubeRadius, int segments = 32);
/// Turns a profile of (radius, y) points, listed bottom to top, about y. Repeat a point for a sharp edge.
Mesh Lathe(std::span<const Vec2> profile, int segments = 32);
/// A simple polygon in the xy plane, given thickness along z.
Mesh Extrude(std::span<const Vec2> outline, float depth, float bevel = 0);
/// A slice of a thick ring between two yaws, 0 being +z and 90 being +x. Only the outer rim is
/// bevelled, so that neighbouring slices join without a seam. Its vertex colours darken it a little towards
/// the bore.
Mesh Sector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees,
            float bevel = 0);
/// Letters of the game's font as a solid one unit high, facing -z.
Mesh Lettering(std::string_view text, float depth);

} // namespace shapes
} // namespace engine
