/*
 * Sets up the profile services under a scene and fills the generator with names, portraits and
 * countries read from JSON. The data is loaded as the scene is built, so the pools are complete
 * once AddProfiles returns. Flag makes the placeholder picture that screens can later give a
 * country's flag.
 */
#include "content/profiles/Profiles.h"

#include "content/style/Style.h"
#include "framework/helpers/Strings.h"
#include "meta/profiles/CountryCodeProvider.h"
#include "meta/profiles/PlayerProfileGenerator.h"

namespace quarn {
namespace {

constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";

Sprite Portrait(std::string_view name) {
    return Sprite::Named(fmt::format("portraits/{}", name));
}

std::shared_ptr<CountriesDataStorage> ReadCountries() {
    auto storage = std::make_shared<CountriesDataStorage>();
    storage->DefaultFlag = Portrait("default_flag");
    for (const Data& country : Data::Load("countries.json").Items()) {
        const auto code = country["code"].As<std::string>();
        // The storage keeps the code as the list spells it, but the file name needs lower case:
        // "FR" is read from "fr.png". A country that doesn't say so is not randomizable.
        storage->Countries.push_back(
            {country["name"].As<std::string>(), code,
             Sprite::FromFile(fmt::format("{}/{}.png", kFlagFolder, Strings::ToLower(code))),
             country.Get("randomizable", false)});
    }
    return storage;
}

std::shared_ptr<PicturesPool> ReadPictures(const Data& names) {
    auto pool = std::make_shared<PicturesPool>();
    // Kept apart from the pool's list, which holds just the named portraits.
    pool->_pictureAnonym = Portrait("anonymous");
    for (const std::string& name : names.AsList<std::string>()) pool->_pictures.push_back(Portrait(name));
    return pool;
}

} // namespace

void AddProfiles(Node scene) {
    scene.Child("CountryCodeProvider").Add<CountryCodeProvider>();
    scene.Child("RandomizePseudo").Add<RandomizePseudo>();
    auto& generator = scene.Child("PlayerProfileGenerator").Add<PlayerProfileGenerator>();
    const Data profiles = Data::Load("profiles.json");
    generator._namesPool = std::make_shared<PseudoPool>("Names", profiles["names"].AsList<std::string>());
    generator._picturesPool = ReadPictures(profiles["pictures"]);
    generator._dataStorage = ReadCountries();
}

Node Flag(Node parent, float width) {
    // Three quarters as high as wide, like the 320x240 flag files: a width of 100 gives 75.
    return Picture(parent, "portraits/default_flag").Named("Flag").Size(width, width * 0.75f);
}

} // namespace quarn
