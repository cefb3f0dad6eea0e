/*
 * Reads, writes and calls members by name, on a class's statics, on an instance or on a component
 * found in a scene object. The public methods settle the type and the instance, then go through
 * Get, Set or Call, which share the lookup and the check in Reachable. Outcomes are logged through
 * Report, as information or as a warning, when LogEnabled is on. A failure comes back as false or
 * as an empty Value.
 */
#include "framework/reflection/Reflection.h"

#include "framework/helpers/Strings.h"

namespace quarn::Zorvik::Reflection {
namespace {

using Text = Reflection::Text;

// Holds pointers into each type's member list, which must therefore stay alive and unchanged once
// a member has been looked up.
Static<std::map<const Type*, std::map<std::string, const MemberInfo*>>> memberInfoMap;

// Null for a Value that holds something other than an Instance, such as a number or a text.
void* AddressOf(const Value& value) {
    const auto* instance = std::any_cast<Instance>(&value);
    return instance ? instance->address : nullptr;
}

/// Without an instance only static members are within reach.
const MemberInfo* Reachable(const Type* type, const Value& self, Text name) {
    const MemberInfo* member = Reflection::GetMemberInfo(type, name);
    return member && (member->isStatic || AddressOf(self)) ? member : nullptr;
}

std::optional<Value> Get(const Type* type, const Value& self, Text name) {
    const MemberInfo* member = Reachable(type, self, name);
    if (!member || !member->get) return std::nullopt;
    // Wrapped explicitly, so that an empty Value from the getter still counts as a successful
    // read; only nullopt means failure.
    return std::make_optional(member->get(AddressOf(self)));
}

bool Set(const Type* type, const Value& self, Text name, const Value& value) {
    const MemberInfo* member = Reachable(type, self, name);
    // An empty Value stands for each kind of failure here: no such member, no setter or no
    // conversion. The test below thus also guarantees that member is not null.
    const Value converted = member && member->set ? Convert(value, member->type) : Value{};
    if (converted.has_value()) member->set(AddressOf(self), converted);
    return converted.has_value();
}

std::optional<Value> Call(const Type* type, const Value& self, Text name, std::span<const Value> given) {
    const MemberInfo* member = Reachable(type, self, name);
    if (!member || !member->call) return std::nullopt;
    // Checked and converted before the call, so a method never runs with a partly valid list.
    const auto arguments = Reflection::GetParameterList(member->parameters, given);
    if (!arguments) return std::nullopt;
    return std::make_optional(member->call(AddressOf(self), *arguments));
}

// Hands the outcome back, so that a caller can log and return in one expression.
bool Report(Text operation, bool succeeded, Text details) {
    if (succeeded)
        Reflection::Log(fmt::format("[Reflection.{}] {}", operation, details));
    else
        Reflection::LogWarning(fmt::format("[Reflection.{}] failed, {}", operation, details));
    return succeeded;
}

Value ReportResult(Text operation, std::string details, Text label, const std::optional<Value>& result) {
    // An empty Value inside the optional is still a success, as for a method that returns nothing.
    if (result) details += fmt::format(", {}: {}", label, ToText(*result));
    return Report(operation, result.has_value(), details) ? *result : Value{};
}

// Starts with a comma because it is appended to the description of the target: ", methodName: Add,
// arg0: 5".
std::string DescribeCall(Text method, const Arguments& arguments) {
    std::string text = ", methodName: " + method;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += fmt::format(", arg{}: {}", i, ToText(arguments[i]));
    return text;
}

std::string DescribeWrite(Text member, const Value& value) {
    return fmt::format(", memberName: {}, memberValue: {}", member, ToText(value));
}

std::string DescribeComponent(const Object& object, Text type) {
    return fmt::format("objectName: {}, className: {}", object.name, type);
}

Value FindComponent(Object& object, Text className) {
    if (const Type* type = FindType(className))
        for (const Ref<Component>& each : object.GetAllInChildren<Component>())
            if (Value instance = InstanceOf(*each); TypeOf(instance) == type) return instance;
    return {};
}

} // namespace

void Reflection::Log(Text text) {
    if (LogEnabled) log::Write(log::Level::Info, text);
}

void Reflection::LogWarning(Text text) {
    if (LogEnabled) log::Write(log::Level::Warning, text);
}

void Reflection::LogError(Text text) {
    if (LogEnabled) log::Write(log::Level::Error, text);
}

void Reflection::LogObject(const Value& object) {
    // Not subject to LogEnabled, unlike the three methods above; members without a getter are left
    // out.
    if (const Type* type = TypeOf(object))
        for (const auto& member : type->members)
            if (member->get) log::Info("{}:{}", member->name, ToText(member->get(AddressOf(object))));
}

const MemberInfo* Reflection::GetMemberInfo(const Type* type, Text name) {
    // Accepting a null type lets callers pass on the result of a failed type lookup and get an
    // ordinary miss.
    if (!type || name.empty()) return nullptr;
    auto& cache = (*memberInfoMap)[type];
    if (cache.contains(name)) return cache[name];
    // Only hits are cached, so a name that does not exist is searched for again each time. Of two
    // members with the same name, the first is used.
    for (const auto& member : type->members)
        if (member->name == name) return cache[name] = member.get();
    return nullptr;
}

std::optional<Values> Reflection::GetParameterList(const std::vector<Parameter>& parameters,
                                                   std::span<const Value> objects) {
    // Empty values are dropped before the count is checked, so unused slots do not matter: {5,
    // empty, empty} is one argument.
    Values list;
    for (const Value& each : objects)
        if (each.has_value()) list.push_back(each);
    if (list.size() > parameters.size()) return std::nullopt;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Defaults fill the tail: for two integer parameters, the second defaulting to 10, a given
        // {5} becomes {5, 10}. A default that does not convert fails the whole list.
        if (i == list.size()) list.push_back(parameters[i].defaultValue);
        list[i] = Convert(list[i], parameters[i].type);
        if (!list[i].has_value()) return std::nullopt;
    }
    return list;
}

Value Reflection::GetValueFromPath(Value object, Text path) {
    // Each segment is applied to the result of the one before it, so "a.b" reads b from the value
    // of a.
    for (const std::string& segment : Strings::Split(Strings::Trim(path), '.')) {
        const std::size_t open = segment.find('(');
        if (open == std::string::npos) {
            if (const auto value = Get(TypeOf(object), object, segment)) object = *value;
        } else if (segment.find(')', open) != std::string::npos) {
            // For "Add(2, 3)" open is 3 and the size 9, so four characters from index 4 are taken,
            // "2, 3". They are split and trimmed into the texts "2" and "3", which Call converts
            // to the parameters' types. The closing bracket must end the segment.
            Values given;
            for (const std::string& piece :
                 Strings::Split(segment.substr(open + 1, segment.size() - open - 2), ','))
                if (!piece.empty()) given.emplace_back(std::string(Strings::Trim(piece)));
            object = Call(TypeOf(object), object, segment.substr(0, open), given).value_or(Value{});
        }
    }
    return object;
}

bool Reflection::SetInstanceMember(const Value& instance, Text member, const Value& value) {
    // Report is reached only after a successful write, so a failed one returns false without a log
    // line.
    return Set(TypeOf(instance), instance, member, value) &&
           Report("SetInstanceMember", true,
                  "instanceType: " + ToText(instance) + DescribeWrite(member, value));
}

Value Reflection::CallStaticClassMethod(const Class& type, Text method, const Arguments& arguments) {
    // The empty Value passed as the instance limits the lookup to static methods.
    return ReportResult("CallStaticClassMethod", "classType: " + type.name + DescribeCall(method, arguments),
                        "returnValue", Call(type.type, {}, method, arguments));
}

bool Reflection::SetStaticClassMember(const Class& type, Text member, const Value& value) {
    return Report("SetStaticClassMember", Set(type.type, {}, member, value),
                  "classType: " + type.name + DescribeWrite(member, value));
}

Value Reflection::GetStaticClassMember(const Class& type, Text member) {
    return ReportResult("GetStaticClassMember", "classType: " + type.name + ", memberName: " + member,
                        "memberValue", Get(type.type, {}, member));
}

bool Reflection::SetSceneObjectComponentMember(Ref<Object> object, Text type, Text member,
                                               const Value& value) {
    // Returns before any logging, since the description needs the object's name.
    if (!object) return false;
    const Value component = FindComponent(*object, type);
    return Report("SetSceneObjectComponentMember", Set(TypeOf(component), component, member, value),
                  DescribeComponent(*object, type) + DescribeWrite(member, value));
}

Value Reflection::GetSceneObjectComponentMember(Ref<Object> object, Text type, Text path) {
    if (!object) return {};
    const Value component = FindComponent(*object, type);
    std::optional<Value> value;
    // Stays unset when the component is not found, which is what ReportResult takes as a failure.
    if (component.has_value()) value.emplace(GetValueFromPath(component, path));
    return ReportResult("GetSceneObjectComponentMember",
                        DescribeComponent(*object, type) + ", memberName: " + path, "memberValue", value);
}

Value Reflection::CallSceneObjectComponentMethod(Ref<Object> object, Text type, Text method,
                                                 const Arguments& arguments) {
    if (!object) return {};
    // If nothing is found, the empty Value runs through the same lookup and is reported as a
    // failed call.
    const Value component = FindComponent(*object, type);
    return ReportResult("CallSceneObjectComponentMethod",
                        DescribeComponent(*object, type) + DescribeCall(method, arguments), "returnValue",
                        Call(TypeOf(component), component, method, arguments));
}

} // namespace quarn::Zorvik::Reflection
