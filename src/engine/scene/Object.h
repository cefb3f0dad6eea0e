#pragma once

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A recipe for an object: a name and the function that builds it. Cheap to copy; empty by default.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    const std::string& Name() const;
    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;

private:
    friend struct Lifecycle;
    struct Recipe {
        std::string name;
        Builder build;
    };
    std::shared_ptr<const Recipe> recipe_;
};

/// What is somewhere under an object, so that a walk can skip the branches that hold none of it.
enum class Contents : std::uint8_t { Colliders = 1, Drawables = 2 };

/// Which of its two placements an object keeps when it changes parent.
enum class Keep { World, Local };

/// A node of a scene: a transform that carries components and children. Its scene owns it.
class Object final : public Entity, public Transform {
public:
    std::string name;
    std::string tag = "Untagged";
    /// 0 to 31; cameras choose the layers that they draw. A new child starts on its parent's.
    int layer = 0;
    /// A promise that everything under this object stays within this many world units of it, which lets
    /// drawing and physics skip the whole branch. 0 promises nothing.
    float reach = 0;

    ~Object() override;

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, with every ancestor active, and no longer being built.
    bool IsActive() const { return active_; }

    /// Destroys the object and all under it at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed_; }
    /// Takes the object out of its scene now. Its memory, and every `Ref`, last to the end of the frame.
    void DestroyImmediately();
    /// Moves the object to the top of the scene that no load ends.
    void KeepAcrossScenes();

    Object& AddChild(std::string childName);
    /// Absent for an object at the top of its scene.
    Ref<Object> Parent() const;
    /// An absent parent moves the object to the top of its scene.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    int ChildCount() const { return int(children_.size()); }
    /// Raises an error for an index out of range.
    Object& Child(int index) const;
    /// A snapshot, safe to hold while children come and go.
    std::vector<Ref<Object>> Children() const;
    /// The descendant at a path of names such as "Panel/Title".
    Ref<Object> Find(std::string_view path) const;
    /// True also for the ancestor itself.
    bool IsUnder(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Held to the valid range. Later siblings draw over earlier ones on a canvas.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    const std::string& SceneName() const;
    /// The template that this was made from, if any.
    const Template& Source() const { return source_; }
    std::string Path() const override;

    /// On an object that is already active the component gets `OnCreate` and `OnEnable` at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        building_ = this;
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    /// The first component that is a T, which may also be an interface; null if none.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return TryGet<T>();
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = TryGet<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        for (const Object* each = this; each; each = each->ParentNode())
            if (T* match = each->TryGet<T>()) return match;
        return {};
    }
    /// On this object and under it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = true) {
        std::vector<Ref<T>> found;
        Visit([&](Object& each) {
            if (!includeInactive && !each.activeSelf_) return false;
            for (const auto& component : each.components_)
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            return true;
        });
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = true) {
        auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? Ref<T>{} : all.front();
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// Walks this object and those under it, parents first. The visitor returns whether to go on into the
    /// children, and must not change the hierarchy.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        if (!visitor(*this)) return;
        for (Transform* child : children_) static_cast<Object*>(child)->Visit(visitor);
    }
    void MarkContents(Contents contents);
    bool MayContain(Contents contents) const { return contents_ & std::uint8_t(contents); }

private:
    friend class Component;
    friend struct Lifecycle;

    Object(std::string name, Object* parent);
    Object* ParentNode() const { return static_cast<Object*>(parent_); }
    Object& SceneRoot();
    void Attach(Component* component);
    void Link(Object* parent);

    static inline Object* building_ = nullptr; // whose component is being constructed

    std::vector<std::unique_ptr<Component>> components_;
    Template source_;
    std::uint8_t contents_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dormant_ = false; // being built: no callback runs under it yet
    bool doomed_ = false;
};

/// A parameter that takes an object or any of its components, however they are held.
class ObjectOf {
public:
    ObjectOf(Object& object) : object_(object) {}
    ObjectOf(Ref<Object> object) : object_(object) {}
    ObjectOf(const Component& component) : object_(component.object) {}
    ObjectOf(const Component* component) : object_(component ? &component->object : nullptr) {}
    template <std::derived_from<Component> T>
    ObjectOf(Ref<T> component) : ObjectOf(component.Get()) {}

    Ref<Object> Get() const { return object_; }
    Object* operator->() const { return &*object_; }

private:
    Ref<Object> object_;
};

/// Where a new object goes. What is left out stays as the template built it.
struct Placement {
    /// The top of the active scene when absent.
    Ref<Object> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// A new, empty object at the top of the active scene.
Object& CreateObject(std::string name);
/// Builds the template whole and places it; only then do its components get their first callbacks.
Object& Instantiate(const Template& source, const Placement& placement = {});
inline Object& Instantiate(const Template& source, Ref<Object> parent) {
    return Instantiate(source, Placement{parent});
}
/// Another instance of the template that `original` was made from.
inline Object& Copy(const Object& original, Ref<Object> parent = {}) {
    return Instantiate(original.Source(), parent);
}

} // namespace engine
