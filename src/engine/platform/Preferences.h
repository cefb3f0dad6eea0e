#pragma once

#include <string>
#include <string_view>

/// The player's saved state: integers, floats and strings under text keys. A key that is missing, or holds
/// another type, reads as the fallback. The changes of one frame reach the disk together, at its end.
namespace engine::prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Asks for this frame's changes to be saved. They still go together at its end, so that a purchase is never
/// stored without what it bought.
void Save();

} // namespace engine::prefs
