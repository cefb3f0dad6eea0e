#pragma once

#include "meta/exotic/ExoticSchedule.h"
#include "meta/map/SagaMapLevelObject.h"

namespace quarn {

/// The small platform beside a level, from which its bonus or boss level is played.
class SagaMapLevelObjectDumb final : public SagaMapLevelObject {
public:
    void DumbVisualSetup(Ref<SagaMapView> view, bool unlocked, bool bonusLevel, bool bossLevel,
                         int levelNumber);
    void UpdateVisualStatus(bool unlocked, bool fromGameplay);
    /// The 0-based rank of its level among those of the kind.
    int CalculateLevelIDFromLevelNumber() const;

    void OnPointerUp(const PointerEvent&) override;
    /// Makes it what Play launches.
    void Select();
    /// Whether Play launches it.
    bool IsChosen() const;

private:
    ExoticSchedule schedule_;
};

} // namespace quarn
