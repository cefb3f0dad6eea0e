/*
 * Builds the surfaces that screens are laid out on: layers, tap blockers, backdrops, panels and
 * simple shapes. The visible shapes start as a `Picture`, and those with stretchable borders go
 * through `Sliced`; callers then rename, size and tint the result. `CatchingTaps` makes a surface
 * stop taps, and `Panel` adds the ribbon and the bounce. Names and sizes set here are defaults
 * that a later call in the chain replaces.
 */
#include "content/style/Surfaces.h"

#include "content/style/Liveliness.h"
#include "ui/kit/pieces/LayoutPieces.h"

namespace quarn {
namespace {

/// The radius of the corners of "shapes/plate", in its pixels.
constexpr float kPlateRadius = 48;

/// Turns its object, also while the game is paused.
class SlowTurn final : public Component {
    // One full turn takes 30 seconds.
    static constexpr float kDegreesPerSecond = -12;

    void OnUpdate() override { object.Rotate({0, 0, kDegreesPerSecond * time::UnscaledDelta()}); }
};

Node CatchingTaps(Node node) {
    // Takes the first graphic on or under the node, so the surface should have its own.
    node.Get<Graphic>().raycastTarget = true;
    return node;
}

// The places are fractions of the backdrop, used as anchors, so the pattern spreads with the shape
// of the screen. For example, 0.28 and 0.97 put a centre near the top, left of the middle.
void Bubbles(Node backdrop) {
    struct Bubble {
        Vec2 place;
        float diameter;
    };
    static const Bubble kBubbles[] = {{{0.28f, 0.97f}, 170}, {{0.88f, 0.86f}, 120}, {{0.04f, 0.68f}, 150},
                                      {{0.97f, 0.52f}, 190}, {{0.1f, 0.3f}, 90},    {{0.8f, 0.19f}, 110},
                                      {{0.33f, 0.02f}, 200}};
    for (const auto& [place, diameter] : kBubbles)
        Circle(backdrop, diameter, kWhite.WithAlpha(0.05f)).Anchored(place);
}

} // namespace

Node CanvasLayer(Node parent, std::string name, int sortOrder) {
    const Node layer = parent.Child(std::move(name)).Fill();
    layer.Add<Canvas>(sortOrder);
    return layer;
}

Node FullScreen(Node parent, std::string name) {
    const Node screen = parent.Child(std::move(name)).Fill();
    // A panel's bounce looks for such groups above it: it plays when their alpha rises from 0, as
    // well as on activation.
    screen.Add<CanvasGroup>();
    return screen;
}

Node SafeArea(Node parent) {
    const Node area = parent.Child("SafeArea").Fill();
    area.Add<UIScaler>().uiMargins = area;
    return area;
}

// The image is clear yet still a raycast target, so it stops taps without showing. `Dimmer` and
// `Backdrop` give it a colour.
Node Blocker(Node parent) {
    return CatchingTaps(Picture(parent).Named("Blocker").Fill().Tint(kClear));
}

Node Dimmer(Node parent, float alpha) {
    return Blocker(parent)
        .Named("Dimmer")
        .Tint(palette::kInk.Darker(0.35f).WithAlpha(alpha))
        .Marked(canvas::Role::Panel);
}

Node Backdrop(Node parent, Color top, Color bottom) {
    const Node backdrop = Blocker(parent).Named("Backdrop").Tint(kWhite).Marked(canvas::Role::Panel);
    // One see-through end is enough to need blending with what lies behind.
    backdrop.Get<Image>().opaque = top.a >= 1 && bottom.a >= 1;
    auto& gradient = backdrop.Add<Gradient>();
    gradient.from = top;
    gradient.to = bottom;
    Bubbles(backdrop);
    return backdrop;
}

Node Sunburst(Node parent, float size, Color color) {
    const Node rays = Picture(parent, "shapes/sunburst").Named("Sunburst").Size(size).Tint(color);
    rays.Add<SlowTurn>();
    return rays;
}

Node Glow(Node parent, float size, Color color) {
    return Picture(parent, "shapes/glow").Named("Glow").Size(size).Tint(color);
}

Node Panel(Node parent, float width, float height, const Words& title) {
    const Node panel =
        CatchingTaps(Sliced(parent, "shapes/panel", palette::kPaper)).Named("Panel").Size(width, height);
    // The ribbon is 160 high and starts 76 above the panel, so it covers the top 84. Its width
    // leaves 200 of the panel free, up to 800: a panel of 900 gets 700, one of 1200 gets 800. It
    // is unarranged so that the column of a `FittedPanel` does not count it as a row.
    if (!title.text.empty()) Ribbon(panel, title).Width(std::min(width - 200, 800.f)).Top(-76).Unarranged();
    return BouncingOpen(panel);
}

Node FittedPanel(Node parent, float width, const Words& title, float spacing) {
    constexpr float kUnderTitle = 120, kFoot = 70;
    // The height is 0 because the column below fits it to the content.
    const Node panel = Panel(parent, width, 0, title);
    auto& stack = panel.Add<StackLayout>();
    stack.axis = StackLayout::Axis::Vertical;
    stack.spacing = spacing;
    stack.fitsContent = true;
    // The top padding of 120 clears the 84 that the ribbon covers and leaves 36 before the first
    // row.
    stack.padding = {0, kFoot, 0, title.text.empty() ? kFoot : kUnderTitle};
    return panel;
}

Node Ribbon(Node parent, const Words& title, Color color) {
    const Node ribbon =
        Sliced(parent, "shapes/ribbon", color).Named("Ribbon").Size(760, 160).Marked(canvas::Role::Heading);
    // The larger bottom margin lifts the words 18 above the middle of the ribbon. The 116 left in
    // height holds the title's line of 105.
    Title(ribbon, title, 70).Fill(96, 40, 96, 4);
    return ribbon;
}

Node Card(Node parent, Color color) {
    return Sliced(parent, "shapes/panel", color, 0.62f).Named("Card").Size(940, 144);
}

Node Plate(Node parent, Color color, float radius) {
    // The scale turns the wanted radius into a share of the drawn one: 24 gives 0.5.
    return Sliced(parent, "shapes/plate", color, radius / kPlateRadius).Named("Plate").Size(260);
}

Node Highlight(Node parent, Color color) {
    // The negative margin draws the frame 8 outside its parent, and a layout on that parent passes
    // it by.
    return Sliced(parent, "shapes/frame", color, 0.9f).Named("Highlight").Fill(-8).Unarranged();
}

Node Pill(Node parent, Color color) {
    // Borders too large for any pill shrink to meet in its middle.
    return Sliced(parent, "shapes/pill", color, 10).Named("Pill").Size(300, 80);
}

Node Circle(Node parent, float diameter, Color color) {
    return Picture(parent, "shapes/circle").Named("Circle").Size(diameter).Tint(color);
}

Node Picture(Node parent, std::string_view sprite) {
    const Node picture = parent.Child("Picture").Size(200);
    Image& image = picture.Add<Image>();
    if (!sprite.empty()) image.sprite = Sprite::Named(sprite);
    // Keeps the sprite's proportions when the rectangle has others; `Sliced` turns this off.
    image.preserveAspect = true;
    return picture;
}

Node Icon(Node parent, std::string_view icon, float size) {
    return Picture(parent, icon.empty() ? "" : fmt::format("icons/{}", icon)).Named("Icon").Size(size);
}

Node Sliced(Node parent, std::string_view sprite, Color color, float borderScale) {
    const Node sliced = Picture(parent, sprite).Tint(color);
    Image& image = sliced.Get<Image>();
    image.type = Image::Type::Sliced;
    image.sliceScale = borderScale;
    // A sliced image has to cover its whole rectangle, whatever the proportions of its sprite,
    // while its borders keep their scale.
    image.preserveAspect = false;
    return sliced;
}

} // namespace quarn
