/*
 * Turns meshes, textures and shader sources into OpenGL objects and sets their state. A shader
 * source goes through LinkOnce, which reduces it to the code that matters and links it unless a
 * living program already has that code; Program then looks up the uniforms. An Image takes its
 * storage when it is made, and Bind later grows it if the texture has grown, adjusts the filtering
 * and uploads the waiting patches. The functions work on the context's current bindings, so
 * several rely on what their caller has bound and leave their own object bound.
 */
#include "engine/render/Gpu.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"

#include <GLES2/gl2ext.h>

#include <bit>
#include <sstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::gpu {
namespace {

/// Returns what the compiler has against the code; nothing when it compiles.
std::string AttachStage(GLuint program, GLenum stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char complaint[1024] = "";
    if (!compiled) glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so this only marks it; it goes when the program
    // does.
    glDeleteShader(shader);
    return complaint;
}

/// 0 when the shader is broken.
GLuint Link(const ShaderSource& source) {
    if (source.fragment.empty()) return 0;
    const GLuint program = glCreateProgram();
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, source.vertex);
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    char complaint[1024] = "";
    glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
    // Complaints about a stage win over the linker's, which tend to follow from them.
    log::Error("{}: {}", source.File(), complaints.empty() ? complaint : complaints);
    glDeleteProgram(program);
    return 0;
}

/// The linked programs by their code. Shaders of the same code, which differ only in their settings, their
/// comments, their blank lines or properties that the code never reads, share one: the driver keeps about
/// half a megabyte for each program.
Static<std::unordered_map<std::string, std::weak_ptr<const GLuint>>> linked;

/// The code without its comments, its blank lines and the declarations of properties that it never reads.
std::string CodeOf(const ShaderSource& source) {
    std::vector<std::string> lines;
    std::string code;
    for (const std::string* stage : {&source.vertex, &source.fragment}) {
        std::istringstream text(*stage);
        for (std::string line; std::getline(text, line);) {
            // Without a comment, find gives npos, and erase would throw on that. Capped at the
            // line's length, it removes nothing.
            line.erase(std::min(line.find("//"), line.size()));
            if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line + '\n');
        }
        // A lone zero character ends each stage, so that a line moved from one stage to the other
        // gives a different key.
        lines.emplace_back(1, '\0');
    }
    for (const std::string& line : lines) code += line;

    std::string kept;
    for (const std::string& line : lines) {
        // A property is unread when its name appears in its declarations alone. Declared alike in
        // both stages and used nowhere, it has two mentions and two equal lines, so both lines go;
        // a single use makes three mentions against two, and both stay.
        const auto unread = [&](const ShaderSource::Property& property) {
            const std::string declaration = fmt::format(" {};\n", property.name);
            return line.starts_with("uniform ") && line.ends_with(declaration) &&
                   Mentions(code, property.name) == std::ranges::count(lines, line);
        };
        if (std::ranges::none_of(source.properties, unread)) kept += line;
    }
    return kept;
}

// The table holds weak pointers, so a program lives as long as those who share it, and its code is
// linked afresh after that. A failed link is shared too: its 0 is kept while someone holds it, and
// glDeleteProgram ignores 0.
std::shared_ptr<const GLuint> LinkOnce(const ShaderSource& source) {
    std::weak_ptr<const GLuint>& known = (*linked)[CodeOf(source)];
    if (auto shared = known.lock()) return shared;
    auto program = std::shared_ptr<const GLuint>(new GLuint(Link(source)), [](const GLuint* program) {
        glDeleteProgram(*program);
        delete program;
    });
    known = program;
    return program;
}

template <class V>
void PointSharedAttributes() {
    // The layout and the vertex buffer must both be bound by now.
    PointAttribute(kPosition, 3, sizeof(V), offsetof(V, position));
    PointAttribute(kUv, 2, sizeof(V), offsetof(V, uv));
    PointAttribute(kColor, 4, sizeof(V), offsetof(V, color));
}

/// 1 where the driver cannot sample along a slant.
float MostAnisotropy() {
    // Asked once, at the first call, which needs a current context.
    static const float most = [] {
        GLint extensions = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
        for (GLint i = 0; i < extensions; ++i) {
            if (std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)))) !=
                "GL_EXT_texture_filter_anisotropic")
                continue;
            GLfloat anisotropy = 1;
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
            return anisotropy;
        }
        return 1.f;
    }();
    return most;
}

} // namespace

// The bound vertex array records the buffer that is bound to GL_ARRAY_BUFFER at this moment, so
// bind both first. Stride and offset are in bytes.
void PointAttribute(GLuint attribute, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, GLsizei(stride),
                          reinterpret_cast<void*>(offset));
}

// The pointers name the buffer and not its contents, so they outlast each later Fill. The index
// buffer is not tied to the layout here; it has to be bound while the layout is.
Geometry::Geometry() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    PointSharedAttributes<FlatVertex>();
}

Geometry::Geometry(const Mesh& mesh) {
    // Bound first, because the layout also records which index buffer is bound.
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    PointSharedAttributes<Vertex>();
    PointAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    // The tint and the four columns of the model matrix, attributes 4 to 8, advance once for each
    // instance and not for each vertex.
    for (GLuint attribute = kTint; attribute < kModel + 4; ++attribute) glVertexAttribDivisor(attribute, 1);
}

Image::Image(const Texture& texture) {
    using Kind = Texture::Kind;
    // A target keeps a single level. A picture that is neither a target nor an atlas page gets the
    // full chain: 256 by 64 has bit_width(256) = 9 levels.
    if (texture.kind == Kind::AtlasPage)
        levels_ = atlas::kLevels;
    else if (texture.kind != Kind::Target)
        levels_ = std::bit_width(unsigned(std::max(texture.size.x, texture.size.y)));

    glBindTexture(GL_TEXTURE_2D, *id_);
    Store(texture, texture.size);
    // New storage has undefined contents, so a target is filled at once.
    if (texture.kind == Kind::Target)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.size.x, texture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        Bitmap::Blank(texture.size).pixels.data());
}

void Image::Store(const Texture& texture, Int2 size) {
    size_ = size;
    glTexStorage2D(GL_TEXTURE_2D, levels_, GL_RGBA8, size.x, size.y);
    // Blending two mip levels doubles the cost of a pixel on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels_ > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis,
                        texture.kind == Texture::Kind::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // These mirror the state of the new texture, so that the next Filter sees any difference from
    // the quality level and applies it again.
    trilinear_ = false;
    anisotropy_ = 1;
}

// Copied level by level through a framebuffer of its own; the one being drawn into stays bound.
void Image::Grow(const Texture& texture) {
    auto grown = std::make_unique<TextureName>();
    glBindTexture(GL_TEXTURE_2D, *grown);
    // Store overwrites size_, and the copy below needs the old one.
    const Int2 kept = size_;
    Store(texture, texture.size);

    GLint drawnInto = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawnInto);
    const Framebuffer reader;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int level = 0; level < levels_; ++level) {
        // At level 7, 256 by 64 shrinks to 2 by 0; the smallest side of a level is 1.
        const Int2 size = glm::max(kept >> level, 1);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *id_, level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, size.x, size.y);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(drawnInto));
    // Frees the old texture, so it has to follow the copy. The framebuffer was made for that
    // texture, and AsFramebuffer makes another when asked.
    id_ = std::move(grown);
    framebuffer_.reset();
}

void Image::Bind(Texture& texture) {
    // Growing comes before the patches, which may lie in the new area.
    if (texture.size != size_) Grow(texture);
    glBindTexture(GL_TEXTURE_2D, *id_);
    if (levels_ > 1) Filter();
    // Taking the patches out of the texture makes sure that each is uploaded once.
    for (auto& [corner, bitmap] : std::exchange(texture.patches, {})) {
        // Each level halves the corner and the picture: a 64 by 64 patch at (128, 32) lands in
        // level 1 at (64, 16).
        for (int level = 0; level < levels_; ++level, corner /= 2, bitmap = Halved(bitmap))
            glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                            GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

// Expects this image's texture to be bound. Parameters stay with a texture, so only changes are
// sent.
void Image::Filter() {
    const QualitySettings& quality = quality::InForce();
    if (quality.trilinear != trilinear_) {
        trilinear_ = quality.trilinear;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        trilinear_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    }
    // A request for 8 on a driver that manages 4 settles at 4.
    if (const float anisotropy = std::min(quality.anisotropy, MostAnisotropy()); anisotropy != anisotropy_) {
        anisotropy_ = anisotropy;
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
    }
}

// The first call also leaves the new framebuffer bound; later calls bind nothing.
GLuint Image::AsFramebuffer() {
    if (!framebuffer_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *id_, 0);
    }
    return *framebuffer_;
}

// A sampler overrides the parameters of whichever texture is on its unit. GL_LINEAR as the
// minifying filter reads the base level alone.
FinestLevel::FinestLevel() {
    for (const GLuint sampler : {GLuint(clamped_), GLuint(repeated_)}) {
        const GLint wrap = sampler == repeated_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
}

void FinestLevel::Bind(GLuint unit, const Texture& texture) const {
    glBindSampler(unit, texture.kind == Texture::Kind::Repeating ? repeated_ : clamped_);
}

Program::Program(const ShaderSource& source) : id_(LinkOnce(source)) {
    // Program 0 has no uniforms to ask for, so the locations keep their -1.
    if (!*id_) return;
    const auto locate = [&](const char* name) { return glGetUniformLocation(*id_, name); };
    viewProjection = locate("uViewProjection");
    eye = locate("uEye");
    light = locate("uLight");
    fogPlane = locate("uFogPlane");
    time = locate("uTime");
    partHeld = locate("uPartHeld");
    // A property that the code never reads gets -1, which glUniform ignores. The list thus stays
    // in step with the source's properties, even when the program was linked from another source.
    for (const auto& property : source.properties) properties.push_back(locate(property.name.c_str()));
}

void ReleaseCompiler() {
    glReleaseShaderCompiler();
#ifdef __GLIBC__
    // glibc may keep freed memory for reuse; this hands it back to the system.
    malloc_trim(0);
#endif
}

Stage::Stage(Int2 size, Int2 drawn, int samples)
    : resolved(drawn != size ? MakeRenderTexture(drawn) : nullptr), result(MakeRenderTexture(size)),
      drawsIntoResult_(samples <= 1 && drawn == size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // A driver may round a request for one sample up to the fewest that it multisamples with, which is
    // several; one sample a pixel is none.
    const int stored = samples > 1 ? samples : 0;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, stored, format, drawn.x, drawn.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Colour and depth take the same sample count, without which the framebuffer would be
    // incomplete. When the scene goes straight into the result, color gets no storage.
    if (!drawsIntoResult_) attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
}

} // namespace engine::gpu
