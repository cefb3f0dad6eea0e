/*
 * Puts races into the gameplay scene and onto the map. A remote switch decides whether anything is
 * seen: the managers are added and told the race's length regardless, but the tracks, pop-ups and
 * gates are built only when races are on. RaceTrack makes the same upright track for both scenes,
 * and its marks, the player's meter and the rivals' lanes all measure from the track's middle.
 */
#include "content/race/Races.h"

#include "content/gameplay/GameplayScene.h"
#include "content/profiles/Profiles.h"
#include "content/props/Props.h"
#include "content/style/Style.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/race/RaceModeManager.h"
#include "meta/race/RacePopups.h"
#include "meta/race/RaceTrack.h"

namespace quarn {
namespace {

using namespace palette;

constexpr int kPopUpsOrder = 70;
constexpr int kLevels = 4;
// Four levels of 160 make a track of 640, from -320 at the start to 320 at the goal.
constexpr float kMarkSpacing = 160, kTrackLength = kLevels * kMarkSpacing;
/// Each opponent has a lane of its own, so that a flag never hides another.
constexpr float kLane = 60;

bool AreRacesOn() {
    return Remote::WyxRaceModeRemoteConfig->RaceMode;
}

/// A slider stood on end. The player's flag rides beside it, so that the marks stay readable.
void PlayerLane(Node rail, RaceModeRaceProgressUI& view) {
    // The quarter turn sends the meter's left end to the bottom, so it fills upwards. Its width is
    // therefore the track's length.
    const Node meter = Meter(rail, kCoin, kInk).Size(kTrackLength, 30).Turned({0, 0, 90});
    const Node head = meter.Child("Rail").Fill().Child("Head");
    view.playerSliderHead = meter;
    view.playerSliderHead->handle = head;
    // Turned back by the same quarter, so that the flag stays level while the head climbs, and -80
    // means left on the screen.
    const Node tag = Plate(head.Child("Upright").Turned({0, 0, -90}), kCoin, 16).Size(76, 60).At(-80, 0);
    // A small square on its corner, half under the tag's right edge. About 14 of it sticks out and
    // points at the track.
    Plate(tag, kCoin, 5).Size(26).At(34, 0).Turned({0, 0, 45});
    view.playerFlag = Flag(tag, 70);
}

void OpponentLanes(Node rail, RaceModeRaceProgressUI& view) {
    const Node lanes = rail.Child("Opponents");
    for (int i = 0; i < Race::kRacers; ++i) {
        // The first rival runs at -142 and the second at -202, both from the bottom of the track.
        const Node marker = lanes.Child("Racer").At(-142 - kLane * float(i), -kTrackLength / 2);
        const Node tag = Plate(marker, kInk, 10).Size(56, 42).At(0, 0);
        // Written by index rather than appended, so both containers must already have room for
        // kRacers entries.
        view.racersView[i] = marker;
        view.racersFlags[i] = Flag(tag, 54);
    }
}

/// Two posts and a banner of squares in two colours.
Mesh Gate(Color dark) {
    constexpr int kColumns = 10;
    constexpr float kSquare = 0.13f, kHeight = 1.02f;
    Mesh gate;
    for (const float side : {-1.f, 1.f}) {
        // Ten squares of 0.13 make a banner 1.3 wide, and the posts stand just outside it at 0.67
        // to either side.
        const float x = side * (kColumns * kSquare / 2 + 0.02f);
        // The post is 1.52 long and centred at 0.26, so its top is at kHeight and its foot 0.5
        // below the origin, sunk into what it stands on.
        gate +=
            shapes::Cylinder(0.03f, kHeight + 0.5f, 0, 8).Moved({x, kHeight / 2 - 0.25f, 0}).Painted(kPaper);
        gate += shapes::Sphere(0.06f, 8).Moved({x, kHeight + 0.03f, 0}).Painted(kCoin);
    }
    // Columns are centred on x = 0, from -0.585 to 0.585. The parity of column plus row picks the
    // colour, so neighbours differ both ways.
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < 2; ++row)
            gate += shapes::Box({kSquare, kSquare, 0.02f})
                        .Moved({(float(column) - (kColumns - 1) / 2.f) * kSquare,
                                kHeight - 0.1f - float(row) * kSquare, 0})
                        .Painted((column + row) % 2 ? dark : kWhite);
    return gate;
}

} // namespace

RaceModeRaceProgressUI& RaceTrack(Node parent) {
    const Node track = parent.Child("RaceTrack").Size(100, kTrackLength).TopRight(4, 500).Inactive();
    auto& view = track.Add<RaceModeRaceProgressUI>();
    view.group = track.Add<CanvasGroup>();
    view.levelsBackground_notComplete = kSoftInk;
    view.levelsBackground_completeColor = kCoin;

    OpponentLanes(track, view);
    PlayerLane(track, view);
    // One mark more than there are levels, since the start has its own: five marks, at -320, -160,
    // 0, 160 and 320.
    for (int level = 0; level <= kLevels; ++level) {
        const Node mark = Circle(track, 72, kInk).At(0, kMarkSpacing * float(level) - kTrackLength / 2);
        view.levelsPosition.push_back(mark);
        view.levelsBackground.push_back(Circle(mark, 62));
        view.levelsNumberText.push_back(OutlinedLabel(mark, "", 36).Size(56, 50));
    }
    const Node goal = Icon(track, "finish", 84).At(8, kTrackLength / 2 + 76);
    view.raceFirstOverFX = ConfettiBurst(goal).Scaled(0.35f);
    // Otherwise the burst would go off whenever the track is shown, and not just when the view
    // plays it.
    view.raceFirstOverFX->emitter.playsOnEnable = false;
    return view;
}

void AddRaces(const Stage& stage) {
    const Node root = stage.scene.Child("Race");
    auto& race = root.Add<RaceModeManager>();
    // Set before the switch is read, so the manager knows the length even with races off. Its
    // progressUI and pop-ups then stay unset.
    race.raceLenght = kLevels;
    if (!AreRacesOn()) return;

    race.progressUI = RaceTrack(stage.scene.Find("Screens/MainMenu"));
    // Shares the one track with the manager, so it has to come after progressUI is set.
    FullScreen(*stage.hud->Parent(), "RaceDuringPlay").Add<RaceModeUIDuringGameplay>().progressUI =
        race.progressUI->object;
    const Node canvas = CanvasLayer(root, "PopUps", kPopUpsOrder);
    race.raceStartPopup = RaceInvitation(canvas);
    race.endPopupPodium = RacePodium(canvas);
    race.endPopupNoPodium = RaceConsolation(canvas);
}

void AddRaceToMap(Node manager, Node canvas) {
    auto& race = manager.Add<RaceModeSagaMapManager>();
    race.raceLenght = kLevels;
    if (!AreRacesOn()) return;
    race.progressUI = RaceTrack(canvas);
    race.progressUI->isOnSagaMap = true;
}

void AddRaceLines(Node body, SagaMapLevelObject& platform, float deckHeight) {
    if (!AreRacesOn()) return;
    // Prop shares the mesh by name alone here, so a name must keep to one colour. All platforms
    // then use the same two meshes, and both gates stay hidden until a platform needs one.
    const auto gate = [&](const char* name, Color dark) {
        return Prop(body, name, [=] { return Gate(dark); }).At(0, deckHeight, 0.2f).Inactive();
    };
    platform.raceStartLineVisual = gate("RaceStart", kGo);
    platform.raceFinishLineVisual = gate("RaceFinish", kInk);
}

} // namespace quarn
