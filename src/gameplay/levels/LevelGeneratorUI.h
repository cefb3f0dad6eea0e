/*
 * Declares a component that ties text fields and buttons to one LevelGenerator, which owns the
 * values that the fields show.
 */
#pragma once

#include "framework/Prelude.h"

namespace quarn {

class LevelGenerator;

/// The panel from which a designer starts the authoring generators.
class LevelGeneratorUI final : public Component {
public:
    Ref<Text> templateText, groupNameText, levelStartAtText, totalLevelsText, bonusFrequencyText;
    Ref<InputField> groupNameInputField, levelStartAtInputField, totalLevelsInputField,
        bonusFrequencyInputField;
    Ref<Button> useTemplateButton, useLegacyLogicButton, useBossButton, useASMRButton;

    void Init(LevelGenerator& generator);

private:
    // `number` picks the generator's int that the field edits, so one handler serves all three
    // numeric fields.
    void BindNumber(InputField& field, int LevelGenerator::*number);
    void UseTemplate();
    void Refresh();

    Ref<LevelGenerator> generator_;
};

} // namespace quarn
