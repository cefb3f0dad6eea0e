#pragma once

#include "framework/Prelude.h"

// Three pieces for trying the kit out.
namespace quarn {

/// For a button that removes its own object.
class DemoDestroyOnClick final : public Component {
public:
    void DestroyOnClick() { object.Destroy(); }
};

/// Makes copies of a template, and takes the last one with it.
class DemoSpawnTemplate final : public Component {
public:
    Template templateToSpawn;
    Ref<Object> spawnParent;
    bool destroyOldSpawn = false;

    void SpawnTargetTemplate() {
        if (destroyOldSpawn) DestroySpawnedObject();
        if (spawnParent) spawned_ = Instantiate(templateToSpawn, spawnParent);
    }

    void DestroySpawnedObject() {
        if (spawned_) spawned_->Destroy();
    }

private:
    void OnDestroy() override { DestroySpawnedObject(); }

    Ref<Object> spawned_;
};

/// Shows an underlay while its own object has more than one child.
class DemoUnderlayEnable final : public Component {
public:
    Ref<Object> underlayObject;

private:
    void OnUpdate() override { underlayObject->SetActive(object.ChildCount() > 1); }
};

} // namespace quarn
