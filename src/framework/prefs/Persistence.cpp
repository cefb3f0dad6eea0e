/*
 * Reads 64-bit values back from text and builds the prefixed keys: prefix "Shop" and key "coins"
 * give "Zorvik_Shop_coins".
 */
#include "framework/prefs/Persistence.h"

#include "framework/helpers/Strings.h"

namespace quarn {

std::int64_t AbstractPersistenceController::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return Strings::ParseInteger<std::int64_t>(GetString(key, "")).value_or(defaultValue);
}

std::string AbstractPersistenceController::FullKey(std::string_view key) const {
    return fmt::format("Zorvik_{}_{}", KeyPrefix(), key);
}

} // namespace quarn
