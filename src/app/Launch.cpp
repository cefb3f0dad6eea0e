/*
 * Turns parsed options into settings, then brings the game up in two steps. Construction takes the
 * data folder, starts the runtime and installs the services; opening registers the content and
 * asks for the first scene.
 */
#include "app/Launch.h"

#include "app/BuildFacts.h"
#include "content/Content.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/localization/Localization.h"
#include "sdk/local/Dialogs.h"
#include "sdk/local/LocalServices.h"

namespace quarn {

LaunchSettings LaunchSettings::From(const Options& options, Opening opening) {
    LaunchSettings settings{.opening = std::move(opening)};
    if (!options.configFile.empty()) settings.config = sdk::Config::Load(options.configFile);

    RuntimeSettings& runtime = settings.runtime;
    runtime.assetFolders = AssetFolders();
    runtime.seed = options.seed.value_or(runtime.seed);
    runtime.calendarStart = options.now;
    runtime.device.dataFolder = options.dataFolder;
    runtime.device.isDebugBuild = IsDebugBuild();
    // An empty language leaves the device's default in place, which the caller may still replace.
    if (!options.language.empty()) runtime.device.language = options.language;
    return settings;
}

Launch::Home::Home(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    // The lock comes before the log, so a launch that is refused the folder does not touch the log
    // of the game that holds it.
    lock.emplace(folder);
    log::SetFile(folder / "quarn.log");
}

Launch::Home::~Home() {
    // The body runs before the members are destroyed, so the log is let go while the folder is
    // still locked.
    log::SetFile({});
}

Launch::Launch(const LaunchSettings& settings)
    : home_(settings.runtime.device.dataFolder), runtime_(settings.runtime), opening_(settings.opening) {
    sdk::Install(sdk::MakeLocalServices(settings.config));
    sdk::SetWording([](const std::string& key, std::string_view XXX) {
        return LocalizationManager::GetInstance()->GetString(key, XXX);
    });
}

void Launch::Open() {
    RegisterContent();
    if (opening_.registerScenes) opening_.registerScenes();
    // A change of scene is a pause in play, long enough to wait for the disk.
    scenes::activeChanged.Add(PersistentOwner(), [](const auto&, const auto&) { prefs::Checkpoint(); });

    // The notice waits for the first scene to load, and names just the file, without its folder.
    scenes::Load(opening_.scene).Then(PersistentOwner(), [] {
        if (const auto damaged = prefs::DamagedFile())
            sdk::ShowNotice("warning", Localized("SAVE_DAMAGED_TITLE"),
                            Localized("SAVE_DAMAGED_TEXT", damaged->filename().string()));
    });
}

} // namespace quarn
