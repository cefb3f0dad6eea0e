#pragma once

#include "engine/platform/Preferences.h"

#include <filesystem>
#include <map>
#include <optional>
#include <variant>

/// How the runtime keeps the preferences on disk, and how tools look at them.
namespace engine::prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// Why the changes are not reaching the disk.
enum class Trouble {
    None,
    DiskFull,
    ReadOnly,
    /// The data folder is a file, or anything else but a folder.
    FolderIsFile,
    /// The data folder is missing and cannot be made.
    NoFolder,
    /// "prefs.db" is a folder, a pipe, a link to nothing or the like.
    NotAFile,
    /// "prefs.db" is there but cannot be read, so it is left alone and nothing is saved.
    Unreadable,
    Other,
};

/// Loads "prefs.db" from the folder. With an empty path the preferences live in memory only.
void Open(const std::filesystem::path& dataFolder);
/// Stores what has changed, all or nothing. After a failure it tries again every few seconds.
void Commit();
/// Forces what is stored onto the disk itself. That takes milliseconds, so call it outside play.
void Checkpoint();
void Close();

const Values& All();
/// What keeps the changes from the disk now: `None` while saving works, and while nothing is to be saved.
Trouble SavingTrouble();
/// Where a damaged file was moved when this launch found one.
std::optional<std::filesystem::path> DamagedFile();

} // namespace engine::prefs
