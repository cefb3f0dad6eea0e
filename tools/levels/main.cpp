// Writes every level of the game into "assets/levels". Run it from the project's folder.

#include "drive/Driver.h"
#include "levels/Catalogue.h"

#include <fstream>

int main() {
    using namespace quarn;
    try {
        // The procedural builder opens the gameplay scene without reading any of the files.
        drive::Driver driver(
            Options::Parse({"--config", "config/procedural.json"}, Options::Audience::Driver));
        if (const auto answer = driver.Execute("until phase MAIN_MENU"); !answer->ok)
            throw std::runtime_error(answer->json);
        for (const auto& [name, text] : levels::MakeLevelFiles())
            if (!(std::ofstream("assets/levels/" + name) << text << std::flush))
                throw std::runtime_error("cannot write assets/levels/" + name);
    } catch (const std::exception& error) {
        fmt::print(stderr, "make_levels: {}\n", error.what());
        return 1;
    }
}
