/*
 * Builds meshes from sizes, profiles and outlines. Round shapes turn a (radius, y) profile about
 * the y axis through `Sweep`; extrusions and letters go through `Solid`, which joins bevelled
 * walls to faces cut by `Fill`; the flat and boxy ones call `Grid` themselves. Whatever the route,
 * triangles end in `AddTriangle`, which takes their facing from the vertex normals, so a builder
 * must get its normals right but need not mind the order of its corners.
 */
#include "engine/render/Fonts.h"
#include "engine/render/Mesh.h"

namespace engine::shapes {
namespace {

constexpr float kSectorStepDegrees = 5;
constexpr Color kBoreShade{0.74f, 0.76f, 0.84f};
/// An extruded outline is shaded smoothly across corners whose sides' normals agree this well.
constexpr float kSmoothCornerCosine = 0.8f;

using Polygon = std::vector<Vec2>;

/// A point of a (radius, y) profile.
struct ProfilePoint {
    // Two points may share a position and differ in normal, which makes a hard edge; the strip
    // between them has no area and is dropped.
    Vec2 position, normal;
};
using Profile = std::vector<ProfilePoint>;

Vec2 Unit(Vec2 vector) {
    // A zero vector stays zero instead of becoming NaN, so a step between equal points adds
    // nothing to a sum of normals.
    return glm::length(vector) > 0 ? glm::normalize(vector) : vector;
}
/// The unit normal on the right of a step: outwards, on an anticlockwise outline.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return Unit({to.y - from.y, from.x - to.x});
}

/// Winds the triangle to face as its normals do, and drops one without an area.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
    const float facing = glm::dot(glm::cross(q.position - p.position, r.position - p.position),
                                  p.normal + q.normal + r.normal);
    if (facing > 0) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    if (facing < 0) mesh.indices.insert(mesh.indices.end(), {a, c, b});
}

/// A sheet of quads whose corners come from `vertexAt(column, row)`.
Mesh Grid(Int2 cells, const std::function<Vertex(int, int)>& vertexAt) {
    Mesh mesh;
    for (int row = 0; row <= cells.y; ++row)
        for (int column = 0; column <= cells.x; ++column) mesh.vertices.push_back(vertexAt(column, row));
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            // Rows lie one after another: with 2 cells to a row, column 1 of row 0 has low = 1 and
            // high = 4, giving 1, 4, 5 and 1, 5, 2.
            const std::uint32_t low = row * (cells.x + 1) + column, high = low + cells.x + 1;
            AddTriangle(mesh, low, high, high + 1);
            AddTriangle(mesh, low, high + 1, low + 1);
        }
    }
    return mesh;
}

Vec3 AtYaw(Vec2 point, float degrees) {
    // Yaw 0 points along +z and 90 along +x. The remainder makes 360 exactly 0, so the last column
    // of a full turn meets the first without a gap.
    const float angle = Radians(std::fmod(degrees, 360.f));
    return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

Mesh Sweep(const Profile& profile, int segments, float fromDegrees = 0, float toDegrees = 360) {
    const Int2 cells{std::max(segments, 1), int(profile.size()) - 1};
    if (cells.y < 1) return {};
    return Grid(cells, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(cells);
        const float yaw = glm::mix(fromDegrees, toDegrees, uv.x);
        // Yaw runs right to left as seen from outside.
        return Vertex{AtYaw(profile[row].position, yaw), AtYaw(profile[row].normal, yaw), {1 - uv.x, uv.y}};
    });
}

/// Part of a circle from its lowest point, outwards and up.
Profile Arc(Vec2 center, float radius, float degrees, int steps) {
    Profile profile;
    for (int i = 0; i <= steps; ++i) {
        const Vec3 turned = AtYaw({1, 0}, degrees * i / steps);
        // The normal turns from (0, -1) through (1, 0) to (0, 1) at 180 degrees. The sine there is
        // tiny but not zero, and clearing it puts a sphere's pole right on the axis.
        const Vec2 normal{std::abs(turned.x) < 1e-6f ? 0 : turned.x, -turned.z};
        profile.push_back({center + normal * radius, normal});
    }
    return profile;
}

/// The underside, rim and top of a disc. Each bevel's normals turn from one face's to the next's, so that a
/// single flat strip looks round.
Profile DiscProfile(float innerRadius, float outerRadius, float height, float bevel) {
    const float top = height / 2;
    // The maximum is taken last, so a negative width or height gives no bevel. With height 1,
    // outer radius 2 and bevel 0.1, the rim runs through (1.9, -0.5), (2, -0.4), (2, 0.4) and
    // (1.9, 0.5).
    bevel = std::max(0.f, std::min({bevel, top, outerRadius - innerRadius}));
    return {{{innerRadius, -top}, {0, -1}},       {{outerRadius - bevel, -top}, {0, -1}},
            {{outerRadius, bevel - top}, {1, 0}}, {{outerRadius, top - bevel}, {1, 0}},
            {{outerRadius - bevel, top}, {0, 1}}, {{innerRadius, top}, {0, 1}}};
}

/// The flat end of a convex profile at one yaw.
Mesh EndCap(const Profile& profile, float yaw, float facingYaw) {
    Mesh cap;
    for (const ProfilePoint& point : profile)
        cap.vertices.push_back({AtYaw(point.position, yaw), AtYaw({1, 0}, facingYaw)});
    for (std::uint32_t i = 2; i < profile.size(); ++i) AddTriangle(cap, 0, i - 1, i);
    return cap;
}

/// Where an edge crosses the bottom and the top of a horizontal band, and which way it runs.
struct Crossing {
    float x[2];
    int winding;
};

std::vector<Crossing> CrossingsOf(std::span<const Polygon> polygons, float bottom, float top) {
    std::vector<Crossing> crossings;
    for (const Polygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            // The band lies between neighbouring heights of the points, so an edge either spans it
            // or misses it. Level edges are skipped here too, which keeps `xAt` from dividing by
            // zero.
            if (std::min(a.y, b.y) > bottom || std::max(a.y, b.y) < top) continue;
            const auto xAt = [&](float y) { return glm::mix(a.x, b.x, (y - a.y) / (b.y - a.y)); };
            crossings.push_back({{xAt(bottom), xAt(top)}, b.y > a.y ? 1 : -1});
        }
    }
    std::ranges::sort(crossings, {}, [](const Crossing& each) { return each.x[0] + each.x[1]; });
    return crossings;
}

/// The inside of the polygons, facing -z. Cutting it into horizontal bands copes with holes and overlaps.
Mesh Fill(std::span<const Polygon> polygons) {
    std::vector<float> heights;
    for (const Polygon& polygon : polygons)
        for (Vec2 point : polygon) heights.push_back(point.y);
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    Mesh mesh;
    for (std::size_t band = 0; band + 1 < heights.size(); ++band) {
        const auto crossings = CrossingsOf(polygons, heights[band], heights[band + 1]);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // A stretch is inside where the running sum is not zero. Across an anticlockwise
            // square with a clockwise hole the sums are -1, 0, -1: filled, hole, filled. Two
            // overlapping outlines of that direction give -1, -2, -1 and fill throughout.
            if ((winding += crossings[i].winding) == 0) continue;
            mesh += Grid(Int2{1}, [&](int side, int row) {
                const Vec2 point{crossings[i + side].x[row], heights[band + row]};
                return Vertex{Vec3(point, 0), -kForward, point + 0.5f};
            });
        }
    }
    return mesh;
}

/// The normals of the sides before and after a corner.
std::pair<Vec2, Vec2> SidesAt(const Polygon& polygon, std::size_t corner) {
    const std::size_t count = polygon.size();
    return {RightOf(polygon[(corner + count - 1) % count], polygon[corner]),
            RightOf(polygon[corner], polygon[(corner + 1) % count])};
}

Polygon Inset(const Polygon& polygon, float distance) {
    Polygon inset = polygon;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto [before, after] = SidesAt(polygon, i);
        // Dividing by one plus the cosine moves both sides in by `distance`: at a square's corner
        // the shift is that far along x and along y. The floor of 0.2 holds the shift at a sharp
        // spike to about 3.2 times the distance.
        inset[i] -= (before + after) * distance / std::max(1 + glm::dot(before, after), 0.2f);
    }
    return inset;
}

/// The sides of an extrusion, with the bevels that lead from `outline` in to `face`.
Mesh Walls(const Polygon& outline, const Polygon& face, float depth, float bevel) {
    Mesh walls;
    for (std::size_t side = 0; side < outline.size(); ++side) {
        walls += Grid({1, 3}, [&](int end, int row) {
            const std::size_t corner = (side + end) % outline.size();
            const float towards = row < 2 ? -1 : 1;
            const Vec2 uv = outline[corner] + 0.5f;
            if (row == 0 || row == 3)
                return Vertex{Vec3(face[corner], towards * depth / 2), kForward * towards, uv};
            const auto [before, after] = SidesAt(outline, corner);
            // The limit is a turn of about 37 degrees: a regular twelve-sided outline, turning 30
            // at a corner, looks smooth, while an octagon, turning 45, keeps its edges. Sides
            // share no vertices, so at a sharp corner each keeps its own normal.
            const Vec2 normal = glm::dot(before, after) > kSmoothCornerCosine ? Unit(before + after)
                                : end                                         ? before
                                                                              : after;
            return Vertex{Vec3(outline[corner], towards * (depth / 2 - bevel)), Vec3(normal, 0), uv};
        });
    }
    return walls;
}

Mesh Solid(std::vector<Polygon> outlines, float depth, float bevel) {
    Mesh solid;
    std::vector<Polygon> faces;
    for (Polygon& outline : outlines) {
        // Repeated points go first, as a side without length has no normal for `Inset` and `Walls`
        // to use.
        outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
        if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
        if (outline.size() < 3) continue;
        faces.push_back(Inset(outline, bevel));
        solid += Walls(outline, faces.back(), depth, bevel);
    }
    // The faces are filled in one call, since a hole is cut only when its edges are counted with
    // those of the outline round it.
    const Mesh front = Fill(faces).Moved({0, 0, -depth / 2});
    return solid + front + front.Scaled({1, 1, -1});
}

} // namespace

Mesh Quad(Vec2 size) {
    return Grid(Int2{1}, [&](int column, int row) {
        const Vec2 uv(column, row);
        return Vertex{Vec3((uv - 0.5f) * size, 0), -kForward, uv};
    });
}

Mesh Plane(Vec2 size, Int2 cells) {
    cells = glm::max(cells, 1);
    return Grid(cells, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(cells), point = (uv - 0.5f) * size;
        return Vertex{{point.x, 0, point.y}, kUp, uv};
    });
}

Mesh Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.f;
    bevel = std::max(0.f, std::min({bevel, half.x, half.y, half.z}));
    const Vec3 core = half - bevel;
    const int cells = bevel > 0 ? 3 : 1;

    Mesh box;
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vec3 up = normal.y == 0 ? kUp : kForward, right = glm::cross(normal, up);
        const auto along = [&](Vec3 axis, int stop) {
            return axis * (stop == 0 || stop == cells ? half : core) * (2 * stop < cells ? -1.f : 1.f);
        };
        box += Grid(Int2{cells}, [&](int column, int row) {
            const Vec3 point = normal * half + along(right, column) + along(up, row);
            // Each point of the sharp box is drawn in to `bevel` from the nearest point of the
            // core. With size 2 and bevel 0.25, the corner (1, 1, 1) has its core point at 0.75 on
            // each axis and lands at about 0.894. Without a bevel the two points coincide, and the
            // face's normal is used because a zero vector has no direction.
            const Vec3 inner = glm::clamp(point, -core, core);
            const Vec3 outwards = point == inner ? normal : glm::normalize(point - inner);
            const Vec3 fraction = point / glm::max(size, 1e-6f);
            return Vertex{inner + outwards * bevel, outwards,
                          Vec2{glm::dot(fraction, right), glm::dot(fraction, up)} + 0.5f};
        });
    }
    return box;
}

Mesh Sphere(float radius, int segments) {
    return Sweep(Arc(Vec2{0}, radius, 180, std::max(segments / 2, 2)), segments);
}

Mesh Cylinder(float radius, float height, float bevel, int segments) {
    return Sweep(DiscProfile(0, radius, height, bevel), segments);
}

Mesh Cone(float radius, float height, int segments) {
    const Vec2 rim{radius, -height / 2};
    // The rim stands twice so that the base and the slope each keep their own normal there.
    return Lathe(std::array{Vec2{0, rim.y}, rim, rim, Vec2{0, height / 2}}, segments);
}

Mesh Torus(float radius, float tubeRadius, int segments) {
    return Sweep(Arc({radius, 0}, tubeRadius, 360, std::max(segments * 3 / 8, 4)), segments);
}

Mesh Lathe(std::span<const Vec2> profile, int segments) {
    Profile points;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 before = profile[i > 0 ? i - 1 : i], after = profile[std::min(i + 1, profile.size() - 1)];
        // At an end or a repeated point one of the steps has no length, so the other alone sets
        // the normal. The profile has to run with the outside on its right, as when climbing an
        // outer wall.
        points.push_back({profile[i], Unit(RightOf(before, profile[i]) + RightOf(profile[i], after))});
    }
    return Sweep(points, segments);
}

Mesh Extrude(std::span<const Vec2> outline, float depth, float bevel) {
    Polygon polygon(outline.begin(), outline.end());
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area, negative for a clockwise outline, whose normals from
    // `RightOf` would point inwards.
    if (area < 0) std::ranges::reverse(polygon);
    return Solid({polygon}, depth, std::max(0.f, std::min(bevel, depth / 2)));
}

Mesh Sector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees,
            float bevel) {
    if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
    const float degrees = std::min(toDegrees - fromDegrees, 360.f);
    const int segments = Saturate(std::ceil(degrees / kSectorStepDegrees));
    const Profile body = DiscProfile(innerRadius, outerRadius, height, bevel);
    // The wall of the hole is swept separately, as its normals point at the axis. With an inner
    // radius of 0 it shrinks to a line and adds no triangles.
    const Profile bore{{body.back().position, {-1, 0}}, {body.front().position, {-1, 0}}};

    Mesh sector;
    for (const Profile& profile : {body, bore})
        sector += Sweep(profile, segments, fromDegrees, fromDegrees + degrees);
    if (degrees < 360)
        sector += EndCap(body, fromDegrees, fromDegrees - 90) + EndCap(body, toDegrees, toDegrees + 90);
    // The tint goes to vertices nearer the axis than halfway from the inner radius to the start of
    // the bevel: the bore and the inner edges of the top, underside and ends.
    for (Vertex& vertex : sector.vertices)
        if (std::hypot(vertex.position.x, vertex.position.z) < (innerRadius + body[1].position.x) / 2)
            vertex.color = kBoreShade;
    return sector;
}

Mesh Lettering(std::string_view text, float depth) {
    Mesh letters;
    float pen = 0;
    fonts::Glyph previous;
    for (char32_t character : fonts::DecodeUtf8(text)) {
        const fonts::Glyph glyph = fonts::Find(character);
        pen += previous.advance + fonts::Kerning(previous, glyph);
        letters += Solid(fonts::Contours(glyph), depth, 0).Moved({pen, 0, 0});
        previous = glyph;
    }
    if (letters.vertices.empty()) return letters;
    const Bounds bounds = letters.CalculateBounds();
    // Width and height take the same factor, so letters 0.5 high and 2 wide become 1 high and 4
    // wide. The depth stays as given.
    return letters.Moved(-bounds.Center()).Scaled({Vec2{1 / bounds.Size().y}, 1});
}

} // namespace engine::shapes
