#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Named pools of reusable objects. A limited pool never grows: when dry it recycles its oldest busy object.
class PoolManager final : public SingletonMB<PoolManager> {
public:
    void CreatePool(const std::string& name, const Template& source, int initialCount, bool limited);
    bool PoolExists(const std::string& id) const { return m_Pools.contains(id); }

    /// An active instance, or nothing.
    Ref<Object> GetInstance(const std::string& id);
    void FreeInstance(const std::string& id, Ref<Object> instance);
    void FreePool(const std::string& id);
    void FreeAllPools();

    /// Destroys the free instances and forgets the pool; the busy ones live on.
    void ReleasePool(const std::string& id);
    void ReleaseAllPools();

private:
    struct Pool {
        bool m_LimitedPool = false;
        Template m_Template;
        /// A stack.
        std::vector<Ref<Object>> m_FreeInstances;
        /// Oldest first.
        std::vector<Ref<Object>> m_BusyInstances;
    };

    std::map<std::string, Pool> m_Pools;
};

/// A pool that a scene asks for.
struct PoolingObject {
    std::string m_ID;
    int m_Count = 0;
    Template m_Template;
};

/// Creates its scene's pools at the first frame.
class PoolGenerator final : public Component {
public:
    std::vector<PoolingObject> m_PoolingObjects;
    bool m_isLimited = false;

private:
    void OnFirstFrame() override;
};

} // namespace quarn
