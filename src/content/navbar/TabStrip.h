#pragma once

#include "content/style/Labels.h"

namespace quarn {

/// What a tab of a strip shows.
struct StripTab {
    std::string name, icon;
    Words words;
};

/// A strip along the bottom of its parent, with a tab for each page of a `Pager`.
Node TabStrip(Node parent, Ref<PagedScrollView> pages, const std::vector<StripTab>& tabs);

} // namespace quarn
