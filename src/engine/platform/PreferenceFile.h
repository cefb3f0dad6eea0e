#pragma once

#include "engine/platform/PreferenceStore.h"

#include <memory>
#include <set>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

struct FileError : std::runtime_error {
    explicit FileError(const std::string& message, Trouble cause = Trouble::Other)
        : std::runtime_error(message), trouble(cause) {}

    /// As far as the error itself tells.
    Trouble trouble;
};

/// The file can be read, but does not hold preferences.
struct DamageError : FileError {
    using FileError::FileError;
};

/// A connection to the database that holds the preferences. Whatever fails raises `FileError`, and so does a
/// path that names anything but a regular file, which might never answer.
class File {
public:
    enum class Access {
        Normal,
        /// Needs no new file beside the database, so it works on a full disk.
        Alone,
        /// Also works in a read-only folder, but cannot see the write-ahead log.
        Frozen,
    };

    explicit File(const std::filesystem::path& path, Access access = Access::Normal);

    Values Read();
    /// Stores these keys in one transaction, deleting those that `values` lacks.
    void Write(const std::set<std::string>& keys, const Values& values);
    void Checkpoint();
    /// Makes closing fold the log into the database. Otherwise both stay as they are, for a later rescue.
    void TidyOnClose();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    /// True while there are rows.
    bool Step(const Statement& statement);
    void Run(const char* sql);
    void Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace engine::prefs
