/*
 * Places the themed zones along the path and announces the one the camera has reached. InitZoning
 * decides whether the player has zones and from which level, aligns them to the platforms and only
 * then lets OnUpdate work. OnUpdate looks at the zones on some frames, switches distant ones off
 * and announces the nearest when it changes. An announcement retypes the name, fades the water to
 * the zone's colour and then brings the ribbon back in that colour.
 */
#include "meta/map/SagaMapZoningManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/prefs/Progress.h"
#include "meta/map/SagaMapCameraController.h"
#include "meta/map/SagaMapView.h"

namespace quarn {
namespace {

/// About this fraction of a UTF-8 text, in whole characters.
std::string Beginning(const std::string& text, float fraction) {
    // The cut is moved forward past continuation bytes, so no character is split. In a three-byte
    // text whose last character takes two bytes, a fraction of 0.7 gives 2, which falls inside
    // that character and becomes 3.
    auto length = std::size_t(float(text.size()) * fraction);
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

} // namespace

void SagaMapZoningManager::InitZoning() {
    if (!device->isEditor) startFromSagaMapScene = false;
    const WyxSagaMapZoningConfig& config = *Remote::WyxSagaMapZoningConfig;
    const int highest = progress::HighestLevel();
    if ((!config.SagaMapZoning && !startFromSagaMapScene) || highest + 1 < config.AppearLevel) return;

    zoneRibbon->SetActive(true);
    zonesParent->SetActive(true);
    constexpr PrefKey kAppearLevel = Keys::SAGAMAP_ZONING_APPEAR_LEVEL;
    // Written once, so the start stays put as the player advances. A highest level of 7 gives 10,
    // and 10 gives 15: the first zone begins at a later multiple of five, unless the player is
    // still below level 2 and starts at 0.
    if (!kAppearLevel.Exists())
        kAppearLevel.Set(highest < 2 ? 0 : (highest / kLevelsPerZone + 1) * kLevelsPerZone);
    userZoningAppeaLevel = progress::LevelIn(kAppearLevel);
    AlignZones(highest);
    zonesActivated = true;
}

void SagaMapZoningManager::AlignZones(int highestLevel) {
    const int zoneCount = int(zonesRuntimeGameObjects.size());
    // The zones repeat. With four zones starting at level 10, a highest level of 37 is 27 levels
    // in, which wraps to 7: zone 1, and a currentZone of 1.4. The list must not be empty.
    const int levelsIn = (highestLevel - userZoningAppeaLevel) % (zoneCount * kLevelsPerZone);
    currentZone = float(levelsIn) / kLevelsPerZone;
    // Before the first zone's level the parent is left where it is.
    if (highestLevel < userZoningAppeaLevel) return;

    const int zone = levelsIn / kLevelsPerZone;
    const int firstLevel = highestLevel / kLevelsPerZone * kLevelsPerZone;
    const auto zOf = [this](int index) { return zonesRuntimeGameObjects[index]->Position().z; };
    const SagaMapView& view = *SagaMapCameraController::Instance()->sagaMapView;
    // The next zone begins at its first level's platform; the last has no next to go by.
    const float shift = zone == zoneCount - 1
                            ? float(highestLevel + 1 - firstLevel) / kLevelsPerZone * -zoneLength - zOf(zone)
                            : view.GetLevelNumberPosition(firstLevel + kLevelsPerZone).z - zOf(zone + 1);
    zonesParent->SetPosition(progressionOffset + kForward * shift);
}

void SagaMapZoningManager::OnUpdate() {
    if (!zonesActivated || time::FrameCount() % cameraDependantSkipCount != 0) return;
    const Vec3 camera = SagaMapCameraController::Instance()->object.Position();
    for (const auto zone : zonesRuntimeGameObjects)
        zone->SetActive(std::abs(zone->Position().z - camera.z) <= maxZoneDistanceFromCamera);

    // Zones switched off above are still measured, so the choice does not depend on which are
    // active.
    const auto nearest = std::ranges::min_element(zonesRuntimeGameObjects, {}, [&](Ref<Object> zone) {
        return glm::distance(zone->Position(), camera + zoneSwitchOffset);
    });
    if (*nearest != lockSwitchForGameObject) Announce(nearest - zonesRuntimeGameObjects.begin());
}

void SagaMapZoningManager::Announce(std::size_t zone) {
    // Recorded first, as OnUpdate compares against it to announce a zone once on entering it.
    lockSwitchForGameObject = zonesRuntimeGameObjects[zone];
    currentZoneName = zonesNames[zone];
    currentZoneColor = zonesColors[zone];
    TypeName();

    tween::Complete(zoneRibbon);
    tween::Scale(zoneRibbon, 0.001f, kChangeSeconds);
    RecolorWater();
    // RecolorWater has just replaced this tween, so the callback must be attached after it. The
    // ribbon changes colour while it is shrunk to almost nothing.
    colorTween_.OnComplete(this, [this] {
        zoneRibbonImage->color = currentZoneColor;
        tween::Complete(zoneRibbon);
        tween::Scale(zoneRibbon, 1, kChangeSeconds);
    });
}

void SagaMapZoningManager::TypeName() {
    textTween_.Kill();
    textTween_ = tween::Value(this, 0.f, 1, kTypingSeconds, [this](float typed) {
        zoneNameText->text = Beginning(currentZoneName, typed);
    });
}

// The water holds two colours: the new one goes into whichever shows less, and the fade swings over to it.
void SagaMapZoningManager::RecolorWater() {
    const MaterialPtr water = waterGround->material;
    const float fade = water->GetFloat("_ColorFade");
    const bool showsOld = fade < 0.5f;
    water->SetColor(showsOld ? "_NewColor" : "_OldColor", currentZoneColor);
    // Two fades at once would both write the same value. The new one starts from where the old one
    // stopped, so the water does not jump.
    colorTween_.Kill();
    colorTween_ = tween::Value(this, fade, showsOld ? 1 : 0, kChangeSeconds,
                               [water](float value) { water->SetFloat("_ColorFade", value); });
}

} // namespace quarn
