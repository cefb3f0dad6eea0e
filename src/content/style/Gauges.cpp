/*
 * Builds bars, dials, sliders and text fields from the pieces of Surfaces and Labels. One helper
 * turns an image into the moving part and names it "Fill"; the meter and the slider look that
 * child up by name and hand it to a `Slider`, so the name must stay the same in both places.
 */
#include "content/style/Gauges.h"

#include "content/style/Surfaces.h"

namespace quarn {
namespace {

// The filled type set here replaces the sliced one that a bar's image has from `Pill`.
void MakeFill(Node node, Image::Fill direction, float amount) {
    Image& image = node.Named("Fill").Get<Image>();
    image.type = Image::Type::Filled;
    image.fill = direction;
    image.fillAmount = amount;
}

} // namespace

Node Bar(Node parent, float amount, Color color, Color track) {
    const Node bar = Pill(parent, track).Named("Bar").Size(600, 52);
    // With 5 off each side, a bar of 600 by 52 has a fill of 590 by 42.
    const Node fill = Pill(bar, color).Fill(5);
    fill.Get<Image>().sprite = Sprite::Named("shapes/bar");
    MakeFill(fill, Image::Fill::FromLeft, amount);
    return bar;
}

Node Dial(Node parent, float diameter, float amount, Color color, Color track) {
    const Node dial = Picture(parent, "shapes/ring").Named("Dial").Size(diameter).Tint(track);
    MakeFill(Picture(dial, "shapes/ring").Fill().Tint(color), Image::Fill::Clockwise, amount);
    return dial;
}

Node Meter(Node parent, Color color, Color track) {
    const Node meter = Bar(parent, 0, color, track).Named("Meter");
    Slider& slider = meter.Add<Slider>();
    slider.interactable = false;
    slider.fill = meter.Find("Fill");
    return meter;
}

// The clear blocker takes the taps over the full 640 by 120, while the bar inside is just 44 high.
Node SliderBar(Node parent, std::string name, float value) {
    const Node control = Blocker(parent).Named(std::move(name)).Size(640, 120);
    Slider& slider = control.Add<Slider>();
    slider.fill = Bar(control, 0, palette::kVideo).Height(44).FillWidth(36).Find("Fill");
    // The rail is inset by 46, half the knob's 92, so a knob centred on either end of it still
    // lies within the control.
    slider.handle = Picture(control.Child("Rail").Fill(46), "shapes/button_round")
                        .Named("Knob")
                        .Size(92)
                        .Tint(palette::kCoin);
    Picture(*slider.handle, "shapes/gloss_round").Fill();
    slider.SetValue(value, false);
    return control;
}

Node TextField(Node parent, std::string name, const Words& placeholder) {
    const Node box = Plate(parent, kWhite).Named(std::move(name)).Size(640, 120);
    box.Get<Image>().raycastTarget = true;
    Highlight(box, palette::kHollow).Fill(-4);
    // A label starts with margins of 24, so `Left(36)` moves the left margin and keeps 24 on the
    // right.
    const Node label = Label(box, "").Left(36), hint = Label(box, placeholder).Named("Placeholder").Left(36);
    InputField& field = box.Add<InputField>();
    field.label = label;
    field.placeholder = hint.Tint(palette::kMuted);
    return box;
}

} // namespace quarn
