#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace engine {

/// Paints what lies behind everything that the camera on its object sees, in place of the plain gradient.
/// That takes one sample to a pixel and no depth, so an endless ground costs far less here than as a mesh.
class CustomSky final : public Component {
public:
    /// Its shader includes "common/Horizon".
    MaterialPtr material;

    explicit CustomSky(MaterialPtr skyMaterial) : material(std::move(skyMaterial)) {}
};

} // namespace engine
