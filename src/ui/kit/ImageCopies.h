#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The engine knows a material's properties by their names.
struct ShaderPropertyIds {
    static constexpr std::string_view Alpha = "_Alpha";
};

/// A new last child of `parent` with the look, size and scale of `original`. No layout group moves it.
Image& CopyImage(const Image& original, Object& parent, std::string name);

/// A copy of an image that lies over it and adds light, at first none.
class AdditiveOverlay {
public:
    AdditiveOverlay() = default;
    AdditiveOverlay(const Image& original, std::string shader);

    explicit operator bool() const { return bool(image_); }
    void SetAlpha(float alpha) const;
    Tween FadeTo(float alpha, float seconds) const;
    void SetScale(Vec3 scale) const { image_->object.SetLocalScale(scale); }
    void Destroy();

private:
    Ref<Image> image_;
};

} // namespace quarn
