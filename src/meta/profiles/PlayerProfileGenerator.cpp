/*
 * Makes player profiles by joining a name with a country and a picture. Opponents come in batches,
 * and each batch starts with a fresh record of the pictures used. A profile made from a country
 * code gets the anonymous picture, and no country if the code is unknown.
 */
#include "meta/profiles/PlayerProfileGenerator.h"

#include "framework/helpers/Collections.h"

namespace quarn {

std::optional<CountryData> CountriesDataStorage::GetCountryData(std::string_view code) const {
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    for (const CountryData& country : Countries)
        if (!code.empty() && std::ranges::equal(country.Code, code, {}, upper, upper)) return country;
    log::Warning("Failed to find Country Data with code: {}", code);
    return {};
}

std::optional<CountryData> CountriesDataStorage::GetRandomCountryData() {
    // The indices are gathered once and kept, so Countries must not change after they are filled.
    if (randomizable_.empty())
        for (int i = 0; i < std::ssize(Countries); ++i)
            if (Countries[i].Randomizable) randomizable_.push_back(i);
    if (!randomizable_.empty()) return GetCountryData(Countries[Collections::GetRandom(randomizable_)].Code);
    log::Warning("Countries Data Storage is empty or there are no randomizable countries!");
    return {};
}

Sprite PicturesPool::GetRandomPicture() {
    if (_pictures.empty()) return _pictureAnonym;
    const auto draw = [this] { return random::Range(0, int(_pictures.size())); };
    int index = draw();
    // One draw and at most 5 redraws. If the last is still a repeat, it is handed out anyway,
    // unless picked already has as many entries as there are pictures.
    for (tries = 0; tries < kMostRedraws && std::ranges::count(picked, index) > 0; ++tries) index = draw();
    if (picked.size() >= _pictures.size() && tries == kMostRedraws) return _pictureAnonym;
    picked.push_back(index);
    return _pictures[index];
}

void PicturesPool::ClearPick() {
    picked.clear();
    tries = 0;
}

std::vector<ProfilePtr> PlayerProfileGenerator::GetRandomProfiles(int count) {
    Instance()->_picturesPool->ClearPick();
    std::vector<ProfilePtr> profiles;
    // Names are drawn without putting any back while the pool holds at least count; a smaller pool
    // makes them repeat.
    for (std::string& name :
         RandomizePseudo::instance->GetRandomPseudos(Instance()->_namesPool.get(), count, false, 1, -1))
        profiles.push_back(GetProfile(std::move(name)));
    return profiles;
}

ProfilePtr PlayerProfileGenerator::GetProfile(std::string name) {
    const auto country = Instance()->_dataStorage->GetRandomCountryData();
    return std::make_shared<PlayerProfile>(std::move(name), country,
                                           Instance()->_picturesPool->GetRandomPicture());
}

ProfilePtr PlayerProfileGenerator::GetProfile(std::string name, std::string_view countryCode) {
    return std::make_shared<PlayerProfile>(std::move(name),
                                           Instance()->_dataStorage->GetCountryData(countryCode),
                                           Instance()->_picturesPool->GetAnonymPicture());
}

} // namespace quarn
