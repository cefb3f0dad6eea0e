#pragma once

#include "engine/render/CustomSky.h"
#include "framework/base/Singleton.h"

namespace quarn {

/// Themed stretches of the path, five levels each. The one in view colours the water and names itself on a
/// ribbon.
class SagaMapZoningManager final : public SingletonMB<SagaMapZoningManager> {
public:
    static constexpr int kLevelsPerZone = 5;

    float maxZoneDistanceFromCamera = 25;
    Vec3 zoneSwitchOffset{0, 0, -4};
    /// The zones are looked at on one frame in this many.
    int cameraDependantSkipCount = 10;
    /// Along z.
    float zoneLength = 15;
    Ref<Object> zonesParent;
    Vec3 progressionOffset{0};
    /// These three are in the order of the path.
    std::vector<Ref<Object>> zonesRuntimeGameObjects;
    std::vector<std::string> zonesNames;
    std::vector<Color> zonesColors;

    Ref<CustomSky> waterGround;
    Ref<Text> zoneNameText;
    Ref<Object> zoneRibbon;
    Ref<Image> zoneRibbonImage;
    /// In the editor, runs the zones whatever the remote switch says.
    bool startFromSagaMapScene = false;

    bool zonesActivated = false;
    /// The level from which this player has zones.
    int userZoningAppeaLevel = 0;
    float currentZone = 0;
    std::string currentZoneName;
    Color currentZoneColor;
    /// The zone last announced.
    Ref<Object> lockSwitchForGameObject;

    void InitZoning();
    static float NormalizeValue(float value, float min, float max) { return (value - min) / (max - min); }

private:
    static constexpr float kChangeSeconds = 0.2f, kTypingSeconds = 0.02f;

    void OnUpdate() override;
    void AlignZones(int highestLevel);
    void Announce(std::size_t zone);
    void TypeName();
    void RecolorWater();

    Tween colorTween_, textTween_;
};

} // namespace quarn
