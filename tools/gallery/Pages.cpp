/*
 * Gathers the pages of the family functions into one list and registers a scene for each, under
 * the page's name. The scene's builder sets up the camera, hands the page its canvas area and
 * world, and adds a footer whose buttons load the neighbouring scenes by name.
 */
#include "gallery/Pages.h"

#include "content/Content.h"

namespace quarn::gallery {
namespace {

constexpr float kFooterHeight = 180;

void Viewpoint(Node scene) {
    Camera& camera =
        scene.Child("Camera").Tagged("MainCamera").At(0, 9, -24).Turned({20, 0, 0}).Add<Camera>();
    camera.fieldOfView = 50;
    camera.narrowestAspect = 9.f / 16;
    camera.skyTop = palette::kNight;
    camera.skyBottom = palette::kDusk;
}

Action Open(Node owner, const std::string& page) {
    return {*owner, [page] { scenes::Load(page); }};
}

void Footer(Node scene, const std::string& heading, const std::string& previous, const std::string& next) {
    const Node layer = CanvasLayer(scene, "Footer", 100);
    const Node footer = Picture(layer).Tint(palette::kInk).Height(kFooterHeight).FillWidth().Bottom(0);
    OutlinedLabel(footer, heading, 52).FillWidth(190);
    IconButton(footer, "PreviousPage", "chevron_left").Left(36).OnClick(Open(footer, previous));
    IconButton(footer, "NextPage", "chevron_right").Right(36).OnClick(Open(footer, next));
}

} // namespace

std::vector<Page> AllPages() {
    std::vector<Page> pages;
    // This order is the order of paging, and its first page is the one that main opens.
    for (const auto family : {WidgetPages, KitControlPages, KitMotionPages, GiftPages, RivalPages,
                              CarouselPages, TextPages, WorldPages})
        std::ranges::move(family(), std::back_inserter(pages));
    return pages;
}

void RegisterPages() {
    RegisterContent(); // for the translations
    const std::vector<Page> pages = AllPages();
    const std::size_t count = pages.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string heading = fmt::format("{}  {}/{}", pages[i].name, i + 1, count);
        // Adding count before taking 1 away keeps the unsigned index from wrapping below zero:
        // with 10 pages, page 0 goes back to 9, and page 9 goes on to 0.
        const std::string previous = pages[(i + count - 1) % count].name, next = pages[(i + 1) % count].name;
        // Captures copies, since the list is gone when a scene is built later.
        scenes::Register(pages[i].name, [=, build = pages[i].build](Object& scene) {
            Viewpoint(scene);
            build({FullScreen(CanvasLayer(scene, "Canvas"), "Page").Bottom(kFooterHeight),
                   scene.AddChild("World")});
            Footer(scene, heading, previous, next);
        });
    }
}

} // namespace quarn::gallery
