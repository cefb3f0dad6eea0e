/*
 * Carries colours and motion from shared materials to the scenery. The tint and the sky read their
 * material again at each late update, so a new scheme, theme or glow reaches them without being
 * announced.
 */
#include "gameplay/theme/Scenery.h"

#include "gameplay/theme/ColorSet.h"

namespace quarn {

MaterialTint::MaterialTint(MaterialPtr source, std::string colorProperty)
    : material(std::move(source)), property(std::move(colorProperty)) {}

void MaterialTint::OnLateUpdate() {
    const Color color = material->GetColor(property);
    if (auto* particles = object.TryGet<ParticleSystem>())
        particles->color = color;
    else if (auto* trail = object.TryGet<TrailRenderer>())
        trail->color = color;
}

void Sky::OnEnable() {
    // Taking the value out empties the store, so an enable with no disable before it leaves the
    // camera's bokeh alone.
    if (camera && bokeh_) camera->bokeh = *std::exchange(bokeh_, std::nullopt);
}

void Sky::OnDisable() {
    if (!camera) return;
    camera->skyTop = camera->skyBottom = kWhite;
    // Saved only when nothing is held, or a repeated disable would store the 0 over the real
    // value.
    if (!bokeh_) bokeh_ = std::exchange(camera->bokeh, 0.f);
}

void Sky::OnLateUpdate() {
    const ColorSet tones = ColorSet::Of(*background->material);
    camera->skyTop = tones.main;
    camera->skyBottom = tones.spec;
    background->SetEnabled(background->material != plain);
}

void BgTilingAnimation::OnUpdate() {
    const auto image = object.Get<Image>();
    const MaterialPtr material = image ? image->material : object.Get<MeshRenderer>()->material;
    if (!material || !material->Has("_MainTexOffset")) return;
    // The remainder keeps the offset within one tile and keeps its sign: -0.25 a second gives -1.5
    // after six seconds, which becomes -0.5.
    material->SetVector("_MainTexOffset",
                        {std::fmod(time::Now() * xSpeed, 1), std::fmod(time::Now() * ySpeed, 1), 0, 0});
}

} // namespace quarn
