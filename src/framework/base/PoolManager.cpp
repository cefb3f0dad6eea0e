/*
 * Lends out objects by pool name, moving each between a stack of free ones and a list of busy
 * ones. CreatePool fills the stack with inactive instances, GetInstance takes from it and
 * FreeInstance puts back.
 */
#include "framework/base/PoolManager.h"

namespace quarn {

void PoolManager::CreatePool(const std::string& name, const Template& source, int initialCount,
                             bool limited) {
    if (PoolExists(name)) return log::Error("A pool already exists for the object {}", name);
    Pool& pool = m_Pools[name] = {limited, source};
    // The pool stays registered even so, but has nothing to make instances from.
    if (!source) return log::Warning("The pool {} has no template", name);
    for (int i = 0; i < initialCount; ++i) {
        Object& instance = Instantiate(source, object);
        instance.name += std::to_string(i);
        instance.SetActive(false);
        pool.m_FreeInstances.push_back(instance);
    }
}

Ref<Object> PoolManager::GetInstance(const std::string& id) {
    if (!PoolExists(id)) {
        log::Error("There is no pool for the object {} ! can't return any object", id);
        return {};
    }
    auto& [limited, source, free, busy] = m_Pools[id];
    for (auto* instances : {&free, &busy}) std::erase(*instances, Ref<Object>{}); // destroyed elsewhere

    // With A and B busy, A the older, A is freed and handed out again, leaving the order B, A.
    if (free.empty() && limited && !busy.empty()) FreeInstance(id, busy.front());
    if (free.empty() && !limited && source) free.push_back(Instantiate(source));
    if (free.empty()) return {};

    const Ref<Object> instance = busy.emplace_back(free.back());
    free.pop_back();
    instance->SetActive(true);
    return instance;
}

// The reference comes by value because GetInstance passes an element of the very list that is
// erased from here.
void PoolManager::FreeInstance(const std::string& id, Ref<Object> instance) {
    if (!PoolExists(id)) return log::Error("There is no pool for the object {} ! can't free this object", id);
    Pool& pool = m_Pools[id];
    std::erase(pool.m_BusyInstances, instance);
    if (!instance) return;
    instance->SetActive(false);
    instance->SetParent(object);
    // Freeing twice must not stack an object twice, or two callers would get it.
    if (std::ranges::count(pool.m_FreeInstances, instance) == 0) pool.m_FreeInstances.push_back(instance);
}

void PoolManager::FreePool(const std::string& id) {
    if (!PoolExists(id)) return log::Error("There is no pool for the object {} ! can't free its objects", id);
    // Copied, since FreeInstance shrinks the busy list.
    for (const Ref<Object> instance : std::vector(m_Pools[id].m_BusyInstances)) FreeInstance(id, instance);
}

void PoolManager::FreeAllPools() {
    for (const auto& [id, pool] : m_Pools) FreePool(id);
}

void PoolManager::ReleasePool(const std::string& id) {
    // Once the pool is out of the map, freeing a busy instance under this name only logs an error.
    const auto released = m_Pools.extract(id);
    if (!released) return log::Error("There is no pool for the object {} ! can't release it", id);
    for (const Ref<Object> instance : released.mapped().m_FreeInstances)
        if (instance) instance->Destroy();
}

void PoolManager::ReleaseAllPools() {
    while (!m_Pools.empty()) ReleasePool(m_Pools.begin()->first);
}

// A name that already has a pool logs an error and keeps the existing one.
void PoolGenerator::OnFirstFrame() {
    for (const PoolingObject& pool : m_PoolingObjects)
        PoolManager::Instance()->CreatePool(pool.m_ID, pool.m_Template, pool.m_Count, m_isLimited);
}

} // namespace quarn
