#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The value is the challenge's number in the store.
enum class SkinChallenge {
    TwoLevelsWitoutFail = 4,
    TenAccelerators,
    BonusLevelWithoutTouch,
    OneBounceOnly,
    FiveBonusLevels,
    ThirtyLevel,
    UpsideDown,
    SixFloors
};

/// The counters of the challenges that came before the achievements. They live in the preferences alone.
namespace SkinAchievementManager {

int GetValue(SkinChallenge challenge);
int GetRequiredValue(SkinChallenge challenge);
void IncreaseValue(SkinChallenge challenge);
void DecreaseValue(SkinChallenge challenge);
void ResetValue(SkinChallenge challenge);
void ResetData();

/// These take any number; one that is no challenge, or that shows no count, gives nothing.
std::string GetDescription(int number);
std::string GetCounterString(int number);
float GetProgressValue(int number);
bool IsChallengeDone(int number);

void SetChallengeStatus(SkinChallenge challenge, bool isDone);
void CheckResults();

} // namespace SkinAchievementManager

} // namespace quarn
