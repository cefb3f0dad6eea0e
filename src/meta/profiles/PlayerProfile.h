#pragma once

#include "framework/Prelude.h"

namespace quarn {

struct CountryData {
    std::string Name, Code;
    Sprite Flag;
    /// Invented players may come from here.
    bool Randomizable = false;
};

/// Someone on a race track or a leaderboard.
class PlayerProfile {
public:
    std::string Name;
    std::optional<CountryData> Country;
    Sprite Picture;
    Event<const PlayerProfile&> Updated;

    PlayerProfile(std::string name, std::optional<CountryData> country, Sprite picture) {
        Update(std::move(name), std::move(country), std::move(picture));
    }

    void Update(std::string name, std::optional<CountryData> country, Sprite picture);
    void Update(std::string name);

    /// Without a country these are the default flag, and empty.
    Sprite Flag() const;
    std::string CountryName() const { return Country ? Country->Name : ""; }
    std::string CountryCode() const { return Country ? Country->Code : ""; }
};

using ProfilePtr = std::shared_ptr<PlayerProfile>;

/// A profile's label in the world, which follows the profile and faces a camera.
class PlayerProfileView final : public Component {
public:
    Ref<WorldText> _name;
    Ref<SpriteRenderer> _flag;

    /// The camera may be absent.
    void Initialize(ProfilePtr profile, Ref<Camera> camera);
    void UpdateView(const PlayerProfile& profile);
    void Activate(bool active) { _isActive = active; }

private:
    void OnLateUpdate() override;

    ProfilePtr _profile;
    Ref<Camera> _camera;
    bool _isActive = true;
};

/// Shows how profiles are made: fills a label for the player, and some for opponents.
class Example final : public Component {
public:
    std::string _playerName = "Player";
    Ref<PlayerProfileView> _playerView;
    std::vector<Ref<PlayerProfileView>> _opponentViews;

private:
    void OnFirstFrame() override;
};

} // namespace quarn
