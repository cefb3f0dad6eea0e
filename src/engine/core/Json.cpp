/*
 * Builds JSON from the inside out: each value already holds its finished text, and objects and
 * arrays join the texts of their parts.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

/// The shortest text that reads back the same, and never as an integer.
template <class Real>
std::string RealText(Real value) {
    // JSON cannot express infinity or not-a-number.
    if (!std::isfinite(value)) return "null";
    const std::string text = fmt::format("{}", value);
    // A bare 2 becomes 2.0, while 0.5 and 1e+20 stay as they are.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

} // namespace

Json::Json(float value) : text_(RealText(value)) {}

Json::Json(double value) : text_(RealText(value)) {}

// The -1 turns indentation off; without the replace handler, dump would throw on malformed UTF-8.
Json::Json(std::string_view value)
    : text_(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {}

Json Json::Object(const Members& members) {
    std::string text;
    // Order and duplicate names are kept as given. Names pass through the string constructor to be
    // quoted and escaped.
    for (const auto& [name, value] : members)
        text += (text.empty() ? "" : ", ") + Json(name).text_ + ": " + value.text_;
    return Verbatim("{" + text + "}");
}

Json Json::Array(const std::vector<Json>& items) {
    std::string text;
    for (const Json& item : items) text += (text.empty() ? "" : ", ") + item.text_;
    return Verbatim("[" + text + "]");
}

// Nothing is escaped or checked here, so the text must already be valid JSON.
Json Json::Verbatim(std::string text) {
    Json json;
    json.text_ = std::move(text);
    return json;
}

} // namespace engine
