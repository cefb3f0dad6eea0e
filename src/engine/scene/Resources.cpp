/*
 * Keeps a shelf of named makers per type and runs a maker when its name is first loaded. The map
 * serves lookup by name, while the separate list remembers the order of first providing for folder
 * loads.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Static.h"

#include <map>
#include <typeindex>

namespace engine::resources::detail {
namespace {

struct Resource {
    std::function<Erased()> make;
    Erased value;
};

struct Shelf {
    std::map<std::string, Resource, std::less<>> byName;
    std::vector<std::string> order;
};

Static<std::map<std::type_index, Shelf>> shelves;

} // namespace

void Provide(const std::type_info& type, std::string name, std::function<Erased()> make) {
    Shelf& shelf = (*shelves)[type];
    // Providing a name again drops the made value but keeps its place in the order.
    if (shelf.byName.insert_or_assign(name, Resource{std::move(make)}).second) shelf.order.push_back(name);
}

Erased Load(const std::type_info& type, std::string_view name) {
    auto& byName = (*shelves)[type].byName;
    const auto found = byName.find(name);
    if (found == byName.end()) return nullptr;
    Resource& resource = found->second;
    if (!resource.value) resource.value = resource.make();
    return resource.value;
}

std::vector<Erased> LoadFolder(const std::type_info& type, std::string_view folder) {
    const std::string prefix = std::string(folder) + '/';
    std::vector<Erased> all;
    // Iterates over a copy, since a maker run by Load may provide more names.
    for (const std::string& name : std::vector((*shelves)[type].order))
        if (name.starts_with(prefix)) all.push_back(Load(type, name));
    return all;
}

} // namespace engine::resources::detail
