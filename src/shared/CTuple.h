#pragma once
// Small value tuples with fields A to F, copied on assignment, written to JSON as {"A":..,"B":..}. CTuple<> is the
// static factory: CTuple<>::Create(a, b) and CTuple<>::DeBox<T1, T2>(boxed).

#include <any>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace ClientServerLib {

template <class... T>
struct CTuple;

template <class T1>
struct CTuple<T1> {
    T1 A{};
    bool operator==(const CTuple&) const = default;
    ENGINE_FIELDS(CTuple, A)
};
template <class T1, class T2>
struct CTuple<T1, T2> {
    T1 A{};
    T2 B{};
    bool operator==(const CTuple&) const = default;
    ENGINE_FIELDS(CTuple, A, B)
};
template <class T1, class T2, class T3>
struct CTuple<T1, T2, T3> {
    T1 A{};
    T2 B{};
    T3 C{};
    bool operator==(const CTuple&) const = default;
    ENGINE_FIELDS(CTuple, A, B, C)
};
template <class T1, class T2, class T3, class T4>
struct CTuple<T1, T2, T3, T4> {
    T1 A{};
    T2 B{};
    T3 C{};
    T4 D{};
    bool operator==(const CTuple&) const = default;
    ENGINE_FIELDS(CTuple, A, B, C, D)
};
template <class T1, class T2, class T3, class T4, class T5>
struct CTuple<T1, T2, T3, T4, T5> {
    T1 A{};
    T2 B{};
    T3 C{};
    T4 D{};
    T5 E{};
    bool operator==(const CTuple&) const = default;
    ENGINE_FIELDS(CTuple, A, B, C, D, E)
};
template <class T1, class T2, class T3, class T4, class T5, class T6>
struct CTuple<T1, T2, T3, T4, T5, T6> {
    T1 A{};
    T2 B{};
    T3 C{};
    T4 D{};
    T5 E{};
    T6 F{};
    bool operator==(const CTuple&) const = default;
    ENGINE_FIELDS(CTuple, A, B, C, D, E, F)
};

template <>
struct CTuple<> {
    // The tuple with A = msg1, B = msg2, and so on (1 to 6 fields).
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 6)
    static CTuple<std::decay_t<T>...> Create(T&&... msg) {
        return CTuple<std::decay_t<T>...>{std::forward<T>(msg)...};
    }

    // The tuple made from a list of boxed values, element i converted to the i-th field's type; an empty element
    // gives the field's default. A shorter list or an element of another type throws std::invalid_argument.
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 6)
    static CTuple<T...> DeBox(std::span<const std::any> obj) {
        if (obj.size() < sizeof...(T))
            throw std::invalid_argument("DeBox: " + std::to_string(obj.size()) + " values for a tuple of " +
                                        std::to_string(sizeof...(T)));
        return Make<T...>(obj, std::index_sequence_for<T...>{});
    }
    // obj must hold a std::vector<std::any>.
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 6)
    static CTuple<T...> DeBox(const std::any& obj) {
        return DeBox<T...>(BoxedList(obj));
    }

private:
    // The list obj holds; throws std::invalid_argument when it holds something else. Out of line: inlined into
    // every DeBox, gcc's bounds check under ThreadSanitizer took the any's small buffer for the vector.
    static std::span<const std::any> BoxedList(const std::any& obj);

    template <class... T, std::size_t... I>
    static CTuple<T...> Make(std::span<const std::any> obj, std::index_sequence<I...>) {
        return CTuple<T...>{Unbox<T>(obj[I], I)...};
    }
    template <class T>
    static T Unbox(const std::any& value, std::size_t index) {
        if (!value.has_value()) return T{};
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        throw std::invalid_argument("DeBox: value " + std::to_string(index) + " has another type");
    }
};

}  // namespace ClientServerLib
