/*
 * Keeps the registered types in one map keyed by type index, and turns plain values into one
 * another. Convert and ToText both use ForPlainType to get from a runtime type to the matching
 * template case. Numbers are taken as held or else parsed from the value's text, and vectors go
 * piece by piece back through Convert. A conversion that fails gives an empty value, so callers
 * test for that.
 */
#include "framework/reflection/TypeRegistry.h"

#include "framework/helpers/Strings.h"

#include <cmath>

namespace quarn::Zorvik::Reflection {
namespace {

Static<std::map<std::type_index, Type>> types;

// A cast matches only the exact type held, so each numeric type is tried in turn. Whatever remains
// goes through its text, where " True " counts as 1.
std::optional<double> ToNumber(const Value& value) {
    if (auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (auto* number = std::any_cast<int>(&value)) return *number;
    if (auto* number = std::any_cast<float>(&value)) return *number;
    if (auto* number = std::any_cast<double>(&value)) return *number;
    const std::string text = Strings::ToLower(Strings::Trim(ToText(value)));
    if (text == "true" || text == "false") return text == "true";
    return Strings::ParseInteger<double>(text);
}

// One piece that cannot be converted fails the whole vector, so no shortened result is returned.
template <class T>
Value ToArray(const Value& value) {
    std::vector<T> array;
    for (const std::string& piece : Strings::Split(ToText(value), ',')) {
        const Value element = Convert(piece, typeid(T));
        if (!element.has_value()) return {};
        array.push_back(std::any_cast<T>(element));
    }
    return array;
}

/// Calls `use` with a sample of whichever plain type this is, or `useArray` for a vector of it.
template <class... T>
void Dispatch(std::type_index type, auto use, auto useArray) {
    ((type == typeid(T) ? use(T{}) : type == typeid(std::vector<T>) ? useArray(T{}) : void()), ...);
}

void ForPlainType(std::type_index type, auto use, auto useArray) {
    Dispatch<bool, int, float, double, std::string>(type, use, useArray);
}

template <class T>
Value ToPlain(const Value& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return ToText(value);
    } else {
        const auto number = ToNumber(value);
        if (!number) return {};
        if constexpr (std::is_same_v<T, bool>) return *number != 0;
        // Rounding comes before the range check: 2.6 becomes the int 3, while 3e9 gives nothing,
        // since casting it would be undefined. NaN fails both comparisons.
        const double rounded = std::is_integral_v<T> ? std::nearbyint(*number) : *number;
        const bool fits =
            rounded >= std::numeric_limits<T>::lowest() && rounded <= std::numeric_limits<T>::max();
        return fits ? Value(T(rounded)) : Value{};
    }
}

} // namespace

Value Convert(const Value& value, std::type_index type) {
    // An empty value stays empty here; further on, a string target would turn it into the text
    // "null".
    if (!value.has_value() || type == value.type()) return value;
    Value result;
    ForPlainType(
        type, [&]<class T>(T) { result = ToPlain<T>(value); },
        [&]<class T>(T) { result = ToArray<T>(value); });
    return result;
}

std::string ToText(const Value& value) {
    if (!value.has_value()) return "null";
    if (auto* literal = std::any_cast<const char*>(&value)) return *literal ? *literal : "null";
    if (const Type* type = TypeOf(value)) return type->name;
    std::string text;
    ForPlainType(
        value.type(), [&]<class T>(T) { text = fmt::format("{}", std::any_cast<T>(value)); },
        [&]<class T>(T) {
            // The separator is empty for the first element only, so {1, 2, 3} gives "1,2,3", which
            // ToArray can split again.
            const char* comma = "";
            for (const auto& each : std::any_cast<const std::vector<T>&>(value))
                text += fmt::format("{}{}", std::exchange(comma, ","), each);
        });
    return text;
}

// Registering an id again renames it but keeps its members. Map nodes do not move, so pointers
// from FindType stay valid.
Type& Register(std::type_index id, std::string name, std::string library) {
    Type& type = (*types)[id];
    type.id = id;
    type.name = std::move(name);
    type.library = std::move(library);
    return type;
}

const Type* FindType(std::string_view name) {
    for (const auto& [id, type] : *types)
        if (type.name == name || QualifiedName(type.library, type.name) == name) return &type;
    return nullptr;
}

const Type* TypeOf(const Value& value) {
    const auto* instance = std::any_cast<Instance>(&value);
    return instance && types->contains(instance->type) ? &types->at(instance->type) : nullptr;
}

std::string QualifiedName(std::string_view library, std::string_view className) {
    return fmt::format("{}, {}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", className, library);
}

} // namespace quarn::Zorvik::Reflection
