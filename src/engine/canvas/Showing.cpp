/*
 * Walks down from each outermost canvas and lists what can be painted or hit, in painting order. A
 * Showing is passed down by value, so what a canvas, group or mask changes reaches its own subtree
 * and not its siblings. Collect then sorts the list by canvas order, and Topmost searches it from
 * the end, where the things painted last are.
 */
#include "engine/canvas/Showing.h"

#include "engine/render/ParticleSystem.h"

namespace engine::canvas {
namespace {

enum class Role { None, Canvas, Group, Mask, Graphic, Particles };

Role FindRole(const Component* component) {
    if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
    if (dynamic_cast<const Canvas*>(component)) return Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
    if (dynamic_cast<const Mask*>(component)) return Role::Mask;
    if (dynamic_cast<const ParticleSystem*>(component)) return Role::Particles;
    return Role::None;
}

// Five casts for every component would be most of the cost of a walk.
Static<std::unordered_map<const std::type_info*, Role>> rolesByType;

// Keyed by the dynamic type, so the casts run once for each class and not for each component.
Role RoleOf(const Component& component) {
    const auto [entry, isNew] = rolesByType->try_emplace(&typeid(component));
    if (isNew) entry->second = FindRole(&component);
    return entry->second;
}

struct Walk {
    Purpose purpose;
    Rect screen{Vec2{0}, Size()};
    std::vector<Showing> found;

    void Visit(const Object& object, Showing state) {
        // Inherit goes through all components before Take sees the first, so a group or mask also
        // affects a graphic that stands before it on the same object.
        if (!object.IsActive() || !Inherit(object, state)) return;
        for (const auto& component : object.Components())
            if (component->IsEnabled()) Take(*component, state);
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), state);
    }

    /// False when nothing from here down can matter.
    bool Inherit(const Object& object, Showing& state) const {
        for (const auto& component : object.Components()) {
            const Role role = RoleOf(*component);
            if (!component->IsEnabled()) {
                if (role == Role::Canvas) return false;
            } else if (role == Role::Canvas) {
                // An order of 0 means that the canvas keeps the order of the one around it.
                if (const int order = static_cast<const Canvas&>(*component).sortOrder) state.order = order;
            } else if (role == Role::Group) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                state.alpha *= Clamp01(group.alpha);
                state.blocksRaycasts &= group.blocksRaycasts;
            } else if (role == Role::Mask) {
                state.clip = state.clip.Intersection(object.WorldRect());
            }
        }
        // A fully transparent group still catches the pointer, and one that lets the pointer
        // through is still painted. An empty clip does not end the walk, because a graphic below
        // that is not maskable goes back to the whole screen.
        return purpose == Purpose::Painting ? state.alpha > 0 : state.blocksRaycasts;
    }

    void Take(const Component& component, Showing state) {
        const Role role = RoleOf(component);
        if (role != Role::Graphic && role != Role::Particles) return;
        state.component = &component;
        if (role == Role::Graphic) state.graphic = static_cast<const Graphic*>(&component);
        if (state.graphic && !state.graphic->maskable) state.clip = screen;
        const bool catches = state.graphic && state.graphic->raycastTarget;
        if (!state.clip.IsEmpty() && (purpose == Purpose::Painting || catches)) found.push_back(state);
    }
};

} // namespace

bool Showing::Catches(Vec2 point) const {
    const Object& object = component->object;
    const Rect visible = VisibleRect();
    if (visible.IsEmpty() || !visible.Contains(point)) return false;

    // Solved in the plane of the screen, so that a depth scale of 0 does no harm.
    const Mat4& world = object.WorldMatrix();
    // The first two columns carry the x and y axes. With a scale of 2 and an origin at (100, 50),
    // the point (110, 60) becomes (5, 5) in the object. Axes that collapse to a line have no
    // inverse, and such an object catches nothing.
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    return glm::determinant(axes) != 0 &&
           object.LocalRect().Contains(glm::inverse(axes) * (point - Vec2(world[3])));
}

std::vector<Showing> Collect(Purpose purpose) {
    Walk walk{purpose};
    for (const Ref<Canvas> each : *all)
        if (each && each->IsActiveAndEnabled() && each->IsOutermost())
            walk.Visit(each->object, {.clip = walk.screen});
    // The sort must be stable: among equal orders, the order of the walk is what puts children
    // over their parents.
    std::ranges::stable_sort(walk.found, {}, &Showing::order);
    return std::move(walk.found);
}

Ref<Object> Topmost(std::span<const Showing> catchers, Vec2 pixel) {
    const Vec2 point = FromScreen(pixel);
    for (auto each = catchers.rbegin(); each != catchers.rend(); ++each)
        if (each->Catches(point)) return each->component->object;
    return {};
}

} // namespace engine::canvas
