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

    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // The bottom edge rises to where the hidden part begins.
        if (i == 2) plane = rows[1] + (1 - 2 * Clamp01(hidden)) * rows[3];
        planes_[i] = plane / glm::length(Vec3(plane));
    }

    for (Object* root : scenes::Roots()) {
        root->Visit([&](Object& object) {
            if (!object.IsActive() || !object.MayContain(Contents::Drawables)) return false;
            if (object.reach > 0 && !Sees(object.Position(), Vec3{0}, object.reach)) return false;
            if (!(camera.layers >> (object.layer & 31) & 1)) return true;
            for (const auto& component : object.Components())
                if (const auto* drawable = dynamic_cast<const Drawable*>(component.get()))
                    Consider(*drawable);
            return true;
        });
    }
    Sort();
}

bool View::Sees(Vec3 center, Vec3 halfSize, float radius) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        return glm::dot(plane, Vec4(center, 1)) + glm::dot(glm::abs(Vec3(plane)), halfSize) + radius >= 0;
    });
}

void View::Consider(const Drawable& drawable) {
    if (!drawable.IsActiveAndEnabled()) return;
    const Bounds bounds = drawable.WorldBounds();
    if (bounds.IsEmpty() || !Sees(bounds.Center(), bounds.Size() / 2.f, 0)) return;

    Item item{.drawable = &drawable,
              .renderer = dynamic_cast<const MeshRenderer*>(&drawable),
              .depth = viewpoint.DepthOf(bounds.Center())};
    if (!item.renderer) return blended.push_back(item);

    item.mirrored = glm::determinant(glm::mat3(drawable.object.WorldMatrix())) < 0;
    AddPass(item, item.renderer->material);
    for (const MaterialPtr& extra : item.renderer->extraMaterials) {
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
    std::ranges::stable_sort(
        blended, {}, [](const Item& item) { return std::pair(item.drawable->sortOrder, -item.depth); });

    std::ranges::stable_sort(opaque, {}, [](const Item& item) { return std::pair(item.pass, item.depth); });
    // Each call takes the place of its nearest member.
    std::map<decltype(CallOf(opaque[0])), std::size_t> places;
    std::vector<std::vector<Item>> calls;
    for (const Item& item : opaque) {
        const auto [place, isNew] = places.try_emplace(CallOf(item), calls.size());
        if (isNew) calls.emplace_back();
        calls[place->second].push_back(item);
    }
    opaque.clear();
    for (const auto& call : calls) opaque.insert(opaque.end(), call.begin(), call.end());
}

} // namespace engine
