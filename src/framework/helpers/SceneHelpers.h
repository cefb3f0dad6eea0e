#pragma once

#include "framework/Prelude.h"

// Short ways to say common things about objects and their components.
namespace quarn {

namespace SceneObjects {

template <class T>
std::vector<Ref<T>> FindComponentsInChildrenWithTag(const Object& parent, std::string_view tag,
                                                    bool recursive) {
    std::vector<Ref<T>> found;
    for (const Ref<Object> child : parent.Children()) {
        if (const Ref<T> component = child->Get<T>(); component && child->tag == tag)
            found.push_back(component);
        if (recursive)
            std::ranges::copy(FindComponentsInChildrenWithTag<T>(*child, tag, true),
                              std::back_inserter(found));
    }
    return found;
}

/// On the first direct child with the tag.
template <class T>
Ref<T> FindComponentInChildWithTag(const Object& parent, std::string_view tag) {
    for (const Ref<Object> child : parent.Children())
        if (child->tag == tag) return child->Get<T>();
    return {};
}

template <class T>
Ref<T> GetComponentInChildrenRecursive(Object& parent, bool includeInactive) {
    return parent.GetInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenRecursive(Object& parent, bool includeInactive) {
    return parent.GetAllInChildren<T>(includeInactive);
}

/// Of everything drawn under the object but particles; nothing when that is nothing.
std::optional<Bounds> CalculateBounds(Object& object);
void SetLayerRecursive(Object& object, int layer);

} // namespace SceneObjects

namespace Transforms {

void SetX(ObjectOf target, float x);
void SetY(ObjectOf target, float y);
void SetZ(ObjectOf target, float z);
void SetLocalX(ObjectOf target, float x);
void SetLocalY(ObjectOf target, float y);
void SetLocalZ(ObjectOf target, float z);
void DestroyChildren(ObjectOf parent);
void DestroyChildrenImmediate(ObjectOf parent);

} // namespace Transforms

namespace Animators {

bool IsPlayingAnimation(const Animator& animator, std::string_view name);
bool IsPlayingAnimationTag(const Animator& animator, std::string_view tag);
bool IsTransitioningToAnimation(const Animator& animator, std::string_view name);
bool IsTransitioningToAnimationTag(const Animator& animator, std::string_view tag);

} // namespace Animators

/// Where a point of the world shows on a canvas, from its centre. Without a camera the main one is used.
Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera = {});

namespace Images {
inline void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}
} // namespace Images

namespace ParticleSystems {
void ToggleEmissionRecursive(ParticleSystem& system, bool enabled);
} // namespace ParticleSystems

/// A range is (lowest, highest).
namespace Vectors {

inline Vec3 Abs(Vec3 v) {
    return glm::abs(v);
}
/// The place on the ground.
inline Vec2 ToVector2(Vec3 v) {
    return {v.x, v.z};
}
inline float RandomBetween(Vec2 range, RandomGenerator& generator = random::Generator()) {
    return generator.Range(range.x, range.y);
}
/// Never the highest.
inline int RandomBetween(Int2 range) {
    return random::Range(range.x, range.y);
}
inline float Interpolate(Vec2 range, float t) {
    return Lerp(range.x, range.y, t);
}

} // namespace Vectors

/// Holds a scene's ordinary and event geometry for whoever swaps them.
class GeoRefs final : public Component {
public:
    Ref<Object> GameGeo, EventGameGeo;
};

/// Marks an operation for editing tools.
struct ExposeMethodInEditorAttribute {
    bool isValueChange = false;
    bool isForceExecuteInEditMode = false;
};

/// Marks an object for editing tools.
class EditorPopUp final : public Component {};

} // namespace quarn
