/*
 * Keeps a shader source together with the values set over its defaults. Setters store a value
 * under its property's name and return the material for chaining. Numeric getters look at what was
 * set, then at what the shader declares, and then fall back to zero.
 */
#include "engine/render/Material.h"

#include "engine/render/ShaderSource.h"

namespace engine {

MaterialPtr Material::Create(std::string shader) {
    // The constructor is private, out of make_shared's reach. Clone can use make_shared because
    // copying is public.
    MaterialPtr material(new Material);
    material->name = shader;
    material->SetShader(std::move(shader));
    return material;
}

MaterialPtr Material::Clone() const {
    return std::make_shared<Material>(*this);
}

const std::string& Material::Shader() const {
    return source_->name;
}

Material& Material::SetShader(std::string shader) {
    source_ = ShaderSource::Load(shader);
    return *this;
}

Material& Material::SetFloat(std::string_view property, float value) {
    return SetVector(property, {value, 0, 0, 0});
}

Material& Material::SetColor(std::string_view property, Color value) {
    return SetVector(property, {value.r, value.g, value.b, value.a});
}

Material& Material::SetVector(std::string_view property, Vec4 value) {
    values_[std::string(property)] = value;
    return *this;
}

Material& Material::SetTexture(std::string_view property, TexturePtr value) {
    textures_[std::string(property)] = std::move(value);
    return *this;
}

bool Material::Has(std::string_view property) const {
    return values_.contains(property) || textures_.contains(property) || source_->Find(property);
}

float Material::GetFloat(std::string_view property) const {
    return GetVector(property).x;
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view property) const {
    // Being set is what counts, so a value set to 0 still hides the declared default.
    if (const auto set = values_.find(property); set != values_.end()) return set->second;
    const auto* declared = source_->Find(property);
    return declared ? declared->value : Vec4{0};
}

// A texture that was never set reads as null, even if declared; the painter then binds white_ in
// its place.
TexturePtr Material::GetTexture(std::string_view property) const {
    const auto set = textures_.find(property);
    return set == textures_.end() ? nullptr : set->second;
}

} // namespace engine
