#pragma once

#include "framework/reflection/TypeRegistry.h"

#include <array>

namespace quarn::Zorvik::Reflection {

using Arguments = std::array<Value, 5>;

/// A registered class, given by its type or by its name.
struct Class {
    const Type* type;
    std::string name;

    Class(const Type* known) : type(known), name(known ? known->name : "null") {}
    Class(const std::string& className) : type(FindType(className)), name(className) {}
    Class(const char* className) : Class(std::string(className)) {}
};

/// Reads, writes and calls registered members by name. A failure gives false or nothing.
struct Reflection {
    using Text = const std::string&;

    static inline Static<bool> LogEnabled;
    static void Log(Text text);
    static void LogWarning(Text text);
    static void LogError(Text text);
    /// Logs every field and property, whatever `LogEnabled` says.
    static void LogObject(const Value& object);

    static const MemberInfo* GetMemberInfo(const Type* type, Text name);
    /// Nothing when there are too many or too few objects, or one cannot be converted.
    static std::optional<Values> GetParameterList(const std::vector<Parameter>& parameters,
                                                  std::span<const Value> objects);
    /// Follows a path such as "wallet.Add(1, 2)".
    static Value GetValueFromPath(Value object, Text path);
    static bool SetInstanceMember(const Value& instance, Text member, const Value& value);

    static Value CallStaticClassMethod(const Class& type, Text method, const Arguments& arguments = {});
    static bool SetStaticClassMember(const Class& type, Text member, const Value& value);
    static Value GetStaticClassMember(const Class& type, Text member);

    static Value CallLibraryStaticClassMethod(Text library, Text type, Text method,
                                              const Arguments& arguments = {}) {
        return CallStaticClassMethod(QualifiedName(library, type), method, arguments);
    }
    static bool SetLibraryStaticClassMember(Text library, Text type, Text member, const Value& value) {
        return SetStaticClassMember(QualifiedName(library, type), member, value);
    }
    static Value GetLibraryStaticClassMember(Text library, Text type, Text member) {
        return GetStaticClassMember(QualifiedName(library, type), member);
    }

    /// These take what `scenes::FindByName` or `scenes::FindByTag` gives; an absent object fails silently.
    static bool SetSceneObjectComponentMember(Ref<Object> object, Text type, Text member, const Value& value);
    static Value GetSceneObjectComponentMember(Ref<Object> object, Text type, Text path);
    static Value CallSceneObjectComponentMethod(Ref<Object> object, Text type, Text method,
                                                const Arguments& arguments = {});
};

} // namespace quarn::Zorvik::Reflection
