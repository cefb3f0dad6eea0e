#pragma once

#include "framework/prefs/PreferencesKeys.h"

/// Keys, folder names, counts and timings that several features agree on.
namespace quarn::Constants {

namespace ABTests {

namespace Animations {
inline constexpr float c_CHEST_OPEN_DURATION = 0.8325f;
inline constexpr float c_CHEST_REWARD_DURATION = 2;
} // namespace Animations

namespace Skin {
inline constexpr PrefKey c_SKIN_SELECTED_ID{"SkinSelected"};
/// A skin's own keys are this, its id and one of the three endings below.
inline constexpr PrefKey c_SKIN_DATA_ID{"Skin"};
inline constexpr std::string_view c_SKIN_UNLOCKED_ID = "Unlocked";
inline constexpr std::string_view c_SKIN_SELECTED_UNLOCKED_ID = "SelectedUnlocked";
inline constexpr std::string_view c_SKIN_RVCOUNT_ID = "RVCount";
inline constexpr PrefKey c_NEW_SKIN_FIRST_SELECTION{"Zorvik_NewSkinFirstSelection"};
inline constexpr PrefKey c_CURRENT_SKIN_ID{"currentSkin2.4"};
inline constexpr PrefKey c_PREVIOUS_CURRENT_SKIN_ID{"currentSkin"};
inline constexpr std::string_view c_SKINS_FOLDER = "Skins";
inline constexpr std::string_view c_NEW_SKINS_FOLDER = "NewSkins";
inline constexpr std::string_view c_MESH_SKINS_FOLDER = "MeshSkins";
} // namespace Skin

namespace Splash {
inline constexpr const char* c_POOL_ID = "Splash";
inline constexpr int c_POOL_COUNT = 20;
} // namespace Splash

namespace BuyButton {
inline constexpr PrefKey c_SKIN_PRICE_FACTOR{"Zorvik_SkinPriceFactor"};
inline constexpr int c_LOTTERY_MIN_COUNT = 21;
inline constexpr int c_LOTTERY_MAX_COUNT = 27;
} // namespace BuyButton

namespace TrophyRoad {
inline constexpr int c_LAST_POINT = 4;
inline constexpr int c_POINT_COUNT = 5;
} // namespace TrophyRoad

namespace RVTimer {
inline constexpr PrefKey c_CLICKED_RV_TIMER{"Zorvik_ClickedRVTimer"};
} // namespace RVTimer

namespace Score {
inline constexpr PrefKey c_BEST_SCORE_ID = Keys::QUARN_BEST_SCORE;
} // namespace Score

} // namespace ABTests

namespace Vibration {
inline constexpr PrefKey c_VIBRATION_ID{"VibrationOn"};
} // namespace Vibration

} // namespace quarn::Constants
