/*
 * Checks generated shapes by their signed volume and bounds, which reveal holes, faces turned
 * inwards and wrong directions without comparing single vertices.
 */
#include "support/EngineTest.h"

namespace {

using MeshTest = EngineTest;

/// Only a closed mesh whose triangles all face outwards gives its true volume.
float Volume(const Mesh& mesh) {
    // For a closed mesh the choice of apex does not matter. It lies off the origin because faces
    // in a plane through the apex add nothing, and a missing one there would go unnoticed.
    const Vec3 apex{0.3f, 0.7f, -0.4f};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
        // The signed volume of the tetrahedron between the apex and one triangle; a triangle
        // facing the apex counts as negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } solids[] = {
        {"box", shapes::Box({1, 2, 3}), 6},
        {"bevelled box", shapes::Box({1, 2, 3}, 0.05f), 5.98f},
        {"mirrored box", shapes::Box({1, 2, 3}).Scaled({-2, 1, 1}), 12},
        {"sphere", shapes::Sphere(1, 48).Faceted(), 4 * kPi / 3},
        {"cylinder", shapes::Cylinder(1, 2, 0.05f), 2 * kPi},
        {"cone", shapes::Cone(1, 3), kPi},
        {"torus", shapes::Torus(2, 0.5f, 64), kPi * kPi},
        {"concave clockwise outline", shapes::Extrude(ell, 2, 0.05f), 5.98f},
        {"sector", shapes::Sector(1, 3, 2, 30, 120, 0.1f), 4 * kPi},
        {"whole ring", shapes::Sector(1, 3, 2, 0, 360), 16 * kPi},
    };
    // The 2 percent leave room for round shapes made of flat faces and for bevels.
    for (const auto& solid : solids)
        EXPECT_NEAR(Volume(solid.mesh), solid.volume, solid.volume * 0.02f) << solid.name;
}

TEST_F(MeshTest, SectorsRunFromForwardTowardsRight) {
    const Bounds bounds = shapes::Sector(1, 3, 2, 0, 90).CalculateBounds();
    // Angle 0 is +z and 90 is +x, and the height of 2 is centred on y = 0.
    EXPECT_LT(glm::distance(bounds.min, {0, -1, 0}), 1e-4f);
    EXPECT_LT(glm::distance(bounds.max, {3, 1, 3}), 1e-4f);
}

TEST_F(MeshTest, LetteringIsOneUnitHighAndKeepsItsHoles) {
    const Mesh letter = shapes::Lettering("O", 1);
    const Vec3 size = letter.CalculateBounds().Size();
    EXPECT_NEAR(size.y, 1, 1e-4f);
    // The area of an oval one unit high. With a depth of 1 it is also the volume of an O without
    // its hole, so the ratio below has to stay clearly under 1.
    const float filledOval = size.x * kPi / 4;
    EXPECT_THAT(Volume(letter) / filledOval, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.85f)));
}

} // namespace
