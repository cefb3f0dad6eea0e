/*
 * Keeps preferences as key and value rows in one SQLite table. The constructor opens the database,
 * Read returns the rows that hold a usable value, and Write puts a set of changed keys into one
 * transaction. Changes land in a write-ahead log, which Checkpoint, or closing after TidyOnClose,
 * moves into the database. Check sorts failures into DamageError, for contents that cannot be
 * used, and FileError, for trouble around the file.
 */
#include "engine/platform/PreferenceFile.h"

#include "engine/core/Math.h"

#include <cerrno>
#include <fmt/core.h>
#include <sqlite3.h>

namespace engine::prefs {
namespace {

/// How long to wait for another program that has the file open.
constexpr int kBusyMilliseconds = 20;
/// Checkpoints are asked for outside play; this only bounds the log should none come.
constexpr int kMaxLogPages = 8000;

// Each byte is escaped, so a `?`, `#` or `%` in the path is not read as URI syntax: "a?b" becomes
// "%61%3F%62". The immutable flag makes SQLite skip locks and change checks.
std::string Uri(const std::filesystem::path& path, File::Access access) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
    return access == File::Access::Frozen ? uri + "?immutable=1" : uri;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count is asked for after the text, so that it fits the UTF-8 form. Using it keeps
    // zero bytes within the text.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, column))) : std::string();
}

std::optional<Value> ValueAt(sqlite3_stmt* row, int column) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    switch (sqlite3_column_type(row, column)) {
    // Stored integers may have 64 bits. A double keeps their magnitude, where reading an int would
    // cut off the upper bits.
    case SQLITE_INTEGER: return Saturate(sqlite3_column_double(row, column));
    // Clamped before the cast, since converting a double beyond float's range is undefined.
    case SQLITE_FLOAT: return float(std::clamp(sqlite3_column_double(row, column), -kLargest, kLargest));
    case SQLITE_TEXT: return TextAt(row, column);
    // Nulls and blobs have no counterpart, and Read leaves their rows out.
    default: return std::nullopt;
    }
}

/// The database and the files that the library keeps beside it. A pipe among them would block the first read.
void RefuseWhatIsNoFile(const std::filesystem::path& path, File::Access access) {
    const auto suffixes = access == File::Access::Frozen
                              ? std::vector<std::string>{""}
                              : std::vector<std::string>{"", "-wal", "-shm", "-journal"};
    for (const std::string& suffix : suffixes) {
        const std::filesystem::path each = path.string() + suffix;
        std::error_code unknown;
        const auto status = std::filesystem::status(each, unknown);
        // A missing file passes, so that opening can create it.
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            throw FileError(fmt::format("{} is not a regular file", each.filename().string()),
                            Trouble::NotAFile);
    }
}

// The system's own error is looked at first, as it can name a cause where SQLite reports only a
// general failure.
Trouble TroubleOf(int result, int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return Trouble::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return Trouble::ReadOnly;
    case EISDIR: return Trouble::NotAFile;
    default: break;
    }
    // Extended codes keep the primary code in their low byte: 1032 & 0xff is 8, SQLITE_READONLY.
    switch (result & 0xff) {
    case SQLITE_FULL: return Trouble::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM: return Trouble::ReadOnly;
    default: return Trouble::Other;
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLite keeps the pointer and makes no copy, so the string must stay unchanged until the
    // statement has run.
    return sqlite3_bind_text(statement, index, value.data(), int(value.size()), SQLITE_STATIC);
}

} // namespace

File::File(const std::filesystem::path& path, Access access) : database_(nullptr, sqlite3_close) {
    RefuseWhatIsNoFile(path, access);
    const int mode =
        access == Access::Frozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(Uri(path, access).c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a handle even when opening fails. Owning it before the check gets
    // it closed, and lets Check read its message.
    database_.reset(opened);
    Check(result);
    // Closing then leaves the log where it is, unless TidyOnClose is called.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    sqlite3_wal_autocheckpoint(opened, kMaxLogPages);
    if (access == Access::Alone) Run("PRAGMA locking_mode = EXCLUSIVE");
}

Values File::Read() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    if (Step(verdict) && TextAt(verdict.get(), 0) != "ok") throw DamageError("its pages are out of order");

    Values values;
    // A database without the table is merely new and gives no values.
    if (!Step(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'"))) return values;
    for (const Statement rows = Prepare("SELECT key, value FROM prefs"); Step(rows);)
        if (auto value = ValueAt(rows.get(), 1)) values.emplace(TextAt(rows.get(), 0), std::move(*value));
    return values;
}

// A key that `values` lacks is deleted. With keys a and b, and values for a and c, a is stored, b
// erased and c left alone.
void File::Write(const std::set<std::string>& keys, const Values& values) {
    Run("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // Prepared only now, because preparing fails while the table does not exist.
    const Statement store = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        const Statement& statement = found == values.end() ? erase : store;
        Check(Bind(statement.get(), 1, key));
        if (found != values.end())
            Check(std::visit([&](const auto& value) { return Bind(store.get(), 2, value); }, found->second));
        Step(statement);
        // A statement must be reset before it can be bound again for the next key.
        sqlite3_reset(statement.get());
    }
    Run("COMMIT");
}

void File::Checkpoint() {
    // One that fails loses nothing: the log keeps the changes.
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void File::TidyOnClose() {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

File::Statement File::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves the statement null, so throwing here leaks nothing.
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

// True while there is a row to read, false once the statement is done; other results throw.
bool File::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void File::Run(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void File::Check(int result) {
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_ERROR: // our statements are sound, so the table has another shape
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw DamageError(sqlite3_errmsg(database_.get()));
    default:
        // The handle is null if SQLite had no memory for it. sqlite3_errmsg copes with that, and
        // the system error then counts as 0.
        throw FileError(sqlite3_errmsg(database_.get()),
                        TroubleOf(result, database_ ? sqlite3_system_errno(database_.get()) : 0));
    }
}

} // namespace engine::prefs
