#pragma once

#include "engine/core/Json.h"
#include "framework/Prelude.h"

/// Reads and writes items as JSON. An item is a plain value, or a record with `static T FromJson(const
/// Data&)` and `Json ToJson() const`. Text that does not fit raises `AssetError`.
namespace quarn::JsonHelper {

namespace detail {

std::optional<Data> ReadFile(const std::filesystem::path& path);
bool WriteFile(const std::filesystem::path& path, const Json& json, bool append);
std::string Pretty(const Json& json);

template <class T>
T Read(const Data& data) {
    if constexpr (requires { T::FromJson(data); })
        return T::FromJson(data);
    else
        return data.As<T>();
}

template <class T>
Json Write(const T& item) {
    if constexpr (requires { item.ToJson(); })
        return item.ToJson();
    else
        return item;
}

template <class T>
std::vector<T> Unwrap(const Data& wrapper) {
    std::vector<T> items;
    for (const Data& item : wrapper["array"].Items()) items.push_back(Read<T>(item));
    return items;
}

template <class T>
Json Wrap(const std::vector<T>& items) {
    std::vector<Json> written;
    for (const T& item : items) written.push_back(Write(item));
    return Json::Object({{"array", Json::Array(written)}});
}

} // namespace detail

/// From an object whose member "array" holds the items.
template <class T>
std::vector<T> FromJsonArrayWithWrapper(std::string_view json) {
    return detail::Unwrap<T>(Data::Parse(json, "JSON text"));
}

template <class T>
std::vector<T> FromJsonArray(std::string_view json) {
    return FromJsonArrayWithWrapper<T>(fmt::format("{{ \"array\": {}}}", json));
}

template <class T>
std::string ToJsonArray(const std::vector<T>& items) {
    return detail::Pretty(detail::Wrap(items));
}

template <class T>
std::optional<T> Load(const std::filesystem::path& path) {
    const auto data = detail::ReadFile(path);
    return data ? std::optional(detail::Read<T>(*data)) : std::nullopt;
}

template <class T>
std::vector<T> LoadArray(const std::filesystem::path& path) {
    const auto data = detail::ReadFile(path);
    return data ? detail::Unwrap<T>(*data) : std::vector<T>{};
}

/// These two log an error and are false when the file could not be written.
template <class T>
bool Save(const std::filesystem::path& path, const T& item, bool append) {
    return detail::WriteFile(path, detail::Write(item), append);
}

template <class T>
bool SaveArray(const std::filesystem::path& path, const std::vector<T>& items, bool append) {
    return detail::WriteFile(path, detail::Wrap(items), append);
}

} // namespace quarn::JsonHelper
