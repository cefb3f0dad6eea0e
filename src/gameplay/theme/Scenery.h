#pragma once

#include "framework/Prelude.h"

// Small components through which the level's materials reach the things round the tower.
namespace quarn {

/// Keeps the particles or the trail on its object in one colour of a material.
class MaterialTint final : public Component {
public:
    MaterialPtr material;
    std::string property;

    explicit MaterialTint(MaterialPtr source, std::string colorProperty = "_MidColor");

private:
    void OnLateUpdate() override;
};

/// Paints a camera's sky with the background's material: its main tone at the top and its specular one at
/// the bottom. The background itself is drawn only when a theme has given it another material. While this
/// is inactive the sky is plain white, for pictures to be cut out.
class Sky final : public Component {
public:
    Ref<Camera> camera;
    Ref<MeshRenderer> background;
    MaterialPtr plain;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    std::optional<float> bokeh_;
};

/// Scrolls the texture of the image or the mesh on its object.
class BgTilingAnimation final : public Component {
public:
    float xSpeed = -0.25f, ySpeed = 0.25f;

private:
    void OnUpdate() override;
};

/// Gives a material a texture at the first frame.
class TextureChanger final : public Component {
public:
    TexturePtr texturte;
    MaterialPtr mat;

private:
    void OnFirstFrame() override { mat->SetTexture("_Texture", texturte); }
};

/// Holds a scene's ordinary and event backgrounds for whoever swaps them.
class BgRefs final : public Component {
public:
    Ref<Object> GameBG, EventGameBG;
};

} // namespace quarn
