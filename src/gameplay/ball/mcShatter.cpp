/*
 * Breaks a ring into pieces that fly off for a second and are then hidden along with it.
 * destroyLayerRoutine lets TakeApart free the pieces, then moves them each frame the way Heading
 * picks from the level and ring type.
 */
#include "gameplay/ball/mc.h"

#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/GamePlatformView.h"
#include "meta/singular/SingularMissions.h"

namespace quarn {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kFlightSpeed = 100;
const Vec3 kTumble{45, 90, 20};

/// Which way the piece with this index flies; only the level part of it is used.
Vec3 Heading(PlatformType ringType, const Object& piece, std::size_t index) {
    if (LevelManager::instance->levelType == LevelType::ASRM || ringType == PlatformType::Turning)
        return Camera::Main()->object.Forward();
    // The pieces of a group part to both sides of the camera: index 0 goes right, index 1 left.
    if (ringType == PlatformType::Group) return Camera::Main()->object.Right() * (index % 2 ? -1.f : 1.f);
    return piece.Forward();
}

std::vector<Ref<Object>> TakeApart(Object& ring) {
    if (const auto animator = ring.Get<Animator>()) animator->SetEnabled(false);
    // Without colliders the flying pieces cannot be touched again.
    for (const Ref<Collider> collider : ring.GetAllInChildren<Collider>()) collider->SetEnabled(false);

    // The loop works on its own list, because unparenting changes the ring's children.
    std::vector<Ref<Object>> pieces = ring.Children();
    for (const Ref<Object> piece : pieces) {
        piece->tag = "Untagged";
        // A piece of a hidden ring must not come into view by leaving it.
        if (!piece->IsActive()) piece->SetActive(false);
        piece->SetParent({});
    }
    return pieces;
}

} // namespace

Routine mc::destroyLayerRoutine(Ref<Object> ring) {
    ReportMissionEventInPlay(MissionEvent::kBreak);
    const auto view = ring->Get<GamePlatformView>();
    // A ring without a view is treated as Begin, so its pieces follow their own forward direction
    // outside ASRM levels.
    const PlatformType type = view ? view->platformType : PlatformType::Begin;
    std::vector<Ref<Object>> pieces = TakeApart(*ring);

    for (float elapsed = 0, fallSpeed = 0; elapsed < kFlightSeconds;) {
        const float dt = time::SmoothDelta();
        elapsed += dt;
        // Gravity builds up from frame to frame, while the level speed stays the same.
        fallSpeed += physics::Gravity().y * dt;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // A piece may vanish between frames. Its slot is kept, so that the others keep their
            // index and thus their side.
            if (!pieces[i]) continue;
            const Vec3 heading = Heading(type, *pieces[i], i) * kFlightSpeed;
            pieces[i]->Translate(Vec3{heading.x, fallSpeed, heading.z} * dt);
            pieces[i]->Rotate(kTumble * dt);
        }
        co_await wait::NextFrame();
    }

    // The ring joins only now, since it is to be hidden with the pieces but not to fly with them.
    pieces.push_back(ring);
    for (const Ref<Object> piece : pieces)
        if (piece) piece->SetActive(false);
}

} // namespace quarn
