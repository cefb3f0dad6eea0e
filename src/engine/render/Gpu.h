#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderSource.h"

#include <GLES3/gl3.h>

#include <memory>
#include <optional>
#include <unordered_map>

/// The OpenGL objects that stand for meshes, textures and shaders.
namespace engine::gpu {

/// As "common/Vertex.glsl" numbers them. The model matrix takes four.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kTint, kModel };

/// Owns one OpenGL object.
template <auto& Create, auto& Delete>
class Name {
public:
    Name() { Create(1, &id_); }
    Name(const Name&) = delete;
    ~Name() { Delete(1, &id_); }
    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;

/// Feeds an attribute of floats from the bound buffer.
void PointAttribute(GLuint attribute, int floats, std::size_t stride, std::size_t offset);

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

/// Vertices and their indices, ready to draw.
struct Geometry {
    VertexArray layout;
    Buffer vertices, indices;

    /// Laid out for flat vertices, and filled later.
    Geometry();
    explicit Geometry(const Mesh& mesh);
};

/// The pixels of a texture.
class Image {
public:
    explicit Image(const Texture& texture);

    /// Binds it to the active unit, filtered as the quality level asks, grown if the texture has grown, and
    /// uploads the waiting patches.
    void Bind(Texture& texture);
    /// For drawing into it.
    GLuint AsFramebuffer();

private:
    using TextureName = Name<glGenTextures, glDeleteTextures>;

    /// Storage of `size` for the texture bound now, set up for `texture`.
    void Store(const Texture& texture, Int2 size);
    /// Moves the pixels to storage of the texture's new size.
    void Grow(const Texture& texture);
    void Filter();

    std::unique_ptr<TextureName> id_ = std::make_unique<TextureName>();
    Int2 size_;
    std::optional<Framebuffer> framebuffer_;
    int levels_ = 1;
    bool trilinear_ = false;
    float anisotropy_ = 1;
};

/// Filters a texture from its finest level alone, as it wraps. Choosing a level costs a software rasteriser
/// about as much as the filtering, and a picture that is kept near the size that it shows at has no use for
/// any other level.
class FinestLevel {
public:
    FinestLevel();
    /// In place of the texture's own filtering, until `Unbind`.
    void Bind(GLuint unit, const Texture& texture) const;
    static void Unbind(GLuint unit) { glBindSampler(unit, 0); }

private:
    Sampler clamped_, repeated_;
};

/// A compiled shader and where its uniforms are. One that does not compile logs why, and tests false.
class Program {
public:
    GLint viewProjection = -1, eye = -1, light = -1, fogPlane = -1, time = -1, partHeld = -1;
    /// In the order of the source's properties.
    std::vector<GLint> properties;

    explicit Program(const ShaderSource& source);
    Program(const Program&) = delete;

    explicit operator bool() const { return *id_ != 0; }
    void Use() const { glUseProgram(*id_); }

private:
    /// Shared with every other shader of the same code.
    std::shared_ptr<const GLuint> id_;
};

/// Gives back the several megabytes that compiling shaders leaves behind. The next compilation is slower for
/// it.
void ReleaseCompiler();

/// Colour and depth for drawing a scene at `drawn` pixels with `samples` to a pixel (0 or 1 for one), and the
/// texture of `size` that its samples are averaged into; through `resolved`, at the drawn size, when the two
/// differ. At one sample to a pixel and the result's size, only the depth is its own: the scene is drawn
/// straight into the result.
struct Stage {
    Framebuffer framebuffer;
    Renderbuffer color, depth;
    TexturePtr resolved, result;
    int idleFrames = 0;

    Stage(Int2 size, Int2 drawn, int samples);
    bool DrawsIntoResult() const { return drawsIntoResult_; }

private:
    bool drawsIntoResult_;
};

/// Makes a `Resident` for each source when it is first asked for, and drops it once the source is freed.
template <class Source, class Resident>
class Cache {
public:
    template <class Shared>
    Resident& operator[](const std::shared_ptr<Shared>& source) {
        Entry& entry = entries_[source.get()];
        // Also true when a new source has taken the address of a freed one.
        if (entry.source.expired()) {
            entry.resident.emplace(*source);
            entry.source = source;
        }
        return *entry.resident;
    }

    bool Holds(const Source& source) const { return entries_.contains(&source); }
    void Sweep() {
        std::erase_if(entries_, [](const auto& each) { return each.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        std::optional<Resident> resident;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

} // namespace engine::gpu
