/*
 * Builds the form through which designers drive `LevelGeneratorUI`, and the recipes that levels
 * are generated from. The form is wrapped in a template, so `Build` runs only when that is
 * instantiated. It fills in every label, input field and button reference of the UI component that
 * it has a control for.
 */
#include "content/gameplay/LevelMakerPanel.h"

#include "content/gameplay/Rings.h"
#include "content/style/Style.h"
#include "gameplay/levels/LevelGeneratorUI.h"

namespace quarn {
namespace {

constexpr int kPanelOrder = 300;

void Build(Node root) {
    auto& ui = root.Add<LevelGeneratorUI>();
    const Node canvas = CanvasLayer(root, "Canvas", kPanelOrder);
    Dimmer(canvas);
    const Node panel = Panel(canvas, 940, 1240, "Level maker");
    ui.templateText = Label(panel, "No template").Top(130);

    // Each call of `field` takes the current `top` and moves it on by 140, so the order of the
    // calls is the order on screen. The rows start at 240, 380, 520 and 660; the last ends at 780,
    // and the buttons begin at 1240 - 70 - 330 = 840.
    float top = 240;
    const auto field = [&](const char* name, const char* words, Ref<Text>& label) {
        const Node row = panel.Child("Row").Size(820, 120).Top(std::exchange(top, top + 140));
        // The caption goes out through the reference parameter, while the input field is the
        // return value.
        label = Label(row, words, 46).Width(400).Left(0);
        return TextField(row, name).Width(400).Right(0);
    };
    ui.groupNameInputField = field("GroupName", "Group name", ui.groupNameText);
    ui.levelStartAtInputField = field("LevelStart", "First number", ui.levelStartAtText);
    ui.totalLevelsInputField = field("LevelCount", "Levels", ui.totalLevelsText);
    ui.bonusFrequencyInputField = field("BonusFrequency", "Bonus every", ui.bonusFrequencyText);

    const Node buttons = Grid(panel, 2, {400, 150}).Size(840, 330).Bottom(70);
    ui.useTemplateButton = PrimaryButton(buttons, "UseTemplate", "Template");
    ui.useLegacyLogicButton = SecondaryButton(buttons, "UseLegacy", "Legacy");
    ui.useBossButton = SecondaryButton(buttons, "UseBoss", "Boss");
    ui.useASMRButton = SecondaryButton(buttons, "UseASMR", "Bonus");
}

LevelTemplateAsset Recipe(std::string name, std::array<int, 4> chances, int length) {
    LevelTemplateAsset recipe;
    recipe.name = std::move(name);
    // A chance belongs to a pool by position alone: {3, 2, 0, 0} gives the first pool 3 and the
    // second 2. A zero still adds a rule. There must be at least four pools, and any after the
    // fourth get no rule.
    for (int pool = 0; const int chance : chances) recipe.rules.push_back({rings::Pools()[pool++], chance});
    recipe.minLevelLength = length;
    // A length of 15 thus gives levels of 15 to 21.
    recipe.maxLevelLength = length + 6;
    recipe.boostChances = recipe.rewardChances = 8;
    recipe.maxBoostsPerLevel = recipe.maxRewardPerLevel = 1;
    recipe.minPlatformsBetweenBoosts = recipe.minPlatformsBetweenRewards = recipe.rewardAfter = 6;
    recipe.rewardMinLength = 5;
    recipe.rewardMaxLength = 9;
    return recipe;
}

} // namespace

Template LevelMakerPanel() {
    return {"LevelMaker", Build};
}

std::vector<LevelTemplateAsset> LevelRecipes() {
    return {Recipe("Gentle", {3, 2, 0, 0}, 15), Recipe("Steady", {1, 3, 2, 0}, 20),
            Recipe("Harsh", {0, 1, 3, 2}, 26)};
}

} // namespace quarn
