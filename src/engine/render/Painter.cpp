/*
 * Draws 3D views and flat draw lists with OpenGL, making the GPU objects for meshes, textures and
 * shaders when they are first needed. Each Draw fills pass_, which Apply reads for the uniforms
 * and ApplyState for the depth test. Runs of mesh items become instanced calls, while other
 * drawables write quads into worldList_, which is uploaded, drawn in batches and cleared after
 * each run. Sweep drops objects whose sources are gone and counts down to releasing the shader
 * compiler.
 */
#include "engine/render/Painter.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

/// Keeps the shaders' clock small enough for a float to hold it finely.
constexpr double kTimeWrapSeconds = 3600;
// How many calls of Sweep must pass without a new shader before the compiler is released.
constexpr int kCompilerIdleFrames = 30;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Edges are clamped to the surface and rounded to the nearest pixel, so clips that share an edge
// meet without a gap. With an extent of 100 on 200 pixels, a clip from 10 to 30.3 covers pixels 20
// to 61. An inverted clip becomes empty, since glScissor rejects negative sizes.
void Clip(Rect clip, Vec2 extent, const Surface& surface) {
    const auto toPixels = [&](Vec2 point) {
        const Vec2 fraction = point / extent;
        return Int2(Vec2{Clamp01(fraction.x), Clamp01(fraction.y)} * Vec2(surface.size) + 0.5f);
    };
    const Int2 from = toPixels(clip.min), size = glm::max(toPixels(clip.max) - from, 0);
    Switch(GL_SCISSOR_TEST, size != surface.size);
    glScissor(surface.corner.x + from.x, surface.corner.y + from.y, size.x, size.y);
}

} // namespace

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

// The compiler holds several megabytes of its own while it is in use. Linking every shader before anything
// else is uploaded lets it go before the textures come, so that the two never take memory at once.
Painter::Painter() {
    for (const std::string& name : ShaderSource::Names()) programs_[ShaderSource::Load(name)];
    gpu::ReleaseCompiler();
    // The driver still compiles each shader for its first draw calls.
    framesUntilCompilerRelease_ = kCompilerIdleFrames;
}

// Draws into whatever framebuffer and viewport are bound. The light direction is given relative to
// the camera and turned with it.
void Painter::Draw(const View& view, const Camera& camera) {
    const Viewpoint& from = view.viewpoint;
    pass_ = {view.viewProjection, from.position, from.rotation * Normalized(camera.lightDirection)};
    pass_.hasDepth = true;
    // The plane, dotted with (position, 1), gives the share of colour left by the fog: 1 at
    // fogStart and 0 at fogEnd. With fog from 20 to 100, a depth of 60 gives 40 / 80 = 0.5. The
    // test keeps out an infinite end and a division by zero.
    if (std::isfinite(camera.fogEnd) && camera.fogStart < camera.fogEnd)
        pass_.fogPlane = Vec4(from.rotation * -kForward, camera.fogEnd - from.DepthOf(Vec3{0})) /
                         (camera.fogEnd - camera.fogStart);

    DrawItems(view.opaque, from);
    // Lets a mark lie flat on a surface without sinking into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the blended items towards the viewer in depth.
    glPolygonOffset(-1, -4);
    // additive_ doubles as the mark that the warm-up is done. It runs here because it draws, and
    // so needs pass_ filled.
    if (!additive_) WarmUp();
    DrawItems(view.blended, from);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::Draw(const DrawList& list, Vec2 extent, const Surface& surface) {
    if (list.batches.empty()) return;
    surface.Bind();
    // Maps 0 to extent onto -1 to 1: at an extent of 1920, x = 960 lands on 0. Depth is flattened
    // to 0.
    pass_ = {Compose({-1, -1, 0}, {}, {2.f / extent, 0}), {extent / 2.f, -extent.y}};
    pass_.flat = true;
    Upload(list);
    // A copy, since trimming below must not change the list.
    for (DrawList::Batch batch : list.batches) {
        if (list.coveredBelow) {
            // Indices before coveredBelow are left out. With it at 330, a batch of 60 from 300 is
            // cut to the 30 from 330 on, and one that ends at 330 is skipped.
            const std::uint32_t end = batch.firstIndex + batch.indexCount;
            if (end <= *list.coveredBelow) continue;
            batch.firstIndex = std::max(batch.firstIndex, *list.coveredBelow);
            batch.indexCount = end - batch.firstIndex;
        }
        Clip(batch.clip, extent, surface);
        DrawBatch(batch);
    }
    // Otherwise the last clip would also cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// The framebuffer belongs to the cached image, so the surface must not be used once the target is
// freed and swept.
Surface Painter::SurfaceOf(const TexturePtr& target) {
    return {images_[target].AsFramebuffer(), Int2{0}, target->size};
}

void Painter::Sweep() {
    geometries_.Sweep();
    images_.Sweep();
    programs_.Sweep();
    // Fires once when the count reaches 0, then rests until Apply meets a new shader and starts it
    // again.
    if (framesUntilCompilerRelease_ > 0 && --framesUntilCompilerRelease_ == 0) gpu::ReleaseCompiler();
}

// Drivers finish compiling a shader at its first draw call. Drawing nothing with the particles' shaders now
// keeps that stall out of play.
void Painter::WarmUp() {
    additive_ = Material::Create("Additive");
    const TexturePtr page = atlas::Add(Bitmap::Blank(Int2{1})).texture;
    // The null material stands for plain_, which DrawBatch puts in its place.
    for (const MaterialPtr& material : {MaterialPtr{}, additive_}) {
        worldList_.material = material;
        worldList_.AddQuad(page, Mat4{1}, {}, {}, kClear);
    }
    FlushWorldList();
}

void Painter::DrawItems(std::span<const View::Item> items, const Viewpoint& viewpoint) {
    while (!items.empty()) {
        // Only neighbours are joined, so the order of the view is kept. Starting at 1 makes each
        // round take at least one item.
        std::size_t count = 1;
        while (count < items.size() && items[count].SharesCallWith(items[0])) ++count;
        const auto run = items.first(count);
        items = items.subspan(count);
        if (run[0].renderer) {
            DrawInstances(run);
            continue;
        }
        for (const View::Item& item : run) item.drawable->PaintFrom(viewpoint, worldList_);
        FlushWorldList();
    }
}

void Painter::DrawInstances(std::span<const View::Item> items) {
    const View::Item& first = items[0];
    if (!Apply(*first.material, nullptr)) return;
    Switch(GL_CULL_FACE, first.material->Source()->cullsBack);
    // Mesh triangles are clockwise from the front; a mirrored transform makes them appear
    // counterclockwise. The first item decides for the whole run.
    glFrontFace(first.mirrored ? GL_CCW : GL_CW);

    instances_.clear();
    for (const View::Item& item : items)
        instances_.push_back({item.renderer->color, item.renderer->object.WorldMatrix()});
    // Looking up the geometry may create it, which binds buffers of its own, so this comes before
    // the instance buffer is filled and pointed to.
    glBindVertexArray(geometries_[first.renderer->mesh].layout);
    gpu::Fill(GL_ARRAY_BUFFER, instanceBuffer_, instances_, GL_STREAM_DRAW);
    // A colour and a matrix make five Vec4s, which feed attributes kTint to kModel + 3.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i)
        gpu::PointAttribute(gpu::kTint + i, 4, sizeof(Instance), i * sizeof(Vec4));

    const int indexCount = int(first.renderer->mesh->indices.size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(items.size()));
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * int(items.size());
}

void Painter::FlushWorldList() {
    Upload(worldList_);
    for (const DrawList::Batch& batch : worldList_.batches) DrawBatch(batch);
    worldList_.Clear();
}

void Painter::Upload(const DrawList& list) {
    // The layout comes first: binding an index buffer while a mesh's layout is bound would replace
    // that mesh's indices.
    glBindVertexArray(flatGeometry_.layout);
    gpu::Fill(GL_ARRAY_BUFFER, flatGeometry_.vertices, list.vertices, GL_STREAM_DRAW);
    gpu::Fill(GL_ELEMENT_ARRAY_BUFFER, flatGeometry_.indices, list.indices, GL_STREAM_DRAW);
    // Constants stand in for what flat vertices lack, so that any shader can draw them.
    glVertexAttrib3f(gpu::kNormal, 0, 0, -1);
    glVertexAttrib4f(gpu::kTint, 1, 1, 1, 1);
    const Mat4 identity{1};
    for (int column = 0; column < 4; ++column)
        glVertexAttrib4fv(gpu::kModel + column, glm::value_ptr(identity[column]));
    // Flat quads are visible from both sides.
    glDisable(GL_CULL_FACE);
}

// Reads from the buffers that Upload has just filled and bound. The offset is in bytes: index 330
// starts at byte 1320.
void Painter::DrawBatch(const DrawList::Batch& batch) {
    if (!plain_) plain_ = Material::Create("Unlit");
    if (!Apply(batch.material ? *batch.material : *plain_, batch.texture)) return;
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += int(batch.indexCount / 3);
}

// Returns false for a broken shader, and the caller then skips its draw call. Uniforms stay in a
// program that several materials may share, so all of them are sent each time.
bool Painter::Apply(const Material& material, const TexturePtr& picture) {
    const ShaderSource& shader = *material.Source();
    // Asked before the lookup below, which adds the program.
    if (!programs_.Holds(shader)) framesUntilCompilerRelease_ = kCompilerIdleFrames;
    const gpu::Program& program = programs_[material.Source()];
    if (!program) return false;
    program.Use();
    ApplyState(shader);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(pass_.viewProjection));
    glUniform3fv(program.eye, 1, glm::value_ptr(pass_.eye));
    glUniform3fv(program.light, 1, glm::value_ptr(pass_.light));
    glUniform4fv(program.fogPlane, 1, glm::value_ptr(pass_.fogPlane));
    // Wrapped as a double, before the cast would lose the fine digits.
    glUniform1f(program.time, float(std::fmod(time::Unscaled(), kTimeWrapSeconds)));

    int unit = 0;
    const Texture& main = BindTexture(unit, picture ? picture : material.GetTexture("_MainTex"));
    // Flat passes read the main picture from its finest level. Other passes must clear the
    // sampler, or one left by a flat pass would override the texture's own filtering.
    pass_.flat ? finest_.Bind(unit, main) : gpu::FinestLevel::Unbind(unit);
    glUniform2fv(program.partHeld, 1, glm::value_ptr(atlas::PartHeld(main)));
    for (std::size_t i = 0; i < shader.properties.size(); ++i) {
        const std::string& name = shader.properties[i].name;
        switch (const GLint location = program.properties[i]; shader.properties[i].type) {
            using enum ShaderSource::Property::Type;
        case Float: glUniform1f(location, material.GetFloat(name)); break;
        case Vector: glUniform4fv(location, 1, glm::value_ptr(material.GetVector(name))); break;
        // Unit 0 holds the main picture, so declared textures take units 1, 2 and on.
        case Texture: BindTexture(++unit, material.GetTexture(name)); glUniform1i(location, unit);
        }
    }
    return true;
}

void Painter::ApplyState(const ShaderSource& shader) const {
    using enum ShaderSource::Blend;
    Switch(GL_DEPTH_TEST, pass_.hasDepth && shader.testsDepth);
    glDepthFunc(GL_LEQUAL);
    // Blended surfaces test depth but do not write it, so they do not hide what is drawn behind
    // them later.
    glDepthMask(shader.blend == None);
    Switch(GL_BLEND, shader.blend != None);
    // Adding leaves the target's alpha as it was. The other mode expects colours already
    // multiplied by alpha: 0.5 at alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1.
    if (shader.blend == Add)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

const Texture& Painter::BindTexture(int unit, const TexturePtr& texture) {
    const TexturePtr& bound = texture ? texture : white_;
    // Chosen before the image lookup, because both making and binding an image act on the active
    // unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    images_[bound].Bind(*bound);
    return *bound;
}

} // namespace engine
