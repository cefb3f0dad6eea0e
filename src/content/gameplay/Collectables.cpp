#include "content/gameplay/Collectables.h"

#include "content/gameplay/Pickups.h"
#include "content/gameplay/Rings.h"

namespace quarn::pickups {

Node Collectible(Collectable& collectable, PickupType type, std::string tag, MeshPtr mesh, Color glow) {
    const Node root = collectable.object;
    const Node pickup = Floating(root, std::move(tag), std::move(mesh), glow);
    const Node sparkle = pickup.Find("Sparkle").Inactive();
    sparkle.Get<ParticleSystem>().emitter.playsOnEnable = true;
    collectable.pickFX = sparkle;

    // Well under the ring that the pickup floats over, so that a bounce there is not yet a miss.
    const Node missed = root.Child("Missed").At(0, -9);
    missed.Add<Collider>(rings::PieceShape(rings::kCells), true);
    missed.Add<PickupMissedTrigger>().currentPickupType = type;
    return pickup.Find("Model");
}

} // namespace quarn::pickups
