#pragma once

#include "content/style/Node.h"

namespace quarn {

class RaceModePopupEnd;
class RaceModePopupStart;
class RaceModeRaceProgressUI;
class SagaMapLevelObject;
struct Stage;

void AddRaces(const Stage& stage);
/// The manager must have its first frame before the router, whose automatic start hides the map.
void AddRaceToMap(Node manager, Node canvas);
/// The gates over a platform whose deck is this high.
void AddRaceLines(Node body, SagaMapLevelObject& platform, float deckHeight);

/// All of these start inactive.
RaceModeRaceProgressUI& RaceTrack(Node parent);
RaceModePopupStart& RaceInvitation(Node canvas);
RaceModePopupEnd& RacePodium(Node canvas);
RaceModePopupEnd& RaceConsolation(Node canvas);

} // namespace quarn
