#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Keeps one combined mesh for each material, rebuilt from the objects added since the last time. What is in
/// a combined mesh is not drawn again on its own.
class RuntimeDynamicBatchingController final : public ToolSingletonMB<RuntimeDynamicBatchingController> {
public:
    bool keepAcrossScenes = false;

    void Add(Object& source, bool instantly);
    void AddRecursive(Object& source, bool instantly);
    void ApplyPendingChanges();
    void Clear();

private:
    struct CombineModel {
        Ref<MeshRenderer> renderer;
        std::vector<Ref<MeshRenderer>> pending, members;

        void Rebuild(std::vector<Ref<MeshRenderer>> sources);
    };

    void OnCreate() override;

    std::map<MaterialPtr, CombineModel> combined;
};

/// Names objects that never move apart, so that they can be drawn as one.
class RuntimeStaticBatchingController final : public Component {
public:
    std::vector<Ref<Object>> staticObjects;
    std::vector<MeshPtr> meshes;

    void Execute();

private:
    void OnCreate() override;
};

/// Batches the controllers' objects as they register, or all together later.
class RuntimeStaticBatchingManager final : public Component {
public:
    bool executeOnStart = false;
    Ref<Object> root;

    /// Looked for only once.
    static Ref<RuntimeStaticBatchingManager> Instance();
    void Register(RuntimeStaticBatchingController& controller);
    void ExecuteAllPending();
    void RefreshRoot();

private:
    void OnFirstFrame() override;

    static inline Ref<RuntimeStaticBatchingManager> instance;
    static inline Static<bool> accessed;
    std::vector<Ref<RuntimeStaticBatchingController>> pendingControllers;
};

/// The meshes that the combining tools could not read. An editor's tool fills it; the game only carries it.
struct RuntimeBatchingReport {
    std::vector<MeshPtr> nonReadableAssets;
};

namespace RuntimeBatchingTools {

/// Makes a model's mesh readable, so that it can be combined. The game keeps every mesh that it draws in
/// memory, so there is nothing to do.
inline void SetIsReadable(const MeshPtr& /*model*/) {}

} // namespace RuntimeBatchingTools
} // namespace quarn
