#pragma once

#include "gameplay/theme/ThemeManager.h"

namespace quarn {

/// The themes of one list of "themes.json", in their order.
std::vector<ColorThemePtr> Themes(std::string_view list);
/// The theme with this name among those for levels of the main sequence.
ColorThemePtr LevelTheme(const Data& name);

} // namespace quarn
