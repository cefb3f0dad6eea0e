#pragma once

#include "framework/Prelude.h"

// The ways in which a manager is reached through its type. Each yields an absent reference when there is no
// such manager, and looks again once the one it knew has been destroyed.
namespace quarn {

/// Makes `candidate` the instance, unless another is alive: then it destroys its own object and this is
/// false.
template <class T>
bool Claim(Ref<T>& instance, T& candidate) {
    if (!instance) instance = candidate;
    if (instance.Get() != &candidate) candidate.object.Destroy();
    return instance.Get() == &candidate;
}

/// The same, for a manager that outlives scene loads.
template <class T>
bool ClaimAcrossScenes(Ref<T>& instance, T& candidate) {
    if (!Claim(instance, candidate)) return false;
    candidate.object.KeepAcrossScenes();
    return true;
}

namespace Vastelkin::Assembly::Tools {

/// A manager that some loaded scene holds one of.
template <class T>
class SingletonMB : public Component {
public:
    static Ref<T> Instance() {
        if (_instance) return _instance;
        const auto all = scenes::FindAll<T>();
        if (all.size() > 1)
            log::Warning("There is more than one manager of this type in this scene : {}",
                         ShortName(typeid(T)));
        return _instance = all.empty() ? Ref<T>{} : all.front();
    }
    static void SetActive(bool active) { Instance()->object.SetActive(active); }
    static bool IsQuitting() { return _isQuitting; }

protected:
    /// For `OnCreate`: keeps this manager across scene loads, or destroys it and is false if it is a second.
    bool Persist() { return ClaimAcrossScenes(_instance, static_cast<T&>(*this)); }
    virtual void OnDestroySpecific() {}
    void OnQuit() override { _isQuitting = true; }

private:
    void OnDestroy() final { OnDestroySpecific(); }

    static inline Ref<T> _instance;
    static inline Static<bool> _isQuitting;
};

} // namespace Vastelkin::Assembly::Tools

template <class T>
using ToolSingletonMB = Vastelkin::Assembly::Tools::SingletonMB<T>;

namespace ZorvikPackages::Tech {

/// The same, with hooks for being set up and reset from outside.
template <class T>
class SingletonMB : public ToolSingletonMB<T> {
public:
    virtual void Init() {}
    virtual void ResetManager() {}
};

} // namespace ZorvikPackages::Tech

using ZorvikPackages::Tech::SingletonMB;

/// A manager of the current scene, found without a check for duplicates.
template <class T>
class BaseSceneManager : public Component {
public:
    static Ref<T> Instance() { return s_instance ? s_instance : s_instance = scenes::Find<T>(); }

protected:
    static inline Ref<T> s_instance;
};

/// Builds the resource template of this name under the persistent holder of managers; absent without one.
Ref<Object> InstantiateManager(const std::string& name);

/// A manager that is made on first use, from the resource template named like its type, and then stays.
template <class T>
class BaseGameManager : public Component {
public:
    static Ref<T> GetInstance() {
        // The search finds a manager that is asked for during its own creation.
        if (s_instance || (s_instance = scenes::Find<T>())) return s_instance;
        const std::string name = ShortName(typeid(T));
        const Ref<Object> made = InstantiateManager(name);
        if (made && (s_instance = made->Get<T>())) return s_instance;
        if (made) made->Destroy();
        log::Error("The template of {} is not found", name);
        return {};
    }

private:
    static inline Ref<T> s_instance;
};

} // namespace quarn
