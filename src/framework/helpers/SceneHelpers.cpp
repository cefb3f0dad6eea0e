/*
 * Implements shortcuts for objects, transforms, animators, canvases and particles. They hold no
 * state of their own: each reads or changes the object it is given. The axis setters share
 * WithAxis, and the animator questions share Matches, which compares one label of one state.
 */
#include "framework/helpers/SceneHelpers.h"

namespace quarn {
namespace {

// The vector is a copy, so a setter reads the whole position, changes one axis here and writes all
// three back.
Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Null during a transition, so neither the state being left nor the one being entered counts as
// playing.
const AnimatorState* Playing(const Animator& animator) {
    return animator.IsInTransition() ? nullptr : animator.Current();
}

// The member pointer picks which label to compare, name or tag. A null state matches nothing.
bool Matches(const AnimatorState* state, std::string AnimatorState::*label, std::string_view wanted) {
    return state && state->*label == wanted;
}

} // namespace

std::optional<Bounds> SceneObjects::CalculateBounds(Object& object) {
    Bounds bounds;
    // False leaves inactive objects out. Particle systems are drawables too, and are skipped so
    // that they don't stretch the box.
    for (const Ref<Drawable> drawable : object.GetAllInChildren<Drawable>(false))
        if (!drawable.As<ParticleSystem>()) bounds.Include(drawable->WorldBounds());
    return bounds.IsEmpty() ? std::nullopt : std::optional(bounds);
}

void SceneObjects::SetLayerRecursive(Object& object, int layer) {
    object.Visit([layer](Object& each) {
        each.layer = layer;
        return true;
    });
}

void Transforms::SetX(ObjectOf target, float x) {
    target->SetPosition(WithAxis(target->Position(), 0, x));
}
void Transforms::SetY(ObjectOf target, float y) {
    target->SetPosition(WithAxis(target->Position(), 1, y));
}
void Transforms::SetZ(ObjectOf target, float z) {
    target->SetPosition(WithAxis(target->Position(), 2, z));
}
void Transforms::SetLocalX(ObjectOf target, float x) {
    target->SetLocalPosition(WithAxis(target->LocalPosition(), 0, x));
}
void Transforms::SetLocalY(ObjectOf target, float y) {
    target->SetLocalPosition(WithAxis(target->LocalPosition(), 1, y));
}
void Transforms::SetLocalZ(ObjectOf target, float z) {
    target->SetLocalPosition(WithAxis(target->LocalPosition(), 2, z));
}

void Transforms::DestroyChildren(ObjectOf parent) {
    for (const Ref<Object> child : parent->Children()) child->Destroy();
}

// The count is read anew on each pass and the last child taken, so the loop ends only because
// DestroyImmediately lowers ChildCount before it returns.
void Transforms::DestroyChildrenImmediate(ObjectOf parent) {
    while (parent->ChildCount() > 0) parent->Child(parent->ChildCount() - 1).DestroyImmediately();
}

bool Animators::IsPlayingAnimation(const Animator& animator, std::string_view name) {
    return Matches(Playing(animator), &AnimatorState::name, name);
}
bool Animators::IsPlayingAnimationTag(const Animator& animator, std::string_view tag) {
    return Matches(Playing(animator), &AnimatorState::tag, tag);
}
// Asks for the next state, not the current one, so an animation that is already playing does not
// count.
bool Animators::IsTransitioningToAnimation(const Animator& animator, std::string_view name) {
    return Matches(animator.Next(), &AnimatorState::name, name);
}
bool Animators::IsTransitioningToAnimationTag(const Animator& animator, std::string_view tag) {
    return Matches(animator.Next(), &AnimatorState::tag, tag);
}

Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera) {
    const Vec2 viewport((camera ? camera : Camera::Main())->WorldToViewport(worldPosition));
    // Subtracting a half moves the origin from the corner to the centre. On an 800 by 600 canvas,
    // a viewport point of (0.75, 0.5) becomes (200, 0).
    return (viewport - 0.5f) * canvas.object.Size();
}

void ParticleSystems::ToggleEmissionRecursive(ParticleSystem& system, bool enabled) {
    for (const Ref<ParticleSystem> each : system.object.GetAllInChildren<ParticleSystem>())
        each->emissionEnabled = enabled;
}

} // namespace quarn
