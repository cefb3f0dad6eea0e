/*
 * Builds a strip of tabs along the bottom of a parent and ties them to a paged view. Each tab
 * takes a flexible share of one row, and the handler on the strip holds the pages, the highlight
 * plate and the buttons.
 */
#include "content/navbar/TabStrip.h"

#include "content/style/Style.h"
#include "ui/screens/navbar/NavigationButtons.h"

namespace quarn {
namespace {

constexpr float kHeight = 170;

Ref<NavigationButton> Tab(Node row, const StripTab& shown) {
    const Node node = row.Child(shown.name).Size(100, kHeight).Flexible();
    auto& tab = node.Add<NavigationButton>();
    tab.Layout = node;
    tab.Button = node.OnClick({tab, &NavigationButton::OnClick});
    const Node dock = node.Child("Dock");
    tab.MovingDock = dock;
    // The circle and the icon hang from the dock, so they move with it, while the label hangs from
    // the tab and stays put.
    tab.EnableDock = Circle(dock, 160, palette::kVideo);
    tab.Icon = Icon(dock, shown.icon, 104);
    tab.Text = OutlinedLabel(node, shown.words, 42).Bottom(10);
    return tab;
}

} // namespace

Node TabStrip(Node parent, Ref<PagedScrollView> pages, const std::vector<StripTab>& tabs) {
    const Node strip =
        Plate(parent, palette::kInk).Named("TabStrip").Height(kHeight).FillWidth(24).Bottom(24);
    auto& handler = strip.Add<NavigationButtonsHandler>();
    handler.PageRect = pages;
    handler.SelectedLight = Plate(strip, palette::kDusk).Named("Light").Size(280, kHeight);
    const Node row = Row(strip, 0);
    // The order of `tabs` decides each button's index in the handler.
    for (const StripTab& tab : tabs) handler.Buttons.push_back(Tab(row, tab));
    return strip;
}

} // namespace quarn
