#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace engine {

struct ShaderSource;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and values for its named properties. The shader is the asset "shaders/<name>.glsl", which also
/// declares its properties' defaults and how it blends (see ShaderSource.h). Everything that shares a
/// material changes with it.
class Material {
public:
    std::string name;

    /// A missing or broken shader logs an error, and the material then draws nothing.
    static MaterialPtr Create(std::string shader);
    MaterialPtr Clone() const;
    const std::string& Shader() const;
    /// Keeps the values that were set.
    Material& SetShader(std::string shader);
    const std::shared_ptr<const ShaderSource>& Source() const { return source_; }

    Material& SetFloat(std::string_view property, float value);
    Material& SetColor(std::string_view property, Color value);
    Material& SetVector(std::string_view property, Vec4 value);
    Material& SetTexture(std::string_view property, TexturePtr value);

    /// Whether the property is declared or was set. Any other reads as 0.
    bool Has(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    TexturePtr GetTexture(std::string_view property) const;

private:
    Material() = default;

    std::shared_ptr<const ShaderSource> source_;
    std::map<std::string, Vec4, std::less<>> values_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

} // namespace engine
