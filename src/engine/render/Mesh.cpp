/*
 * Reshapes, recolours and joins triangle meshes. Moving, turning and scaling go through
 * Transformed, while work on separate triangles goes through EditTriangles; these return changed
 * copies, and += appends in place. Bounds are not kept up along the way, and Share computes them
 * at the end.
 */
#include "engine/render/Mesh.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

using Triangle = std::span<Vertex, 3>;

/// A copy in which no two triangles share a vertex, with each triangle reworked by `edit`.
Mesh EditTriangles(const Mesh& mesh, const std::function<void(Triangle)>& edit) {
    Mesh result;
    for (std::uint32_t index : mesh.indices) {
        result.indices.push_back(std::uint32_t(result.vertices.size()));
        result.vertices.push_back(mesh.vertices[index]);
        // The span is good only during the call, as the next push_back may move the vertices.
        if (result.vertices.size() % 3 == 0) edit(std::span(result.vertices).last<3>());
    }
    return result;
}

} // namespace

Mesh Mesh::Transformed(const Mat4& matrix) const {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // A negative determinant means that the matrix turns the mesh inside out.
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // Unlike the inverse, the cofactors also turn normals for a matrix that flattens.
    const glm::mat3 forNormals =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.f : 1.f);

    Mesh result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        const Vec3 normal = forNormals * vertex.normal;
        // Flattening can reduce a normal to zero, which has no direction to normalise; the old one
        // stays.
        if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
    }
    // Reversing the whole list turns each triangle's winding around: 0 1 2 3 4 5 becomes 5 4 3 and
    // 2 1 0.
    if (mirrors) std::ranges::reverse(result.indices);
    return result;
}

Mesh Mesh::Moved(Vec3 offset) const {
    return Transformed(Compose(offset));
}
Mesh Mesh::Turned(Vec3 degrees) const {
    return Transformed(Compose(Vec3{0}, Euler(degrees)));
}
Mesh Mesh::Scaled(Vec3 scale) const {
    return Transformed(Compose(Vec3{0}, {}, scale));
}

Mesh Mesh::Painted(Color color) const {
    Mesh result = *this;
    for (Vertex& vertex : result.vertices) vertex.color = color;
    return result;
}

Mesh Mesh::Painted(const std::function<Color(Vec3 center)>& colorAt) const {
    return EditTriangles(*this, [&](Triangle corners) {
        const Color color = colorAt((corners[0].position + corners[1].position + corners[2].position) / 3.f);
        for (Vertex& corner : corners) corner.color = color;
    });
}

Mesh Mesh::Faceted() const {
    return EditTriangles(*this, [](Triangle corners) {
        // The order of the corners picks the side: (0,0,0), (0,1,0), (1,0,0) gives a normal along
        // -z. A triangle without area keeps the normals it had.
        const Vec3 normal =
            glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        if (glm::length(normal) == 0) return;
        for (Vertex& corner : corners) corner.normal = glm::normalize(normal);
    });
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // Inserting a vector's own range into itself is not allowed, so a mesh added to itself is
    // copied first.
    if (&other == this) return *this += Mesh(other);
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // With 4 vertices already here, index 2 of the other mesh becomes 6.
    for (std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Bounds Mesh::CalculateBounds() const {
    Bounds result;
    for (const Vertex& vertex : vertices) result.Include(vertex.position);
    return result;
}

MeshPtr Share(Mesh mesh) {
    mesh.bounds = mesh.CalculateBounds();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace engine
