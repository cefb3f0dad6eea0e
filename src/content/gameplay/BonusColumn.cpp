/*
 * Gives a template that builds the whole column when it is instantiated: a BonusEndController, a
 * finish disc on top, then one multiplier platform per row of kSteps, from the top down. The
 * controller's two lists differ by one, as the top has no colour: Platforms[i + 1] goes with
 * Colors[i].
 */
#include "content/gameplay/BonusColumn.h"

#include "content/gameplay/Rings.h"
#include "content/style/Style.h"
#include "gameplay/bonus/BonusEndController.h"

namespace quarn {
namespace {

// The pattern has one character per cell round the ring, "=" for floor and "." for gap; the first
// row leaves 14 of 24 cells open.
struct Step {
    std::string_view pattern;
    std::uint32_t color;
};

/// The gaps narrow on the way down, and the last platform has none. There are no more of them than can
/// appear, a quarter of a second apart, ahead of a ball in free fall.
constexpr Step kSteps[] = {
    {"=====..............=====", 0x3DD6F5}, {"======............======", 0x35E0A1},
    {"======............======", 0x8FE03C}, {"=======..........=======", 0xFFD23D},
    {"=======..........=======", 0xFF9A38}, {"========........========", 0xFF6F91},
    {"========........========", 0xE06BF0}, {"=========......=========", 0x9B7BFF},
    {"========================", 0xFFC21F},
};

MaterialPtr StepMaterial(Color color) {
    const MaterialPtr material = Material::Create("BonusStep");
    material->SetColor("_ColorMain", color).SetColor("_Color", color);
    return material;
}

BonusEndPlatformView& Platform(Node column, std::string name, bool destructible) {
    const Node root = column.Child(std::move(name));
    auto& view = root.Add<BonusEndPlatformView>();
    rings::Hub(root, PlatformType::Special, destructible);
    return view;
}

BonusEndPlatformView& Multiplier(Node column, std::string_view pattern, const MaterialPtr& material) {
    BonusEndPlatformView& view = Platform(column, "Multiplier", true);
    rings::Pieces(view.object, pattern, {material, "BonusEnd"});
    // Spans all the cells, the gap included, so it also meets a ball that drops through without
    // touching the floor.
    view.object.Add<Collider>(rings::PieceShape(rings::kCells), true);

    auto& label = Node(view.object).Child("Value").At(0, -1, -15.5f).Turned({40, 0, 0}).Add<WorldText>();
    label.style = {.size = 4, .outline = 0.32f, .outlineColor = palette::kInk, .drop = 0.3f};
    view.ValueText = label;
    return view;
}

} // namespace

Template BonusColumn() {
    return {"BonusEnd", [](Node root) {
                auto& column = root.Add<BonusEndController>();
                column.FinishMaterial = Material::Create("Dissolve");
                // Must be the first entry, ahead of the multipliers. It is the one platform made
                // as not destructible.
                rings::FinishDisc(column.Platforms.emplace_back(Platform(root, "Top", false))->object,
                                  "BonusEnd");
                for (const auto& [pattern, color] : kSteps) {
                    // Stored first, because the next line takes it back from the list: platform
                    // and controller share one material.
                    column.Colors.push_back(StepMaterial(Color::Hex(color)));
                    column.Platforms.push_back(Multiplier(root, pattern, column.Colors.back()));
                }
            }};
}

} // namespace quarn
