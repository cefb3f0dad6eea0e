#pragma once

#include "framework/Prelude.h"

/// The live events that are running, by names in which case does not matter.
namespace quarn::EventManager {

void AddEvent(std::string_view eventName);
void RemoveEvent(std::string_view eventName);
bool HasEvent(std::string_view eventName);

int BonusPoints();
void SetBonusPoints(int points);
int HeldBonusPoints();
void SetHeldBonusPoints(int points);

} // namespace quarn::EventManager
