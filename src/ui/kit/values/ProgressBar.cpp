/*
 * Gives the object's image a material from the bar's shader and sends it the bar's fields with the
 * image's sprite and colour every frame, so a changed field shows without a further call.
 */
#include "ui/kit/values/ProgressBar.h"

namespace quarn {

void ProgressBar::OnCreate() {
    image = object.Get<Image>();
    image->material = material = Material::Create("Zorvik/UI/ProgressBar");
    UpdateView();
}

void ProgressBar::OnDestroy() {
    if (image) image->material = nullptr;
}

void ProgressBar::UpdateView() {
    if (!image || !material) return;
    // The shader gets the size after scaling: a 200 by 20 rectangle at world scale 2 arrives as
    // 400 by 40.
    material->SetTexture("_MainTex", image->sprite.GetTexture())
        .SetColor("_MainColor", image->color)
        .SetColor("_StartColor", startColor)
        .SetColor("_EndColor", endColor)
        .SetColor("_BackColor", backColor)
        .SetFloat("_Gradient", Gradient)
        .SetFloat("_Roundness", Roundness)
        .SetFloat("_BorderSize", BorderSize)
        .SetFloat("_FillAmount", FillAmount)
        .SetVector("_Size", {Vec2(object.WorldScale()) * object.Size(), 0, 0});
}

} // namespace quarn
