find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

# Only the engine sees these.
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet openal freetype2 fontconfig sqlite3 liblzf)
# Loaded by the first request instead of at start, so only its headers are needed to build.
pkg_check_modules(curl REQUIRED libcurl)
