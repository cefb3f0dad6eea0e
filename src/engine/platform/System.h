#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// The game cannot run here. The message is one line, meant for the player.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A tag such as "fr" or "zh_CN".
std::string SystemLanguage();
/// Where the platform keeps this user's data for a program; empty when it has no such place.
std::filesystem::path UserDataFolder(const std::string& program);

/// Makes a folder and keeps other games out of it, raising `StartError` if one is there already. The system
/// lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace engine
