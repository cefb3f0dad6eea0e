/*
 * Gathers what a camera sees and puts it in drawing order. The constructor derives six planes from
 * the view-projection matrix, then walks each scene root and skips branches that cannot show
 * anything. Consider tests the bounds of each drawable it meets, records a footprint and hands a
 * mesh's materials to AddPass, which files each pass under opaque or blended. Sort must come last,
 * because it needs both lists complete.
 */
#include "engine/render/View.h"

#include "engine/render/ShaderSource.h"
#include "engine/scene/Scenes.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

auto CallOf(const View::Item& item) {
    return std::tuple(item.material, item.renderer ? item.renderer->mesh.get() : nullptr, item.mirrored,
                      item.pass);
}

} // namespace

bool View::Item::SharesCallWith(const Item& other) const {
    return CallOf(*this) == CallOf(other);
}

View::View(const Camera& camera, Vec2 pictureSize, float hidden)
    : viewProjection(camera.ViewProjection(pictureSize)) {
    const bool perspective = camera.orthographicSize <= 0;
    const float halfHeight = camera.HalfExtent(1, pictureSize).y;
    viewpoint = {camera.object.Position(), camera.object.Rotation(), pictureSize.y / 2 / halfHeight,
                 perspective};

    // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the matrix's last
    // row plus or minus one of the others: left, right, bottom, top, then the two depth limits.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // The bottom edge rises to where the hidden part begins.
        if (i == 2) plane = rows[1] + (1 - 2 * Clamp01(hidden)) * rows[3];
        // Unit normals make the plane test yield world distances, which Sees needs to add a radius
        // to them.
        planes_[i] = plane / glm::length(Vec3(plane));
    }

    for (Object* root : scenes::Roots()) {
        root->Visit([&](Object& object) {
            if (!object.IsActive() || !object.MayContain(Contents::Drawables)) return false;
            if (object.reach > 0 && !Sees(object.Position(), Vec3{0}, object.reach)) return false;
            // Only this object is skipped: its children have layers of their own, so the walk goes
            // on into them.
            if (!(camera.layers >> (object.layer & 31) & 1)) return true;
            for (const auto& component : object.Components())
                if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()))
                    Consider(*drawable);
            return true;
        });
    }
    Sort();
}

// Each face of the box is cut to what the camera sees, in clip space, and the corners that are left make the
// footprint: a tall pole whose ends lie far beyond the picture, or behind the eye, shows only as wide as it
// is.
Rect View::FootprintOf(const Bounds& bounds) const {
    std::array<Vec4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 point{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                         i & 4 ? bounds.max.z : bounds.min.z};
        corners[i] = viewProjection * Vec4(point, 1);
    }
    // Inside where each is at least 0: in front of the eye, and within the picture's four edges.
    const auto side = [](int plane, Vec4 clip) {
        // Keeping w above zero comes first, so that the division by w below never meets a point at
        // or behind the eye.
        switch (plane) {
        case 0: return clip.w - 1e-4f;
        case 1: return clip.w + clip.x;
        case 2: return clip.w - clip.x;
        case 3: return clip.w + clip.y;
        default: return clip.w - clip.y;
        }
    };
    // Neighbouring corners differ in one bit of their index, so each face runs around its edge and
    // not across it.
    constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    Rect footprint{Vec2{kInfinity}, Vec2{-kInfinity}};
    std::vector<Vec4> polygon, cut;
    for (const auto& face : kFaces) {
        polygon.assign({corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]});
        for (int plane = 0; plane < 5 && !polygon.empty(); ++plane) {
            cut.clear();
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec4 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
                const float da = side(plane, a), db = side(plane, b);
                if (da >= 0) cut.push_back(a);
                // The edge crosses the plane here. With da = 3 and db = -1 the new corner lies 3/4
                // of the way from a to b.
                if ((da >= 0) != (db >= 0)) cut.push_back(glm::mix(a, b, da / (da - db)));
            }
            std::swap(polygon, cut);
        }
        for (const Vec4& clip : polygon) {
            const Vec2 onPicture = (Vec2(clip) / clip.w + 1.f) / 2.f;
            footprint.min = glm::min(footprint.min, onPicture);
            footprint.max = glm::max(footprint.max, onPicture);
        }
    }
    // If no face survives the cuts, the infinities clamp to a `min` of (1, 1) and a `max` of (0,
    // 0), an inverted rectangle.
    return {glm::clamp(footprint.min, 0.f, 1.f), glm::clamp(footprint.max, 0.f, 1.f)};
}

bool View::Sees(Vec3 center, Vec3 halfSize, float radius) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // The middle term is how far the box reaches along the normal: (0.6, 0.8, 0) with half
        // sizes of 1 gives 1.4. The test may keep a box just outside a corner of the view, but
        // drops none that is partly inside.
        return glm::dot(plane, Vec4(center, 1)) + glm::dot(glm::abs(Vec3(plane)), halfSize) + radius >= 0;
    });
}

void View::Consider(const Drawable& drawable) {
    if (!drawable.IsActiveAndEnabled()) return;
    const Bounds bounds = drawable.WorldBounds();
    if (bounds.IsEmpty() || !Sees(bounds.Center(), bounds.Size() / 2.f, 0)) return;

    // One footprint for each drawable, however many passes it adds, so indices here do not match
    // those of the item lists.
    footprints.push_back(FootprintOf(bounds));
    Item item{.drawable = &drawable,
              .renderer = dynamic_cast<const MeshRenderer*>(&drawable),
              .depth = viewpoint.DepthOf(bounds.Center())};
    if (!item.renderer) return blended.push_back(item);

    item.mirrored = glm::determinant(glm::mat3(drawable.object.WorldMatrix())) < 0;
    AddPass(item, item.renderer->material);
    for (const MaterialPtr& extra : item.renderer->extraMaterials) {
        // Counted even when the extra material is null, so the later ones keep their pass numbers.
        ++item.pass;
        AddPass(item, extra);
    }
}

void View::AddPass(Item item, const MaterialPtr& material) {
    if (!material) return;
    item.material = material.get();
    (material->Source()->blend == ShaderSource::Blend::None ? opaque : blended).push_back(item);
}

void View::Sort() {
    // The sort is stable, so passes of one renderer, equal in order and depth, stay in the
    // sequence in which they were added.
    std::ranges::stable_sort(
        blended, {}, [](const Item& item) { return std::pair(item.drawable->sortOrder, -item.depth); });

    std::ranges::stable_sort(opaque, {}, [](const Item& item) { return std::pair(item.pass, item.depth); });
    // Each call takes the place of its nearest member.
    std::map<decltype(CallOf(opaque[0])), std::size_t> places;
    std::vector<std::vector<Item>> calls;
    // Sorted items A at 2, B at 3 and A at 5 come out as A, A, B. The pass is part of the key, so
    // grouping never moves an item ahead of an earlier pass.
    for (const Item& item : opaque) {
        const auto [place, isNew] = places.try_emplace(CallOf(item), calls.size());
        if (isNew) calls.emplace_back();
        calls[place->second].push_back(item);
    }
    opaque.clear();
    for (const auto& call : calls) opaque.insert(opaque.end(), call.begin(), call.end());
}

} // namespace engine
