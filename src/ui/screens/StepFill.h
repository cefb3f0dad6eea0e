#pragma once

#include "framework/Prelude.h"

namespace quarn {

struct StepFillData {
    int m_StepIndex = 0;
    float m_StepPercentage = 0;
};

/// Divides an emptying bar into equal steps.
class StepFill final : public Component {
public:
    int m_StepsCount = 0;
    /// How many steps have been reached; its user moves it on.
    int CurrentStepIndex = 0;

    /// Whether a bar this full has fallen to the next step.
    bool HasReachedStep(float fill) const {
        return CurrentStepIndex >= 0 && CurrentStepIndex < std::ssize(m_StepFillDatas) - 1 &&
               fill <= m_StepFillDatas[CurrentStepIndex + 1].m_StepPercentage;
    }

private:
    void OnFirstFrame() override {
        CurrentStepIndex = 0;
        // One division each, so that the last is exactly 0, which the bar does reach.
        for (int step = 0; step <= m_StepsCount; ++step)
            m_StepFillDatas.push_back(
                {step, step == 0 ? 1 : float(m_StepsCount - step) / float(m_StepsCount)});
    }

    std::vector<StepFillData> m_StepFillDatas;
};

/// Holds the animator of its object back until it is asked for.
class AnimatorEnabling final : public Component {
public:
    void ActivateAnimator(bool active) { object.Get<Animator>()->SetEnabled(active); }

private:
    void OnFirstFrame() override { ActivateAnimator(false); }
};

} // namespace quarn
