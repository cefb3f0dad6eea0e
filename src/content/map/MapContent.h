#pragma once

#include "content/style/Style.h"

namespace quarn {

class SagaMapLevelObject;
class SagaMapPlayerAvatar;
class SagaMapView;
class SagaMapZoningManager;
class SceneLoader;

/// The map's measures. The rig rides at the height of the platforms' origins, down the middle of the path.
namespace chart {

/// The pool fills the camera's view range exactly, and is even so that the path keeps its zigzag.
inline constexpr int kPoolSize = 8;
inline constexpr float kSpacing = 2;
/// How far platforms stand from the middle. Beyond 0.66, one that is still behind the rig would be within
/// the sweet spot's distance, and an automatic move would stop short of it.
inline constexpr float kSway = 0.64f;
inline constexpr float kFirstPlatformZ = 1.4f;
inline constexpr float kSeaLevel = 0.5f, kDeckLevel = 1;
/// Of the camera, in degrees down.
inline constexpr float kPitch = 40;

/// The order of blended things, which keeps those of a kind in one draw call.
enum Order { kFoam = -3, kMarks, kNumbers, kEffects, kHints };

} // namespace chart

Ref<SagaMapLevelObject> LevelPlatform(Node parent, Vec3 position);
Ref<SagaMapPlayerAvatar> MapAvatar(Node parent);
/// Returns the canvas.
Node MapInterface(Node parent, SceneLoader& router, SagaMapView& view, SagaMapZoningManager& zoning);

/// Rings on the water round something of this radius.
Node Foam(Node parent, float radius);
/// One child of each kind of islet, all inactive.
Node DecorChoices(Node parent, Vec3 position);
/// What lies about the sea wherever the camera goes.
void Seascape(Node parent);
void Zones(Node parent, SagaMapZoningManager& zoning);

} // namespace quarn
