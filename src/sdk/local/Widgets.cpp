/*
 * Builds small screens from nested rectangles. Box places a rectangle at one anchor, Picture shows
 * a sprite on it, Plate slices that picture into a rounded panel, and Label writes text on a box
 * of its own. A button is two plates, a darker lip that takes the taps and a face that carries the
 * content. The button makers return the lip, so a caller that moves or hides the result takes the
 * face along.
 */
#include "sdk/local/Widgets.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Landmarks.h"

namespace sdk::widgets {
namespace {

/// Of the corners in the plate's sprite.
constexpr float kPlateRadius = 62;
constexpr float kButtonRadius = 40, kLipHeight = 12;

/// Squashes its button at once, without a tween, since the game may be suspended.
class Squash final : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent&) override { object.SetLocalScale(0.94f); }
    void OnPointerUp(const PointerEvent&) override { object.SetLocalScale(1); }
    // A button that is hidden while held down may get no pointer-up, and would come back at 94% of
    // its size.
    void OnDisable() override { object.SetLocalScale(1); }
};

/// Returns the face, which rests on a darker lip.
Object& ButtonBody(Object& parent, std::string name, const Place& place, Color color, float radius,
                   Action action) {
    Image& lip = Plate(parent, place, color.Darker(0.3f), radius);
    lip.raycastTarget = true;
    Object& root = lip.object;
    root.name = std::move(name);
    root.Add<Squash>();
    root.Add<canvas::Landmark>(canvas::Role::Button);
    root.Add<Button>().onClick.Add(root, [action = std::move(action)] {
        audio::Play("click");
        action();
    });
    // With a height of 120 the face is 108 high and sits 6 above the middle, so the top edges meet
    // and 12 of the lip shows below.
    return Plate(root, {{0, kLipHeight / 2}, place.size - Vec2{0, kLipHeight}}, color, radius).object;
}

} // namespace

Object& Overlay(std::string name, Layer layer, const Template::Builder& build) {
    // Both captures are copies, so the builder does not lean on the caller's arguments. The canvas
    // goes on first, since `build` hangs its pieces under it.
    Object& overlay = Instantiate({std::move(name), [layer, build](Object& root) {
                                       root.Add<Canvas>(int(layer));
                                       build(root);
                                   }});
    overlay.KeepAcrossScenes();
    return overlay;
}

Image& Backdrop(Object& parent, Color color) {
    Object& box = parent.AddChild("Backdrop");
    box.SetAnchors(Vec2{0}, Vec2{1});
    auto& image = box.Add<Image>();
    image.color = color;
    image.raycastTarget = true;
    box.Add<canvas::Landmark>(canvas::Role::Panel);
    return image;
}

Object& Box(Object& parent, std::string name, const Place& place) {
    Object& box = parent.AddChild(std::move(name));
    // With both anchors on one point the size delta is the size itself, not a difference from the
    // parent's.
    box.SetAnchors(place.anchor, place.anchor);
    box.SetSizeDelta(place.size);
    box.SetAnchoredPosition(place.at);
    return box;
}

Image& Picture(Object& parent, std::string_view sprite, const Place& place, Color color) {
    auto& image = Box(parent, std::string(sprite), place).Add<Image>();
    image.sprite = Sprite::Named(fmt::format("sdk/{}", sprite));
    image.color = color;
    return image;
}

Image& Plate(Object& parent, const Place& place, Color color, float radius) {
    Image& image = Picture(parent, "plate", place, color);
    image.type = Image::Type::Sliced;
    // Scales the sprite's corners to the radius asked for: a button's 40 gives 40 / 62, about
    // 0.65.
    image.sliceScale = radius / kPlateRadius;
    return image;
}

Text& Label(Object& parent, std::string text, const Place& place, float size, Color color) {
    auto& label = Box(parent, "Label", place).Add<Text>();
    label.text = std::move(text);
    label.color = color;
    // A size of 54 may shrink to 27; in white it gets an outline of 4.5 and a drop of 3.375.
    label.style = {.size = size, .wraps = true, .minSize = size / 2};
    if (color == kWhite) {
        label.style.outline = size / 12;
        label.style.outlineColor = kInk;
        label.style.drop = size / 16;
    }
    return label;
}

Object& TextButton(Object& parent, std::string name, std::string label, const Place& place, Color color,
                   Action action) {
    Object& face = ButtonBody(parent, std::move(name), place, color, kButtonRadius, std::move(action));
    // A pale gloss, 18 in from either side and from 10 to 54 below the face's top. It is added
    // before the label, so that the text lies over it.
    Plate(face, {{0, -32}, {place.size.x - 36, 44}, kTop}, kWhite.WithAlpha(0.22f), 20);
    Label(face, std::move(label), {{}, place.size - Vec2{60, 30}}, 54, kWhite);
    return *face.Parent();
}

Object& CloseButton(Object& parent, std::string name, const Place& place, Action action) {
    Object& face = ButtonBody(parent, std::move(name), place, kRed, kButtonRadius, std::move(action));
    Picture(face, "cross", {{}, place.size / 2.f});
    return *face.Parent();
}

} // namespace sdk::widgets
