/*
 * Per-frame motion for the map's scenery and camera. Everything is computed from current
 * positions, time or values stored at creation, so pooled objects can jump without special
 * handling. Work that depends on the rig runs in the late update, after the rig's own update has
 * moved it.
 */
#include "meta/map/SagaMapMotion.h"

#include "framework/helpers/SceneHelpers.h"
#include "meta/map/SagaMapCameraController.h"

namespace quarn {

void SurfacesInView::OnLateUpdate() {
    const SagaMapCameraController& rig = *SagaMapCameraController::Instance();
    const float ahead = object.Position().z - lead - rig.object.Position().z;
    const bool inView = ahead > rig.viewRange.x + kMargin && ahead < rig.viewRange.y - kMargin;
    // Off the near end one step, and back at the far end the next: it rises anew.
    risen_ =
        ahead >= rig.viewRange.y - kMargin ? 0 : MoveTowards(risen_, inView ? 1 : 0, kSpeed * time::Delta());
    object.SetLocalScale(std::max(0.001f, Evaluate(Ease::OutBack, risen_)));
}

void RocksOnSwell::OnUpdate() {
    const Vec3 place = object.Position();
    const double phase = time::Now() * 1.4 + place.x + place.z;
    object.SetLocalEuler(Vec3{std::sin(phase * 0.7), 0, std::sin(phase)} * degrees);
}

void EndlessScenery::OnLateUpdate() {
    const float nearEnd = SagaMapCameraController::Instance()->object.Position().z - kKeptBehind;
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& piece = object.Child(i);
        const float z = piece.Position().z;
        // With length 20 and the near end at 26, a piece at 25 gives -1 round and moves to 45.
        // Backward scrolling works alike. The length must not be zero.
        if (const float rounds = std::floor((z - nearEnd) / length); rounds != 0)
            Transforms::SetZ(piece, z - rounds * length);
    }
}

void FitsTallScreens::OnCreate() {
    fieldOfView_ = object.Get<Camera>()->fieldOfView;
    pitch_ = object.LocalEuler().x;
}

void FitsTallScreens::OnLateUpdate() {
    const float tallness = canvas::Size().y / canvas::kReferenceSize.y;
    // Scales the half-angle's tangent, not the angle: 60 degrees at tallness 1.25 become about
    // 71.6, and the pitch drops by 5.8 to hold the bottom edge.
    const float fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(fieldOfView_) / 2) * tallness));
    object.Get<Camera>()->fieldOfView = fieldOfView;
    object.SetLocalEuler({pitch_ - (fieldOfView - fieldOfView_) / 2, 0, 0});
}

} // namespace quarn
