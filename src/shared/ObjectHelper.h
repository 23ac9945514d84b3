#pragma once
// What the game asks of reflection, over the field and handler tables (engine/core/Fields.h, Handlers.h) and the
// enum name tables (ENGINE_ENUM): mark scans, calls by name, enum names and positions, likeness over a map, and
// same-named field copies. T is always the type the caller names, never an object's run-time class.
// Stateless; the caller's thread.

#include <algorithm>
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handlers.h"
#include "shared/CollectionsHelper.h"

namespace ClientServerLib {

class ObjectHelper {
public:
    // action(const engine::HandlerMethod& method, const Attr& mark) for every mark of kind Attr on every method of
    // T's table, in the table's order (engine/core/Handlers.h), each method's marks in their order.
    template <class T, class Attr, class Action>
    static void OprationMethsAttribute(Action&& action) {
        engine::ForEachMark<T, Attr>(action);
    }

    // Calls the non-public instance method of T's table named key on obj; an empty value when there is none (or
    // it returns nothing). What the method throws reaches the caller.
    template <class T>
    static std::any CallPrivateMethod(T* obj, std::string_view key, std::span<const std::any> par) {
        for (const engine::HandlerMethod& method : engine::HandlersOf<T>())
            if (!method.IsStatic() && method.GetAccess() != engine::Access::Public && method.Name() == key)
                return method.Invoke(obj, par);
        return {};
    }
    // Calls the public static method of T's table named key; an empty value when there is none.
    template <class T>
    static std::any CallStaticMethod(std::string_view key, std::span<const std::any> par) {
        for (const engine::HandlerMethod& method : engine::HandlersOf<T>())
            if (method.IsStatic() && method.GetAccess() == engine::Access::Public && method.Name() == key)
                return method.Invoke(nullptr, par);
        return {};
    }
    // A static method gets obj followed by param as its arguments; an instance method runs on obj (an object of
    // the method's table class) with param. The result is dropped.
    template <class T>
    static void Run(const engine::HandlerMethod& methodInfo, T* obj, std::span<const std::any> param) {
        if (methodInfo.IsStatic()) {
            std::vector<std::any> args;
            args.reserve(param.size() + 1);
            args.emplace_back(obj);
            args.insert(args.end(), param.begin(), param.end());
            methodInfo.Invoke(nullptr, args);
        } else {
            if (methodInfo.Owner() != typeid(T))
                throw engine::HandlerCallError("Run: '" + methodInfo.Name() + "' belongs to another class's table");
            methodInfo.Invoke(obj, param);
        }
    }

    // The value of the enumeration T named exactly str (case matters); T{} when none is.
    template <engine::HasEnumValues T>
    static T FromString(std::string_view str) {
        for (const auto& entry : engine::EnumValuesOf<T>())
            if (entry.name == str) return entry.value;
        return T{};
    }

    // The name of value among T's values; empty when it has none.
    template <engine::HasEnumValues T>
    static std::string_view EnumName(T value) {
        for (const auto& entry : engine::EnumValuesOf<T>())
            if (entry.value == value) return entry.name;
        return {};
    }

    // The 0-based position of value among T's distinct values in ascending order (compared as unsigned numbers);
    // -1 when no value of T equals it.
    template <engine::HasEnumValues T>
    static int EnumIndex(long long value) {
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        std::vector<U> values;
        for (const auto& entry : engine::EnumValuesOf<T>()) values.push_back(static_cast<U>(entry.value));
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        for (std::size_t i = 0; i < values.size(); ++i)
            if (static_cast<long long>(static_cast<std::underlying_type_t<T>>(values[i])) == value) return static_cast<int>(i);
        return -1;
    }

    // True when a equals b, or when dic lists b under a or a under b, or when the lists under a and b share an
    // element.
    template <class T>
    static bool IsSuperEqual(const T& a, const T& b, const std::map<T, std::vector<T>>* dic) {
        if (a == b) return true;
        if (!dic) return false;
        const std::vector<T>* la = Find(*dic, a);
        const std::vector<T>* lb = Find(*dic, b);
        if (la && std::find(la->begin(), la->end(), b) != la->end()) return true;
        if (lb && std::find(lb->begin(), lb->end(), a) != lb->end()) return true;
        return la && lb && CollectionsHelper::IntersectAB(*la, *lb);
    }
    // One-way: true when t equals nt, or when the list under t holds nt.
    template <class T>
    static bool IsSuperEqualAngle(const T& t, const T& nt, const std::map<T, std::vector<T>>* dic) {
        if (t == nt) return true;
        if (!dic) return false;
        const std::vector<T>* list = Find(*dic, t);
        return list && !list->empty() && std::find(list->begin(), list->end(), nt) != list->end();
    }

    // Copies each field of inner to the first field of outer with the same name. Empty pointers and optionals are
    // not copied; pointers are copied, not what they point at. A same-named field of a type that cannot take the
    // value throws std::invalid_argument (fields copied before it stay copied). Nothing when either is null.
    template <engine::HasFields Inner, engine::HasFields Outer>
    static void LCBFN(const Inner* inner, Outer* outer) {
        if (!inner || !outer) return;
        engine::ForEachField(*inner, [&](std::string_view name, const auto& value) {
            if (detail::IsNullValue(value)) return;
            bool done = false;
            engine::ForEachField(*outer, [&](std::string_view outerName, auto& target) {
                if (done || outerName != name) return;
                done = true;
                if constexpr (std::is_assignable_v<decltype(target)&, decltype(value)>)
                    target = value;
                else
                    throw std::invalid_argument("LCBFN: field '" + std::string(name) + "' cannot take the value's type");
            });
        });
    }

    template <class T>
    static void Swap(T& t1, T& t2) {
        using std::swap;
        swap(t1, t2);
    }

private:
    template <class T>
    static const std::vector<T>* Find(const std::map<T, std::vector<T>>& dic, const T& key) {
        const auto it = dic.find(key);
        return it == dic.end() ? nullptr : &it->second;
    }
};

}  // namespace ClientServerLib
