/*
 * Loads the template before looking for the shared holder, so a missing template returns early and
 * leaves no empty holder behind.
 */
#include "framework/base/Singleton.h"

namespace quarn {

Ref<Object> InstantiateManager(const std::string& name) {
    const auto source = resources::Load<Template>(name);
    if (!source) return {};
    Ref<Object> holder = scenes::FindByName("GameManagers");
    if (!holder) {
        holder = CreateObject("GameManagers");
        holder->KeepAcrossScenes();
    }
    return Instantiate(*source, holder);
}

} // namespace quarn
