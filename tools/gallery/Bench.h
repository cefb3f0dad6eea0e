#pragma once

#include "gallery/Pages.h"

// What the pages that show the kit are set out with.
namespace quarn::gallery {

/// A backdrop with a column on it.
inline Node Bench(Sheet sheet) {
    Backdrop(sheet.canvas);
    return Column(sheet.canvas, 22);
}

/// A dark patch with a heading. Returns the room under the heading.
inline Node Exhibit(Node bench, const Words& heading, float height = 190) {
    const Node plate = Plate(bench, palette::kInk.WithAlpha(0.5f)).Size(1000, height + 80);
    Label(plate, heading, 36).Tint(palette::kHollow).Top(10);
    return plate.Child("Room").Fill(20, 14, 20, 66);
}

/// A small button that says its own name.
inline Node Lever(Node parent, const std::string& name, std::function<void()> action,
                  Color color = palette::kSky) {
    const Node button = ColorButton(parent, name, color, name).Size(290, 124);
    button.Get<Text>().style.size = 46;
    return button.OnClick({*button, std::move(action)});
}

/// Looks like a button, and has no behaviour yet.
inline Node Blank(Node parent, const std::string& name, Color color) {
    const Node blank = Sliced(parent, "shapes/button", color).Named(name).Size(290, 140);
    blank.Get<Image>().raycastTarget = true;
    OutlinedLabel(blank, name, 46).At(0, 6);
    return blank;
}

} // namespace quarn::gallery
