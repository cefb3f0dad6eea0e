/*
 * Connects the panel's fields and buttons to a LevelGenerator. The generator holds the values: an
 * edit is written straight to it, and Refresh copies its state back into the widgets. Init has to
 * come first, because the handlers work through `generator_`.
 */
#include "gameplay/levels/LevelGeneratorUI.h"

#include "framework/helpers/Strings.h"
#include "gameplay/levels/LevelGenerator.h"

namespace quarn {

void LevelGeneratorUI::Init(LevelGenerator& generator) {
    generator_ = generator;
    // HasTemplates also logs its error, so an empty list is reported as soon as the panel opens.
    useTemplateButton->interactable = generator.HasTemplates();
    Refresh();

    groupNameInputField->onEndEdit.Add(this,
                                       [this](const std::string& text) { generator_->groupName = text; });
    BindNumber(*levelStartAtInputField, &LevelGenerator::fileNameStartAt);
    BindNumber(*totalLevelsInputField, &LevelGenerator::numberOfLevels);
    BindNumber(*bonusFrequencyInputField, &LevelGenerator::bonusLevelEvery);

    useTemplateButton->onClick.Add(this, &LevelGeneratorUI::UseTemplate);
    for (const auto& [button, generate] :
         {std::pair{useLegacyLogicButton, &LevelGenerator::GenerateLegacyLevels},
          {useBossButton, &LevelGenerator::GenerateBossLevels},
          {useASMRButton, &LevelGenerator::GenerateASMRLevels}})
        button->onClick.Add(this, [this, generate] {
            std::invoke(generate, *generator_);
            // A run moves `fileNameStartAt` on, and the field would otherwise keep the old number.
            Refresh();
        });
}

void LevelGeneratorUI::BindNumber(InputField& field, int LevelGenerator::*number) {
    field.onEndEdit.Add(this, [this, number](const std::string& text) {
        // Text that does not parse leaves the number alone, and the Refresh below puts the old
        // value back in the field.
        if (const auto value = Strings::ParseInteger(text)) (*generator_).*number = *value;
        Refresh();
    });
}

void LevelGeneratorUI::UseTemplate() {
    LevelGenerator& generator = *generator_;
    if (generator.groupName.empty() || generator.fileNameStartAt < 0 || generator.numberOfLevels <= 0 ||
        generator.bonusLevelEvery < 0)
        return log::Error("Incorrect Inputs");
    generator.GenerateLevelsFromTemplate();
    Refresh();
}

void LevelGeneratorUI::Refresh() {
    const LevelGenerator& generator = *generator_;
    if (!generator.templatesComposition.empty())
        templateText->text = "Template: " + generator.templatesComposition.at(generator.templateIndex).name;
    groupNameInputField->SetText(generator.groupName, false);
    levelStartAtInputField->SetText(std::to_string(generator.fileNameStartAt), false);
    totalLevelsInputField->SetText(std::to_string(generator.numberOfLevels), false);
    bonusFrequencyInputField->SetText(std::to_string(generator.bonusLevelEvery), false);
}

} // namespace quarn
