#pragma once

#include "engine/scene/Object.h"

/// The loaded scenes. Loads and unloads happen between frames, in the order asked.
namespace engine::scenes {

enum class Mode {
    /// Ends every loaded scene and becomes the active one.
    Single,
    Additive,
};

/// `build` gets the scene's invisible root and hangs the scene's objects under it.
void Register(std::string name, Template::Builder build);

/// The promises resolve when the work is done.
Promise Load(std::string name, Mode mode = Mode::Single);
/// Unloads every loaded scene of this name. If the active one goes, the latest other takes its place.
Promise Unload(std::string name);

bool IsLoaded(std::string_view name);
/// In the order they were loaded.
std::vector<std::string> Loaded();

/// The scene that takes new objects; empty when none is loaded.
std::string Active();
void SetActive(std::string_view name);
/// Raised with the old and the new active scene, while the objects of a leaving scene still exist.
inline Event<const std::string&, const std::string&> activeChanged;

/// The invisible root of every loaded scene, the persistent one first.
std::span<Object* const> Roots();
int ObjectCount();

/// The first active object with this name or tag.
Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);

namespace detail {
std::vector<Component*> FindComponents(bool (*matches)(Component*));
}

/// Every component of a type, inactive ones too, oldest first.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (Component* each :
         detail::FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
        found.push_back(static_cast<T*>(each));
    return found;
}

template <class T>
Ref<T> Find() {
    auto all = FindAll<T>();
    return all.empty() ? Ref<T>{} : all.front();
}

} // namespace engine::scenes
