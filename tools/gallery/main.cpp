#include "app/Play.h"
#include "drive/Driver.h"
#include "gallery/Pages.h"

// Opens a window, unless commands are piped in or read from a file: then it answers them as the driver does.
int main(int argc, char** argv) {
    using namespace quarn;
    const Opening opening{gallery::AllPages().front().name, gallery::RegisterPages};
    std::error_code ignored;
    if (!std::filesystem::is_character_file("/dev/stdin", ignored)) return drive::Main(argc, argv, opening);

    return RunProgram(argc, argv, Options::Audience::Player, [&](Options options) {
        const TemporaryFolder scratch;
        if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
        return Play(options, opening);
    });
}
