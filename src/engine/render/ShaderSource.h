#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file of "assets/shaders/": settings, one a line, and GLSL that defines `vec4 Shade()`, the premultiplied
/// colour of a pixel. One shader serves meshes, world sprites and the canvas alike.
///
///     @blend alpha             none (the default), alpha or add; blended things write no depth
///     @depth off               test (the default) or off
///     @cull none               back (the default) or none; only meshes are ever culled
///     @color _Color #FF8800    a property and its default; also `@float _Alpha 1`, `@vector _Size 1 1 0 0`
///     @texture _Pattern        and textures, white until set. "_MainTex" is always there
///     @flat                    what its pixels read of the uniforms comes from the vertex stage as flat
///                              inputs: far quicker on a software rasteriser, which keeps them for each
///                              triangle, though; for shaders of few triangles over many pixels
///     @include common/ThreeTone
///     vec4 Shade() { return Picture() * Premultiplied(_Color); }
///     @vertex                  optional: what follows defines `vec3 Displace(vec3 position)`, in object
///     space
///
/// "common/Fragment.glsl" lists what `Shade` can use: position, normal, time, light. Fog is applied for it.
struct ShaderSource {
    enum class Blend { None, Alpha, Add };

    struct Property {
        enum class Type { Float, Vector, Texture };

        std::string name;
        Type type;
        Vec4 value{0};
    };

    std::string name;
    Blend blend = Blend::None;
    bool testsDepth = true;
    bool cullsBack = true;
    bool passesConstants = false;
    std::vector<Property> properties;
    /// The two stages, whole; empty for a file that is missing or broken.
    std::string vertex, fragment;

    /// Reads each file once a launch, and logs what is wrong with it.
    static std::shared_ptr<const ShaderSource> Load(const std::string& name);
    /// The names of all the shaders there are, leaving out the files that they include.
    static std::vector<std::string> Names();
    std::string File() const;
    const Property* Find(std::string_view property) const;
};

/// How often `name` stands in GLSL `code` as a name of its own.
int Mentions(std::string_view code, std::string_view name);

} // namespace engine
