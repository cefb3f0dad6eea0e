#pragma once

#include "meta/profiles/PlayerProfile.h"
#include "meta/profiles/Pseudos.h"

namespace quarn {

/// Every country, with its flag.
class CountriesDataStorage {
public:
    Sprite DefaultFlag;
    std::vector<CountryData> Countries;

    /// Both warn when they find none.
    std::optional<CountryData> GetCountryData(std::string_view code) const;
    std::optional<CountryData> GetRandomCountryData();

private:
    std::vector<int> randomizable_;
};

/// Portraits, handed out in batches within which they seldom repeat.
class PicturesPool {
public:
    std::vector<Sprite> _pictures;
    Sprite _pictureAnonym;

    /// The anonymous one once the batch has had them all.
    Sprite GetRandomPicture();
    Sprite GetAnonymPicture() const { return _pictureAnonym; }
    /// Starts a new batch.
    void ClearPick();

private:
    static constexpr int kMostRedraws = 5;

    std::vector<int> picked;
    int tries = 0;
};

/// Invents the opponents, and dresses the player to match them.
class PlayerProfileGenerator final : public SingletonMB<PlayerProfileGenerator> {
public:
    std::shared_ptr<PseudoPool> _namesPool;
    std::shared_ptr<PicturesPool> _picturesPool;
    std::shared_ptr<CountriesDataStorage> _dataStorage;

    /// No two of them have the same name.
    static std::vector<ProfilePtr> GetRandomProfiles(int count);
    /// With a random country and picture.
    static ProfilePtr GetProfile(std::string name);
    /// With the anonymous picture.
    static ProfilePtr GetProfile(std::string name, std::string_view countryCode);

private:
    void OnCreate() override { Persist(); }
};

} // namespace quarn
