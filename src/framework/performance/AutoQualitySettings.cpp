#include "framework/performance/AutoQualitySettings.h"

#include "framework/config/RemoteConfigsLoader.h"

namespace quarn {

void AutoQualitySettingsManager::SetQuality(int qualityLevel) {
    quality::SetLevel(qualityLevel, true);
}

// A record left at level 0 still sets it, so that an earlier level never outlives a fetch that asks for none.
void AutoQualitySettingsManager::OnFirstFrame() {
    const auto& record = *Remote::WyxAutoQualitySettingsConfig;
    if (record.AutoQualitySettings || record.QualityLevel == 0) SetQuality(record.QualityLevel);
}

} // namespace quarn
