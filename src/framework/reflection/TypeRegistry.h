#pragma once

#include "framework/Prelude.h"

#include <any>
#include <typeindex>

namespace quarn::Zorvik::Reflection {

/// A bool, int, float, double, std::string, a vector of one of those, or an `Instance`. Empty is "nothing".
using Value = std::any;
using Values = std::vector<Value>;

/// An object that is pointed at, not owned, under its most derived type.
struct Instance {
    std::type_index type;
    void* address;
};

template <class T>
Value InstanceOf(T& object) {
    if constexpr (std::is_polymorphic_v<T>)
        return Instance{typeid(object), dynamic_cast<void*>(&object)};
    else
        return Instance{typeid(T), &object};
}

/// Nothing when the value cannot be expressed in that type. Text converts to a vector by its commas.
Value Convert(const Value& value, std::type_index type);
std::string ToText(const Value& value);

/// A method's parameter; one without a default has to be given.
struct Parameter {
    std::type_index type;
    Value defaultValue;
};

/// A field or property, which has `get` and perhaps `set`, or a method, which has `call`.
struct MemberInfo {
    std::string name;
    bool isStatic = false;
    std::type_index type = typeid(void);
    std::function<Value(void* self)> get;
    std::function<void(void* self, const Value&)> set;
    std::vector<Parameter> parameters;
    std::function<Value(void* self, const Values&)> call;
};

/// The members of one type, each registered by one call.
class Type {
public:
    std::string name, library;
    std::type_index id = typeid(void);
    std::vector<std::shared_ptr<const MemberInfo>> members;

    template <class C, class T>
    Type& Field(std::string member, T C::*field) {
        return Variable<T>(member, false,
                           [field](void* self) -> T& { return static_cast<C*>(self)->*field; });
    }
    template <class T>
    Type& Field(std::string member, Static<T>& field) {
        return Variable<T>(member, true, [&field](void*) -> T& { return *field; });
    }
    template <class C, class T>
    Type& Property(std::string member, T (C::*get)() const, void (C::*set)(T) = nullptr) {
        MemberInfo info{member, false, typeid(T)};
        info.get = [get](void* self) { return Value((static_cast<C*>(self)->*get)()); };
        if (set)
            info.set = [set](void* self, const Value& v) {
                (static_cast<C*>(self)->*set)(std::any_cast<T>(v));
            };
        return Add(std::move(info));
    }
    /// `defaults` are those of the last parameters.
    template <class C, class R, class... A>
    Type& Method(std::string member, R (C::*method)(A...), const Values& defaults = {}) {
        return Function<R, std::decay_t<A>...>(member, false, defaults, [method](void* self, auto... a) {
            return (static_cast<C*>(self)->*method)(a...);
        });
    }
    template <class R, class... A>
    Type& Method(std::string member, R (*method)(A...), const Values& defaults = {}) {
        return Function<R, std::decay_t<A>...>(member, true, defaults,
                                               [method](void*, auto... a) { return method(a...); });
    }

private:
    Type& Add(MemberInfo info) {
        members.push_back(std::make_shared<MemberInfo>(std::move(info)));
        return *this;
    }

    template <class T>
    Type& Variable(std::string member, bool isStatic, auto reach) {
        MemberInfo info{member, isStatic, typeid(T)};
        info.get = [reach](void* self) -> Value {
            if constexpr (std::is_class_v<T> && !std::ranges::range<T>)
                return InstanceOf(reach(self));
            else
                return reach(self);
        };
        info.set = [reach](void* self, const Value& value) { reach(self) = std::any_cast<T>(value); };
        return Add(std::move(info));
    }

    template <class R, class... A>
    Type& Function(std::string member, bool isStatic, const Values& defaults, auto invoke) {
        MemberInfo info{member, isStatic, typeid(R)};
        info.parameters = {Parameter{typeid(A), {}}...};
        for (std::size_t i = 1; i <= std::min(defaults.size(), sizeof...(A)); ++i)
            info.parameters.end()[-int(i)].defaultValue = defaults.end()[-int(i)];
        info.call = [invoke](void* self, const Values& given) {
            return [&]<std::size_t... I>(std::index_sequence<I...>)->Value {
                if constexpr (std::is_void_v<R>)
                    return invoke(self, std::any_cast<A>(given[I])...), Value{};
                else
                    return invoke(self, std::any_cast<A>(given[I])...);
            }
            (std::index_sequence_for<A...>{});
        };
        return Add(std::move(info));
    }
};

/// Makes a type known until the game quits: `Register(typeid(Ball), "Ball").Field("speed", &Ball::speed)`.
Type& Register(std::type_index id, std::string name, std::string library = {});
/// By its plain or its library-qualified name; null when unknown.
const Type* FindType(std::string_view name);
/// Null unless the value is an instance of a registered type.
const Type* TypeOf(const Value& value);
std::string QualifiedName(std::string_view library, std::string_view className);

} // namespace quarn::Zorvik::Reflection
