#include "app/Play.h"

#include "app/Display.h"
#include "engine/platform/FramePacer.h"

#include <random>

namespace quarn {
namespace {

/// Answers a plain GET with the caller's "countryCode".
constexpr std::string_view kCountryService = "https://free.freeipapi.com/api/json";

LaunchSettings SettingsForPlayer(const Options& options, Opening opening) {
    LaunchSettings settings = LaunchSettings::From(options, std::move(opening));
    if (!settings.config.countryUrl) settings.config.countryUrl = kCountryService;
    if (!options.seed) settings.runtime.seed = std::random_device()();

    DeviceFacts& facts = settings.runtime.device;
    if (facts.dataFolder.empty()) facts.dataFolder = UserDataFolder("quarn");
    if (facts.dataFolder.empty())
        log::Error("There is no folder to save progress in; name one with --data-dir.");
    if (options.language.empty()) facts.language = SystemLanguage();
    return settings;
}

void RunFrame(Runtime& runtime, Display& display, float seconds) {
    display.window.Poll(runtime);
    if (display.window.IsMinimised()) {
        runtime.Frame(0); // not even an advertisement card moves on
        return;
    }
    runtime.Frame(seconds, [&] { display.Draw(); });
    display.window.Present();
}

} // namespace

int Play(const Options& options, Opening opening) {
    using Mode = WindowSettings::Mode;
    const auto start = std::chrono::steady_clock::now();

    // The launch comes first, so that a second game is refused before it opens a window, and it also ends
    // first, so that progress is saved before anything else can go wrong.
    std::optional<Display> display;
    Launch launch(SettingsForPlayer(options, std::move(opening)));
    display.emplace(
        WindowSettings{"Quarn", options.size, options.fullscreen ? Mode::Fullscreen : Mode::Windowed});
    device->screenSize = Int2(display->window.Viewport().Size());
    audio::OpenSpeaker();
    launch.Open();

    RunFrame(launch.GetRuntime(), *display, time::kFixedStep);
    log::Info("First frame after {:.3f} s",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    display->window.OpenPeripherals();
    display->window.SetIcon("icon.svg");

    for (FramePacer pacer; !application::IsQuitRequested();)
        RunFrame(launch.GetRuntime(), *display, pacer.Wait(display->window.KeepsPace()));
    return 0;
}

} // namespace quarn
