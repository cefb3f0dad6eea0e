#include "engine/platform/System.h"

#include <SDL_filesystem.h>
#include <SDL_locale.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>

namespace engine {

namespace fs = std::filesystem;

std::string SystemLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return "en";
    return locale->country ? std::string(locale->language) + "_" + locale->country : locale->language;
}

fs::path UserDataFolder(const std::string& program) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", program.c_str()), SDL_free);
    return path ? path.get() : "";
}

FolderLock::FolderLock(const fs::path& folder) {
    // A folder that cannot be made needs no lock; the preferences report that they cannot be saved.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Locking the folder itself, not a file in it, also works on a read-only disk.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw StartError("another game is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quarn-XXXXXX";
    if (!mkdtemp(name.data())) throw StartError("cannot make the temporary folder " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace engine
