#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and values for its named properties. The shader is the asset "shaders/<name>.glsl", which also
/// declares its properties' defaults and how it blends. Everything that shares a material changes with it.
class Material {
public:
    std::string name;

    static MaterialPtr Create(std::string shader);
    MaterialPtr Clone() const;
    const std::string& Shader() const;

    Material& SetFloat(std::string_view property, float value);
    Material& SetColor(std::string_view property, Color value);
    Material& SetVector(std::string_view property, Vec4 value);
    Material& SetTexture(std::string_view property, TexturePtr value);

    bool Has(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
};

} // namespace engine
