#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/platform/PreferenceFile.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 120;

struct Store {
    Values values;
    std::set<std::string> unsaved;

    /// Empty when nothing is to be written.
    fs::path path;
    /// Absent after a failure, until the next try.
    std::optional<File> file;
    /// Set for as long as writing fails.
    std::optional<int> framesToRetry;
    Trouble trouble = Trouble::None;
    std::optional<fs::path> damagedFile;
};

Static<Store> store;

template <class T>
const T* Find(std::string_view key) {
    const auto found = store->values.find(key);
    return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    store->values.insert_or_assign(std::string(key), std::move(value));
    store->unsaved.emplace(key);
}

bool HasLog(const fs::path& path) {
    std::error_code error;
    return fs::file_size(path.string() + "-wal", error) > 0 && !error;
}

/// Reads the file in the first way that the disk allows.
Values Read(const fs::path& path) {
    for (const File::Access access : {File::Access::Normal, File::Access::Alone}) {
        try {
            return File(path, access).Read();
        } catch (const DamageError&) {
            throw;
        } catch (const FileError&) {
            if (access == File::Access::Alone && HasLog(path)) throw;
        }
    }
    return File(path, File::Access::Frozen).Read();
}

fs::path MoveAside(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    for (const char* suffix : {"-wal", "-shm", "-journal", ""})
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    return aside;
}

/// What the path itself tells of why the file cannot be written, and otherwise what the error does.
Trouble Diagnose(const fs::path& path, const FileError& error) {
    std::error_code unknown;
    const auto folder = fs::status(path.parent_path(), unknown);
    if (fs::exists(folder) && !fs::is_directory(folder)) return Trouble::FolderIsFile;
    if (!fs::exists(folder)) return Trouble::NoFolder;
    const auto file = fs::status(path, unknown);
    const bool pointsNowhere = fs::is_symlink(fs::symlink_status(path, unknown)) && !fs::exists(file);
    if (pointsNowhere || (fs::exists(file) && !fs::is_regular_file(file))) return Trouble::NotAFile;
    return error.trouble;
}

void Load(const fs::path& path) {
    try {
        // Whatever is there but no file holds no progress, and only writing can tell the player about it.
        std::error_code unknown;
        if (fs::is_regular_file(path, unknown)) store->values = Read(path);
    } catch (const DamageError& damage) {
        store->damagedFile = MoveAside(path);
        log::Warning("{} is damaged ({}). It is kept as {}, and the game starts fresh.", path.string(),
                     damage.what(), store->damagedFile->filename().string());
    }
}

void Write() {
    try {
        if (!store->file) store->file.emplace(store->path);
        store->file->Write(store->unsaved, store->values);
        store->unsaved.clear();
        store->trouble = Trouble::None;
        if (std::exchange(store->framesToRetry, std::nullopt)) log::Info("Progress is being saved again.");
    } catch (const FileError& error) {
        store->file.reset(); // which also takes back the unfinished transaction
        store->trouble = Diagnose(store->path, error);
        if (!std::exchange(store->framesToRetry, kFramesBetweenRetries))
            log::Error("Cannot save to {} ({}). The game will keep trying.", store->path.string(),
                       error.what());
    }
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return store->values.contains(key);
}

void Delete(std::string_view key) {
    if (auto erased = store->values.extract(std::string(key))) store->unsaved.insert(erased.key());
}

void DeleteAll() {
    for (const auto& [key, value] : store->values) store->unsaved.insert(key);
    store->values.clear();
}

void Save() {
    // Every frame's changes are saved at its end anyway, so asking only cuts short the wait for a retry.
    if (store->framesToRetry) store->framesToRetry = 0;
}

void Open(const fs::path& dataFolder) {
    store->file.reset();
    store = Store{};
    if (dataFolder.empty()) return;

    const fs::path path = dataFolder / "prefs.db";
    try {
        Load(path);
        store->path = path;
        Write();
    } catch (const std::runtime_error& error) {
        // Saving a fresh start would overwrite progress that may well be readable next time.
        log::Error("Cannot read {} ({}). It is left alone, and nothing is saved.", path.string(),
                   error.what());
        store->trouble = Trouble::Unreadable;
    }
}

void Commit() {
    // While saving fails it is tried again even with nothing new, to learn when it works.
    if (store->path.empty() || (store->unsaved.empty() && !store->framesToRetry)) return;
    if (store->framesToRetry && --*store->framesToRetry > 0) return;
    Write();
}

void Checkpoint() {
    if (store->file) store->file->Checkpoint();
}

void Close() {
    Save();
    Commit();
    if (store->file) store->file->TidyOnClose();
    store->file.reset();
    store->path.clear();
}

const Values& All() {
    return store->values;
}

Trouble SavingTrouble() {
    return store->trouble;
}

std::optional<fs::path> DamagedFile() {
    return store->damagedFile;
}

} // namespace engine::prefs
