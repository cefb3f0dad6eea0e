/*
 * Merges several meshes into one renderer by baking each source's placement into a shared mesh and
 * turning the source renderer off. Dynamic batches are kept by material and can be rebuilt or
 * undone, because each model remembers its members. Static batches are grouped by material, color
 * and layer, and nothing here turns their sources back on. A static controller registers with the
 * manager, if there is one, which batches it at once or holds it until ExecuteAllPending.
 */
#include "framework/performance/Batching.h"

namespace quarn {
namespace {

using Renderers = std::vector<Ref<MeshRenderer>>;

// A combined mesh is drawn with a single material, so a renderer with extra materials is left out,
// as is one that is null or lacks a mesh or material.
bool IsCombinable(Ref<MeshRenderer> renderer) {
    return renderer && renderer->mesh && renderer->material && renderer->extraMaterials.empty();
}

std::string CombinedName(const Material& material) {
    return "Combined mesh for material " + material.name;
}

MeshPtr Combine(const Renderers& sources, const Object& space) {
    // The product takes a vertex from its source through the world into the batch's space: a
    // source at x = 12 lands at x = 2 in an unrotated, unscaled batch at x = 10.
    const Mat4 toSpace = glm::inverse(space.WorldMatrix());
    Mesh whole;
    for (const auto& source : sources)
        if (IsCombinable(source)) whole += source->mesh->Transformed(toSpace * source->object.WorldMatrix());
    return Share(std::move(whole));
}

/// Replaces the objects' renderers with one for each look among them.
void Batch(std::vector<Ref<Object>>& objects, Object& root) {
    // The list is the caller's own, so Execute also loses the null entries of staticObjects.
    std::erase_if(objects, [](Ref<Object> each) { return !each; });
    std::vector<Renderers> groups;
    for (const auto& each : objects) {
        const auto renderer = each->Get<MeshRenderer>();
        if (!IsCombinable(renderer) || !renderer->IsEnabled() || !each->IsActiveSelf()) continue;
        // Comparing with the front is enough, since the rest of a group was matched against it
        // too.
        const auto group = std::ranges::find_if(groups, [&](const Renderers& others) {
            const MeshRenderer& other = *others.front();
            return other.material == renderer->material && other.color == renderer->color &&
                   other.object.layer == each->layer;
        });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(renderer);
        // Once off, a renderer fails the IsEnabled test above, so an object that is listed twice
        // or batched again adds its mesh only once.
        renderer->SetEnabled(false);
    }
    for (const Renderers& group : groups) {
        const MeshRenderer& first = *group.front();
        Object& batch = root.AddChild(CombinedName(*first.material));
        batch.layer = first.object.layer;
        batch.Add<MeshRenderer>(Combine(group, batch), first.material).color = first.color;
    }
}

} // namespace

void RuntimeDynamicBatchingController::OnCreate() {
    if (keepAcrossScenes) object.KeepAcrossScenes();
}

void RuntimeDynamicBatchingController::Add(Object& source, bool instantly) {
    const auto renderer = source.Get<MeshRenderer>();
    if (!IsCombinable(renderer)) return;
    const MaterialPtr& material = renderer->material;
    CombineModel& model = combined[material];
    if (!model.renderer)
        model.renderer = CreateObject(CombinedName(*material)).Add<MeshRenderer>(nullptr, material);
    // A queued renderer goes on drawing itself until ApplyPendingChanges; an instant one becomes
    // the model's only member.
    if (instantly)
        model.Rebuild({renderer});
    else
        model.pending.push_back(renderer);
}

void RuntimeDynamicBatchingController::CombineModel::Rebuild(std::vector<Ref<MeshRenderer>> sources) {
    // Old members are turned on before new ones are turned off, so that a renderer in both lists
    // ends up off and a dropped one draws itself again.
    for (const auto& member : members)
        if (member) member->SetEnabled(true);
    members = std::move(sources);
    renderer->mesh = Combine(members, renderer->object);
    for (const auto& member : members)
        if (member) member->SetEnabled(false);
}

void RuntimeDynamicBatchingController::AddRecursive(Object& source, bool instantly) {
    Add(source, instantly);
    for (const auto& child : source.Children()) AddRecursive(*child, instantly);
}

void RuntimeDynamicBatchingController::ApplyPendingChanges() {
    for (auto& [material, model] : combined) {
        if (model.renderer) model.Rebuild(model.pending);
        model.pending.clear();
    }
}

void RuntimeDynamicBatchingController::Clear() {
    for (auto& [material, model] : combined) {
        if (model.renderer) model.renderer->object.Destroy();
        // Waiting in the queue turns nothing off, so only members need to be turned on.
        for (const auto& member : model.members)
            if (member) member->SetEnabled(true);
    }
    combined.clear();
}

void RuntimeStaticBatchingController::OnCreate() {
    if (const auto manager = RuntimeStaticBatchingManager::Instance()) manager->Register(*this);
}

void RuntimeStaticBatchingController::Execute() {
    Batch(staticObjects, object);
}

Ref<RuntimeStaticBatchingManager> RuntimeStaticBatchingManager::Instance() {
    // A search that finds nothing is remembered too, and later calls return the same null.
    if (!std::exchange(*accessed, true)) instance = scenes::Find<RuntimeStaticBatchingManager>();
    return instance;
}

// The scene that holds one brings another each time that it loads again, and the first one found serves them
// all.
void RuntimeStaticBatchingManager::OnFirstFrame() {
    if (const auto first = Instance(); first && first.Get() != this) return object.Destroy();
    object.KeepAcrossScenes();
}

void RuntimeStaticBatchingManager::Register(RuntimeStaticBatchingController& controller) {
    if (executeOnStart)
        controller.Execute();
    else
        pendingControllers.push_back(controller);
}

void RuntimeStaticBatchingManager::ExecuteAllPending() {
    log::Info("Executing {} pending RuntimeStaticBatchingControllers in batch", pendingControllers.size());
    std::vector<Ref<Object>> objects;
    // The list is emptied as it is read, so no registration is batched twice; null controllers are
    // skipped.
    for (const auto& controller : std::exchange(pendingControllers, {}))
        if (controller) std::ranges::copy(controller->staticObjects, std::back_inserter(objects));
    if (!root) RefreshRoot();
    Batch(objects, *root);
}

void RuntimeStaticBatchingManager::RefreshRoot() {
    if (root) root->Destroy();
    root = object.AddChild("Combined mesh root");
}

} // namespace quarn
