/*
 * Queues scene loads and unloads, and carries them out in order when ApplyRequests is called. Each
 * scene is one root object in a shared list, with the persistent root at the front and made on
 * demand. Replacing or removing a scene first moves the active reference, then shuts and frees the
 * old roots. Lookups and counts walk the same list of roots.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Lifecycle.h"

#include <ranges>

namespace engine {
namespace {

struct SceneList {
    std::map<std::string, Template::Builder, std::less<>> builders;
    /// Owned; the persistent scene's first.
    std::vector<Object*> roots;
    Ref<Object> active;
    std::vector<std::pair<std::function<void()>, Promise>> requests;
};

Static<SceneList> list;

// Roots() makes the persistent root if need be, so there is one to skip. The result is a copy,
// which lets callers add or remove roots while they hold it.
std::vector<Object*> LoadedRoots() {
    const auto roots = scenes::Roots();
    return {roots.begin() + 1, roots.end()};
}

// Several loaded scenes may share a name; the one loaded last wins.
Object* Latest(std::string_view name) {
    const auto roots = LoadedRoots();
    for (Object* root : roots | std::views::reverse)
        if (root->name == name) return root;
    return nullptr;
}

void Activate(Object* root) {
    if (list->active == root) return;
    const std::string previous = scenes::Active();
    list->active = root;
    scenes::activeChanged.Raise(previous, scenes::Active());
}

// Shuts every root before freeing the first, so what runs during shutting still finds the objects
// of the others. Each root leaves the list before it is freed, so no walk over the roots meets it.
void End(const std::vector<Object*>& roots) {
    for (Object* root : roots) Lifecycle::Shut(*root);
    for (Object* root : roots) {
        std::erase(list->roots, root);
        Lifecycle::Free(std::unique_ptr<Object>(root));
    }
}

// An unknown name returns before anything ends, so the present scenes stay. With scene A loaded, a
// Single load of B takes the roots from persistent, A through persistent, A, B to persistent, B;
// only then is B built and woken.
void LoadNow(const std::string& name, scenes::Mode mode) {
    const auto builder = list->builders.find(name);
    if (builder == list->builders.end()) return log::Error("There is no scene named \"{}\"", name);

    // Taken before the new root is added, or a Single load would end that too.
    const auto earlier = LoadedRoots();
    Object& root = *list->roots.emplace_back(Lifecycle::MakeRoot(name).release());
    if (mode == scenes::Mode::Single || !list->active) Activate(&root);
    if (mode == scenes::Mode::Single) End(earlier);
    Guarded(root, [&] { builder->second(root); });
    Lifecycle::Wake(root);
}

// The last root with another name becomes active, or none if all are leaving. With A, B, A loaded,
// unloading A activates B and ends both As.
void UnloadNow(const std::string& name) {
    std::vector<Object*> leaving;
    Object* successor = nullptr;
    for (Object* root : LoadedRoots()) {
        if (root->name == name)
            leaving.push_back(root);
        else
            successor = root;
    }
    if (scenes::Active() == name) Activate(successor);
    End(leaving);
}

Promise Request(std::function<void()> work) {
    return list->requests.emplace_back(std::move(work), Promise{}).second;
}

// The label picks the name or the tag to compare. Roots are left out, so a scene's name is not
// taken for an object's.
Ref<Object> FindActive(std::string Object::*label, std::string_view wanted) {
    Ref<Object> found;
    for (Object* root : scenes::Roots()) {
        root->Visit([&](Object& each) {
            if (found || !each.IsActive()) return false;
            if (&each != root && each.*label == wanted) found = each;
            return true;
        });
    }
    return found;
}

} // namespace

Owner PersistentOwner() {
    return scenes::PersistentRoot();
}

void scenes::Register(std::string name, Template::Builder build) {
    list->builders[std::move(name)] = std::move(build);
}
Promise scenes::Load(std::string name, Mode mode) {
    return Request([=] { LoadNow(name, mode); });
}
Promise scenes::Unload(std::string name) {
    return Request([=] { UnloadNow(name); });
}
bool scenes::IsLoaded(std::string_view name) {
    return Latest(name) != nullptr;
}

std::vector<std::string> scenes::Loaded() {
    std::vector<std::string> names;
    for (const Object* root : LoadedRoots()) names.push_back(root->name);
    return names;
}

std::string scenes::Active() {
    return list->active ? list->active->name : "";
}

void scenes::SetActive(std::string_view name) {
    if (!IsLoaded(name))
        return log::Error("The scene \"{}\" is not loaded and cannot be the active one", name);
    Activate(Latest(name));
}

// The persistent root is in the list before it wakes, so a nested call finds it. The span is valid
// only until a root is added or removed.
std::span<Object* const> scenes::Roots() {
    if (list->roots.empty())
        Lifecycle::Wake(*list->roots.emplace_back(Lifecycle::MakeRoot("Persistent").release()));
    return list->roots;
}

Object& scenes::PersistentRoot() {
    return *Roots().front();
}
Object& scenes::ActiveRoot() {
    return list->active ? *list->active : PersistentRoot();
}

int scenes::ObjectCount() {
    int count = 0;
    for (Object* root : Roots()) {
        root->Visit([&](Object& each) {
            count += &each != root;
            return true;
        });
    }
    return count;
}

Ref<Object> scenes::FindByName(std::string_view name) {
    return FindActive(&Object::name, name);
}
Ref<Object> scenes::FindByTag(std::string_view tag) {
    return FindActive(&Object::tag, tag);
}

std::vector<Component*> scenes::detail::FindComponents(bool (*matches)(Component*)) {
    return Lifecycle::FindComponents(matches);
}

void scenes::ApplyRequests() {
    // Takes the whole queue first, so work requested while this runs waits for the next call.
    for (const auto& [work, done] : std::exchange(list->requests, {})) {
        work();
        done.Resolve();
    }
}

// Drops waiting requests without resolving them, and ends the persistent root after all scenes.
void scenes::EndAll() {
    list->requests.clear();
    Lifecycle::FreeDoomed();
    End(LoadedRoots());
    End({&PersistentRoot()});
    Lifecycle::FreeDoomed();
}

} // namespace engine
