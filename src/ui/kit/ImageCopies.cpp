/*
 * Copies an image into a new child object, and builds on that a highlight whose strength is the
 * alpha property of its material. The overlay holds only a reference, so copies of an
 * AdditiveOverlay steer the same image.
 */
#include "ui/kit/ImageCopies.h"

namespace quarn {

Image& CopyImage(const Image& original, Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLocalScale(original.object.LocalScale());
    object.SetSizeDelta(original.object.Size());
    object.Add<LayoutElement>().ignoreLayout = true;

    Image& copy = object.Add<Image>();
    copy.sprite = original.sprite;
    copy.type = original.type;
    copy.color = original.color;
    copy.sliceScale = original.sliceScale;
    copy.preserveAspect = original.preserveAspect;
    return copy;
}

AdditiveOverlay::AdditiveOverlay(const Image& original, std::string shader)
    : image_(CopyImage(original, original.object, "Highlight")) {
    // Has its own material, so changing the highlight leaves the original's material alone.
    image_->material = Material::Create(std::move(shader));
    SetAlpha(0);
}

void AdditiveOverlay::SetAlpha(float alpha) const {
    image_->material->SetFloat(ShaderPropertyIds::Alpha, alpha);
}

Tween AdditiveOverlay::FadeTo(float alpha, float seconds) const {
    // Both functions capture their own references, so the fade does not depend on this overlay
    // object staying in place.
    return tween::Property<float>(
        image_, [image = image_] { return image->material->GetFloat(ShaderPropertyIds::Alpha); },
        [*this](float value) { SetAlpha(value); }, alpha, seconds);
}

void AdditiveOverlay::Destroy() {
    // The reference is emptied first, so a second call does nothing and the overlay tests false.
    if (const Ref<Image> image = std::exchange(image_, nullptr)) image->object.Destroy();
}

} // namespace quarn
