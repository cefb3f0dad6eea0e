#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

/// The root of an interface. It sizes its object to the screen and paints what is under it, in hierarchy
/// order, over the cameras. A canvas under another keeps its rectangle and only takes its own place in the
/// order. Disabling one hides its graphics and lets taps through, while its objects go on running.
class Canvas final : public Component {
public:
    /// Higher canvases paint later and take taps first. Under another canvas, 0 keeps that one's order.
    int sortOrder = 0;

    explicit Canvas(int sortOrder = 0);

    bool IsOutermost() const;
    /// Gives an outermost canvas the screen's rectangle.
    void FitToScreen();

private:
    void OnCreate() override;
    void OnEnable() override { FitToScreen(); }

    bool fitted_ = false;
};

/// Fades, and switches off taps for, everything under its object.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips the graphics under its object, and their taps, to its rectangle.
class Mask final : public Component {};

namespace canvas {

inline const Vec2 kReferenceSize{1080, 1920};

/// The screen in canvas units: the reference size, grown along one axis to fit the screen's shape.
Vec2 Size();
Vec2 FromScreen(Vec2 pixel);
Vec2 ToScreen(Vec2 point);

/// Brings every layout group up to date. The runtime does so as needed; call it to measure at once.
void UpdateLayout();
/// The runtime's step: follows the screen's shape, and arranges the groups in which something changed.
void Refresh();
void Paint(DrawList& list);
/// True when a player cannot see the object: it is inactive, or a graphic that fills the screen without a
/// see-through pixel is painted over it. The world beneath the canvases is covered by any such graphic.
bool IsOutOfView(const Object& object);

} // namespace canvas
} // namespace engine
