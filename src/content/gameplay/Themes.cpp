/*
 * Turns entries of "themes.json" into shared colour themes that can't be changed afterwards. The
 * file and each finished list are kept as shared resources, while LevelTheme builds a new theme on
 * each call.
 */
#include "content/gameplay/Themes.h"

#include "content/gameplay/Paints.h"

namespace quarn {
namespace {

Data List(std::string_view list) {
    return resources::Shared("Themes", [] { return Data::Load("themes.json"); })[list];
}

ColorThemePtr ReadTheme(const Data& data) {
    ColorTheme theme{.bgColor = ReadTones(data["sky"]),
                     .baseColor = ReadTones(data["pole"]),
                     .mcColor = ReadTones(data["ball"]),
                     .platformColor = ReadTones(data["platform"]),
                     .dangerColor = ReadTones(data["danger"]),
                     .usePillarMat = data.Has("bands"),
                     .useGradient = data.Has("gradient")};
    if (theme.usePillarMat) {
        theme.pillarMat = Material::Create("BandedPole");
        // SetColor hands the material back, so the band colour and the base tones end up on the
        // same one.
        theme.baseColor.ApplyTo(theme.pillarMat->SetColor("_BandColor", data["bands"].As<Color>()));
    }
    if (theme.useGradient) {
        // A tower is long and only a little of it is in view, so the colours come round several times.
        const auto colors = data["gradient"].AsList<Color>();
        const int stops = int(colors.size()) * data.Get("rounds", 1);
        // Three colours in two rounds give six stops at 0, 0.2 and so on up to 1, with the colours
        // repeating in order. A single stop lands at 0, because the divisor is kept at 1 or more.
        for (int i = 0; i < stops; ++i)
            theme.gradient.stops.push_back(
                {float(i) / float(std::max(stops - 1, 1)), colors[i % colors.size()]});
    }
    return std::make_shared<const ColorTheme>(std::move(theme));
}

} // namespace

std::vector<ColorThemePtr> Themes(std::string_view list) {
    // The list's name is part of the key, so that one list is not returned for another.
    return resources::Shared(fmt::format("Themes/{}", list), [list] {
        std::vector<ColorThemePtr> themes;
        for (const auto& [name, theme] : List(list).Members()) themes.push_back(ReadTheme(theme));
        return themes;
    });
}

ColorThemePtr LevelTheme(const Data& name) {
    return ReadTheme(List("themed")[name.As<std::string>()]);
}

} // namespace quarn
