/*
 * Puts the chest room's parts into the gameplay stage: the key that spawns in the tower, the
 * ribbon beside the progress and the counter of keys held. The keys manager comes first, because
 * its number of needed keys sets the counter's slots, and it receives the room as a template.
 */
#include "content/chestroom/ChestRoom.h"

#include "content/gameplay/Collectables.h"
#include "content/gameplay/Paints.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "rewards/chestroom/Keys.h"

namespace quarn {
namespace {

using namespace palette;

Mesh KeyMesh() {
    const Mesh bow = shapes::Torus(0.85f, 0.36f, 24).Turned({90, 0, 0}).Moved({0, 1.3f, 0});
    const Mesh tooth = shapes::Box({0.9f, 0.42f, 0.5f}, 0.1f);
    const Mesh key = bow + shapes::Cylinder(0.3f, 2.8f, 0.1f, 12).Moved({0, -0.85f, 0}) +
                     tooth.Moved({0.55f, -1.15f, 0}) + tooth.Moved({0.55f, -1.9f, 0});
    // The parts are joined upright and tilted together, so a new part belongs in the sum above, in
    // upright coordinates.
    return key.Turned({0, 0, 35}).Painted(kCoin);
}

void Key(Node root) {
    pickups::Collectible(root.Add<ChestRoomKey>(), PickupType::ChestRoomKey, "ChestRoomKey",
                         SharedMesh("Key", KeyMesh), kCoin);
}

/// Beside the level's progress, while a key waits in the tower.
void KeyRibbon(Node topBar, ChestRoomABManager& spawner) {
    const Node ribbon = Circle(topBar, 116, kInk.WithAlpha(0.55f)).Named("KeyRibbon").At(440, 0).Inactive();
    // One sine period per loop swings the key 10 degrees each way, and it ends at 0, where the
    // next loop begins, so there is no jump.
    Looping(Icon(ribbon, "key", 84), 1.6f, [](Object& key, float t) {
        key.SetLocalEuler({0, 0, 10 * std::sin(2 * kPi * t)});
    });
    spawner.ribbon = ribbon;
    spawner.checkMark = Icon(ribbon, "done", 64).At(34, -34).Inactive();
}

void KeyCounter(Node hud, int slots) {
    const Node holder = hud.Child("KeyCounter").Size(480, 170).Bottom(330);
    auto& counter = holder.Add<Zorvik::Meta::RVModules::KeyCanvas>();
    const Node pill = Pill(holder, kInk.WithAlpha(0.6f)).Fill();
    counter.root = pill;
    // Three slots take 3 x 120 + 2 x 14 = 388 of the holder's 480; four would need 522 and no
    // longer fit.
    const Node row = Row(pill, 14);
    for (int i = 0; i < slots; ++i) {
        const Node slot = row.Child("Slot").Size(120);
        // Both lists grow together, so an index means the same slot in each. The bright key is
        // slightly larger and added later, which lets it cover the dark one.
        counter.disabledKeys.push_back(Icon(slot, "key", 110).Tint(kBlack.WithAlpha(0.4f)));
        counter.enableKeys.push_back(Icon(slot, "key", 120));
    }
}

} // namespace

void AddChestRoom(const Stage& stage) {
    auto& keys = stage.scene.Child("ChestRoomKeys").Add<ChestRoomKeysManager>();
    keys._chestRoomPanel = ChestRoomPanel();
    auto& spawner = stage.scene.Child("KeySpawner").Add<ChestRoomABManager>();
    spawner.key = {"Key", Key};
    KeyRibbon(stage.topBar, spawner);
    KeyCounter(stage.hud, keys.keysNeededToOpen);
}

} // namespace quarn
