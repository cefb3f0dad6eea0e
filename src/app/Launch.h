#pragma once

#include "app/Options.h"
#include "engine/platform/System.h"
#include "framework/Prelude.h"
#include "sdk/local/Config.h"

namespace quarn {

/// What a launch opens with.
struct Opening {
    std::string scene = "Preload";
    /// For a tool with scenes of its own; it runs after the game's content is registered.
    std::function<void()> registerScenes;
};

struct LaunchSettings {
    RuntimeSettings runtime;
    sdk::Config config;
    Opening opening;

    /// What the options say, and the engine's defaults for the rest. Raises `sdk::ConfigError`.
    static LaunchSettings From(const Options& options, Opening opening = {});
};

/// The game from start to quit, whoever runs its frames: the window, the driver or a test. It raises
/// `StartError` when another game has the data folder.
class Launch {
public:
    /// The preferences can be used from here on, while nothing of the game runs yet.
    explicit Launch(const LaunchSettings& settings);

    /// Registers the content and asks for the first scene, which the next frame loads.
    void Open();
    Runtime& GetRuntime() { return runtime_; }

private:
    /// Holds the data folder, and the log in it, for longer than the runtime lives.
    struct Home {
        explicit Home(const std::filesystem::path& folder);
        ~Home();

        std::optional<FolderLock> lock;
    };

    Home home_;
    Runtime runtime_;
    Opening opening_;
};

} // namespace quarn
