#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A value written as JSON, on one line; null by default. `Data` reads it back.
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : text_(value ? "true" : "false") {}
    Json(int value) : text_(std::to_string(value)) {}
    Json(float value);
    Json(double value);
    /// Bytes that are not UTF-8 become replacement characters.
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}
    template <class... Types>
    Json(const std::variant<Types...>& value)
        : Json(std::visit([](const auto& held) { return Json(held); }, value)) {}

    static Json Object(const Members& members);
    static Json Array(const std::vector<Json>& items);
    template <class Map>
    static Json ObjectOf(const Map& map) {
        return Object(Members(map.begin(), map.end()));
    }
    template <class Range>
    static Json ArrayOf(const Range& range) {
        return Array(std::vector<Json>(range.begin(), range.end()));
    }

    const std::string& Text() const { return text_; }

private:
    static Json Verbatim(std::string text);

    std::string text_ = "null";
};

} // namespace engine
