#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Object.h"

namespace engine {

/// Something painted in its object's rectangle. Derive from it for a custom graphic.
class Graphic : public Component {
public:
    Color color;
    /// Catches the pointer, which hides it from whatever lies beneath.
    bool raycastTarget = false;
    /// Null for plain alpha blending.
    MaterialPtr material;
    bool maskable = true;
    /// Paints every pixel of `SolidRect`, at full strength. Whenever it then fills the screen, nothing behind
    /// it is drawn, and the cameras draw nothing beneath it where it spans the screen's bottom.
    bool opaque = false;

    /// Adds triangles placed by the object's world matrix. `tint` is `color` faded by the groups above.
    virtual void Paint(DrawList& list, Color tint) const = 0;
    /// What an opaque graphic covers in full, in the object's own space: all of its rectangle.
    virtual Rect SolidRect() const { return object.LocalRect(); }
};

/// A sprite, or a plain rectangle without one.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    /// Where the filled part starts.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    /// Canvas units to one pixel of a sliced border.
    float sliceScale = 1;
    /// A straight fill keeps the sprite's borders, so that a bar keeps its round ends.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    void Paint(DrawList& list, Color tint) const override;
    /// A sliced picture's corners may be round, so its top and bottom borders are left out.
    Rect SolidRect() const override;

private:
    /// Its sliced border, as painted into `rect`, in canvas units: left, bottom, right and top.
    Vec4 Corners(Rect rect) const;
    /// How much larger than in its sprite a corner shows in `rect`.
    float CornerScale(Rect rect) const;
};

/// Words, with colour tags.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    /// The room that the text takes in its present rectangle.
    Vec2 PreferredSize() const;
    /// The room that it takes unshrunk, wrapped at `width` if it wraps; 0 sets no limit.
    Vec2 NaturalSize(float width = 0) const;
    void Paint(DrawList& list, Color tint) const override;

private:
    mutable TextLayout layout_;
};

/// Gives the texts under it, those that show, one size: the largest at which each fits its box. A row of
/// labels, such as tabs, then reads evenly although one word is longer than the others.
class EvenTextSize final : public Component {
public:
    /// The size that the texts ask for; the first text's, if left at 0.
    float size = 0;
    /// The texts to even out, where they are not all under this object and nothing else is.
    std::vector<Ref<Text>> members;

private:
    void OnLateUpdate() override;

    std::vector<TextLayout> trials_;
};

/// Reworks what the graphic on the same object has just painted.
class GraphicEffect : public Component {
public:
    /// Paints the graphic, through `paint`, as the effect wants it.
    virtual void Apply(DrawList& list, const std::function<void()>& paint) const = 0;
};

/// Tints a graphic from one edge to the other.
class Gradient final : public GraphicEffect {
public:
    /// The top and the bottom, or the left and the right.
    Color from, to;
    bool horizontal = false;

    void Apply(DrawList& list, const std::function<void()>& paint) const override;
};

/// Repeats a graphic behind itself.
class Shadow final : public GraphicEffect {
public:
    Color color = kBlack.WithAlpha(0.3f);
    Vec2 offset{0, -8};

    void Apply(DrawList& list, const std::function<void()>& paint) const override;
};

/// A band of light that sweeps across a graphic.
class Shine final : public GraphicEffect {
public:
    float seconds = 0.8f;
    /// As a fraction of the graphic.
    float width = 0.25f;
    float brightness = 0.6f;
    /// Sweeps by itself, with `pause` seconds between sweeps.
    bool loops = false;
    float pause = 1.5f;

    void Play();
    void Apply(DrawList& list, const std::function<void()>& paint) const override;

private:
    /// How far the sweep has come; outside 0..1 there is none.
    float Progress() const;

    std::optional<double> playedAt_;
};

} // namespace engine
