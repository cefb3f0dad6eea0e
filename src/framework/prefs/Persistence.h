/*
 * Wraps the preferences in typed reads and writes, either under the caller's exact key or, through
 * a derived class, under a prefixed one. In the class each keyed access goes through FullKey, so
 * the same key under two prefixes names two separate values.
 */
#pragma once

#include "framework/Prelude.h"

namespace quarn {

namespace UtilsPreferences {

inline void SetInteger(std::string_view id, int value) {
    prefs::SetInt(id, value);
}
inline int GetInteger(std::string_view id) {
    return prefs::GetInt(id);
}
// Only a stored 1 is true; a 2 reads as false.
inline bool GetBool(std::string_view id) {
    return prefs::GetInt(id) == 1;
}

} // namespace UtilsPreferences

/// A typed corner of the preferences, whose keys all start with "Zorvik_<KeyPrefix>_".
class AbstractPersistenceController {
public:
    virtual ~AbstractPersistenceController() = default;

    // The default travels as 1 or 0 and comes back unchanged for an absent key, while a stored
    // number other than 1 reads as false.
    bool GetBool(std::string_view key, bool defaultValue) const { return GetInt(key, defaultValue) == 1; }
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    int GetInt(std::string_view key, int defaultValue) const {
        return prefs::GetInt(FullKey(key), defaultValue);
    }
    void SetInt(std::string_view key, int value) { prefs::SetInt(FullKey(key), value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const {
        return prefs::GetString(FullKey(key), defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) { prefs::SetString(FullKey(key), value); }
    /// Stored as decimal text; text that is no such number reads as the default.
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    void SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }

    bool HasKey(std::string_view key) const { return prefs::Has(FullKey(key)); }
    void DeleteKey(std::string_view key) { prefs::Delete(FullKey(key)); }
    void Save() { prefs::Save(); }

protected:
    // Must stay the same from one run to the next, since values saved under another prefix are no
    // longer found.
    virtual std::string KeyPrefix() const = 0;

private:
    std::string FullKey(std::string_view key) const;
};

} // namespace quarn
