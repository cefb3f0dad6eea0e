#pragma once

#include "content/style/Style.h"

namespace quarn::gallery {

/// What a page builds on: the part of the canvas above the buttons, and the world in front of a camera that
/// looks slightly down at its origin.
struct Sheet {
    Node canvas, world;
};

/// One thing to look at. It is also a scene of that name.
struct Page {
    std::string name;
    std::function<void(Sheet)> build;
};

/// The families, one file each.
std::vector<Page> WidgetPages();
std::vector<Page> KitControlPages();
std::vector<Page> KitMotionPages();
std::vector<Page> TextPages();
std::vector<Page> WorldPages();
std::vector<Page> GiftPages();
std::vector<Page> RivalPages();
std::vector<Page> CarouselPages();

std::vector<Page> AllPages();
/// Registers every page as a scene.
void RegisterPages();

} // namespace quarn::gallery
