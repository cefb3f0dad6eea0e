/*
 * Keeps labels in step with the profiles they show. A profile raises Updated on each change, and
 * the view subscribed to it redraws name and flag. Example shows both ways to get profiles: by
 * country code for the player, at random for opponents.
 */
#include "meta/profiles/PlayerProfile.h"

#include "meta/profiles/CountryCodeProvider.h"
#include "meta/profiles/PlayerProfileGenerator.h"

namespace quarn {
namespace {

void Introduce(PlayerProfileView& view, const ProfilePtr& profile) {
    view.Initialize(profile, nullptr);
    log::Info("{} from {}", profile->Name, profile->CountryName());
}

} // namespace

void PlayerProfile::Update(std::string name, std::optional<CountryData> country, Sprite picture) {
    Country = std::move(country);
    Picture = std::move(picture);
    // The name goes last because this call raises Updated, and listeners must find the new country
    // and picture in place.
    Update(std::move(name));
}

void PlayerProfile::Update(std::string name) {
    Name = std::move(name);
    Updated.Raise(*this);
}

Sprite PlayerProfile::Flag() const {
    if (Country && Country->Flag) return Country->Flag;
    return PlayerProfileGenerator::Instance()->_dataStorage->DefaultFlag;
}

void PlayerProfileView::Initialize(ProfilePtr profile, Ref<Camera> camera) {
    // Without this, a label given a new profile would still be redrawn by changes to the old one.
    if (_profile) _profile->Updated.Remove(this);
    _profile = std::move(profile);
    UpdateView(*_profile);
    _profile->Updated.Add(this, &PlayerProfileView::UpdateView);
    _camera = camera;
}

void PlayerProfileView::UpdateView(const PlayerProfile& profile) {
    _name->text = profile.Name;
    _flag->sprite = profile.Flag();
}

void PlayerProfileView::OnLateUpdate() {
    if (_isActive && _camera)
        object.SetRotation(LookRotation(Normalized(_camera->object.Position() - object.Position())));
}

void Example::OnFirstFrame() {
    CountryCodeProvider::Get({this, [this](const std::string& code) {
                                  Introduce(*_playerView,
                                            PlayerProfileGenerator::GetProfile(_playerName, code));
                              }});
    const auto opponents = PlayerProfileGenerator::GetRandomProfiles(int(_opponentViews.size()));
    // Runs over the profiles received, which may be none if there are no names to draw.
    for (std::size_t i = 0; i < opponents.size(); ++i) Introduce(*_opponentViews[i], opponents[i]);
}

} // namespace quarn
