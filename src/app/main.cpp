/*
 * The player's entry point, which parses the command line and then plays in a window.
 */
#include "app/Play.h"

int main(int argc, char** argv) {
    using namespace quarn;
    return RunProgram(argc, argv, Options::Audience::Player,
                      [](const Options& options) { return Play(options); });
}
