#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

/// A rectangle of pixels in a framebuffer.
struct Surface {
    GLuint framebuffer;
    Int2 corner, size;

    void Bind() const;
};

/// Turns views and draw lists into draw calls.
class Painter {
public:
    Renderer::Stats stats;

    Painter();

    /// Into the bound surface, which has a depth buffer.
    void Draw(const View& view, const Camera& camera);
    /// Over whatever is there; the list's coordinates span `extent`.
    void Draw(const DrawList& list, Vec2 extent, const Surface& surface);

    Surface SurfaceOf(const TexturePtr& target);
    /// Once a frame: frees what stood for meshes, textures and shaders that are gone.
    void Sweep();

private:
    /// What all the draw calls of a view or a list have in common.
    struct Pass {
        Mat4 viewProjection{1};
        Vec3 eye{0}, light{0, 0, -1};
        /// A point's distance from this plane is how clear of fog it is.
        Vec4 fogPlane{0, 0, 0, 1};
        bool hasDepth = false;
        /// A list of flat pictures, each kept at about the size that it shows at: see `Sprite::ShownAt`.
        bool flat = false;
    };

    struct Instance {
        Color tint;
        Mat4 model;
    };

    void WarmUp();
    void DrawItems(std::span<const View::Item> items, const Viewpoint& viewpoint);
    void DrawInstances(std::span<const View::Item> items);
    void FlushWorldList();
    void Upload(const DrawList& list);
    void DrawBatch(const DrawList::Batch& batch);
    /// False for a material whose shader is broken.
    bool Apply(const Material& material, const TexturePtr& picture);
    void ApplyState(const ShaderSource& shader) const;
    /// What it bound: white for no texture.
    const Texture& BindTexture(int unit, const TexturePtr& texture);

    gpu::Cache<Mesh, gpu::Geometry> geometries_;
    gpu::Cache<Texture, gpu::Image> images_;
    gpu::Cache<ShaderSource, gpu::Program> programs_;
    gpu::Geometry flatGeometry_;
    gpu::Buffer instanceBuffer_;
    gpu::FinestLevel finest_;
    TexturePtr white_ = MakeTexture({Int2{1}, {255, 255, 255, 255}});
    MaterialPtr plain_, additive_;
    int framesUntilCompilerRelease_ = 0;

    Pass pass_;
    std::vector<Instance> instances_;
    DrawList worldList_;
};

} // namespace engine
