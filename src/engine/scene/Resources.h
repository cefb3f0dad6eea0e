#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

/// Authored things that behaviour asks for by name: templates, tables, records. Content provides them; each
/// is made on first use and kept until the game quits. A name may have a folder in front, "Skins/Star".
namespace engine::resources {

namespace detail {
using Erased = std::shared_ptr<void>;
void Provide(const std::type_info& type, std::string name, std::function<Erased()> make);
Erased Load(const std::type_info& type, std::string_view name);
std::vector<Erased> LoadFolder(const std::type_info& type, std::string_view folder);
} // namespace detail

template <class T>
void Provide(std::string name, std::function<T()> make) {
    detail::Provide(typeid(T), std::move(name), [make] { return std::make_shared<T>(make()); });
}

/// Null when nothing of this type has the name.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(detail::Load(typeid(T), name));
}

/// Everything of this type in a folder, in the order provided.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& each : detail::LoadFolder(typeid(T), folder))
        all.push_back(std::static_pointer_cast<T>(each));
    return all;
}

/// Provides and loads in one: for a mesh, material or template that many objects share.
template <class Make, class T = std::invoke_result_t<Make>>
T& Shared(std::string_view name, Make make) {
    if (auto existing = Load<T>(name)) return *existing;
    Provide<T>(std::string(name), make);
    return *Load<T>(name);
}

} // namespace engine::resources
