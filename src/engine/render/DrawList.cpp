/*
 * Gathers triangles into shared vertex and index arrays and cuts the indices into batches. Quads
 * and sprites go through Add, which compares only with the last batch, so painting order is kept.
 * Untextured triangles can join a batch on an atlas page, since they are pointed at its white
 * texel.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"

namespace engine {
namespace {

bool CarriesWhite(const TexturePtr& texture) {
    return !texture || texture->kind == Texture::Kind::AtlasPage;
}

bool Joins(const DrawList::Batch& batch, const TexturePtr& texture) {
    if (batch.texture == texture) return true;
    // A material may give the coordinates a meaning of its own, so they cannot be pointed at the white texel.
    return !batch.material && (!batch.texture || !texture) && CarriesWhite(batch.texture) &&
           CarriesWhite(texture);
}

} // namespace

void DrawList::Add(const TexturePtr& texture, std::span<const FlatVertex> corners,
                   std::span<const std::uint32_t> triangles) {
    if (triangles.empty()) return;
    if (batches.empty() || batches.back().material != material || batches.back().clip != clip ||
        !Joins(batches.back(), texture))
        batches.push_back({texture, material, clip, std::uint32_t(indices.size())});
    Batch& batch = batches.back();
    // A batch that began untextured takes on the page here; its earlier vertices already point at
    // the white texel.
    if (!batch.texture) batch.texture = texture;
    batch.indexCount += std::uint32_t(triangles.size());

    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Callers count from their own first corner: with 4 vertices already stored, 0, 1, 2 become 4,
    // 5, 6.
    for (std::uint32_t index : triangles) indices.push_back(first + index);
    if (!texture && !material)
        for (FlatVertex& vertex : std::span(vertices).subspan(first)) vertex.uv = atlas::kWhiteUv;
}

void DrawList::AddQuad(const TexturePtr& texture, const Mat4& matrix, Rect rect, Rect uv, Color color) {
    static constexpr std::uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    // The rectangle lies at z = 0, so the matrix's third column drops out.
    const auto at = [&](float x, float y) { return Vec3(matrix[0] * x + matrix[1] * y + matrix[3]); };
    const FlatVertex corners[] = {{at(rect.min.x, rect.min.y), uv.min, color},
                                  {at(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, color},
                                  {at(rect.max.x, rect.max.y), uv.max, color},
                                  {at(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, color}};
    Add(texture, corners, kTriangles);
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& matrix, Rect rect, Color color) {
    AddQuad(sprite.GetTexture(), matrix, rect, sprite.Uv(), color);
}

void DrawList::Clear() {
    material = nullptr;
    // Taken from a fresh list, so that the default clip is written in one place. The vectors
    // cleared below keep their capacity for the next filling.
    clip = DrawList{}.clip;
    vertices.clear();
    indices.clear();
    batches.clear();
    coveredBelow.reset();
    coveredBottom = 0;
}

} // namespace engine
