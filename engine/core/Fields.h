#pragma once
// Field tables: per type, a static list of (declared name, member pointer) that generic visitors walk
// (JSON records, template settings, field copies). Pure compile-time data: no registration, no state, any thread.
//
// Declaring a table, inside the class (private members are fine, the macro expands in the class):
//     struct Pos { int x = 0; int y = 0; ENGINE_FIELDS(Pos, x, y) };
//     struct Named : Pos { std::string name; ENGINE_FIELDS_WITH_BASE(Named, Pos, name) };   // x, y, name
// or by hand, when a key must differ from the member's name:
//     static constexpr auto Fields() { return std::make_tuple(engine::Field{"id", &T::identifier}); }
// For a type that cannot be edited, specialise engine::FieldTable<T> with `static constexpr auto Get()`.
// Order: a base's fields come first, then the type's own, each in the order written.
//
// Enumerations get a name table the same way, next to the enum (found by argument-dependent lookup):
//     enum class Mode { Off, On };  ENGINE_ENUM(Mode, Off, On)

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// One field: the name it is written under and a pointer to the member (of T or of a base of T).
template <class Owner, class Member>
struct Field {
    using OwnerType = Owner;
    using MemberType = Member;

    std::string_view name;
    Member Owner::*member;

    template <class T> constexpr Member& Get(T& object) const { return object.*member; }
    template <class T> constexpr const Member& Get(const T& object) const { return object.*member; }
};
template <class Owner, class Member>
Field(std::string_view, Member Owner::*) -> Field<Owner, Member>;

// Specialise for types whose own body cannot declare Fields().
template <class T>
struct FieldTable;

template <class T>
concept HasOwnFields = requires { T::Fields(); };
template <class T>
concept HasFieldTable = requires { FieldTable<T>::Get(); };
template <class T>
concept HasFields = HasOwnFields<std::remove_cv_t<T>> || HasFieldTable<std::remove_cv_t<T>>;

// The tuple of engine::Field of T, bases first.
template <HasFields T>
constexpr auto FieldsOf() {
    using U = std::remove_cv_t<T>;
    if constexpr (HasFieldTable<U>) return FieldTable<U>::Get();
    else return U::Fields();
}

template <HasFields T>
constexpr std::size_t FieldCount() { return std::tuple_size_v<decltype(FieldsOf<T>())>; }

// visit(const engine::Field<Owner, Member>& field) for each field of T in table order.
template <HasFields T, class Visit>
constexpr void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, FieldsOf<T>());
}

// visit(std::string_view name, Member& value) for each field of object in table order; const objects give const refs.
template <HasFields T, class Visit>
constexpr void ForEachField(T& object, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, object.*(field.member)), ...); }, FieldsOf<T>());
}

// ---- enumerations ----

template <class E>
struct EnumValue {
    std::string_view name;
    E value;
};

template <class E>
concept HasEnumValues = std::is_enum_v<E> && requires { EnumValues(static_cast<E*>(nullptr)); };

// The std::array of engine::EnumValue<E> declared by ENGINE_ENUM, in the order written.
template <HasEnumValues E>
constexpr auto EnumValuesOf() { return EnumValues(static_cast<E*>(nullptr)); }

}  // namespace engine

// ---- declaration macros ----
// A for-each over up to 256 arguments with C++20 __VA_OPT__.

#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND4(...) ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND3(...) ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND2(...) ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_DETAIL_FOR_EACH(macro, arg, ...) \
    __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_HELPER(macro, arg, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_HELPER(macro, arg, first, ...) \
    macro(arg, first) __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, arg, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_HELPER

#define ENGINE_DETAIL_FIELD(Type, member) , std::make_tuple(::engine::Field{#member, &Type::member})
#define ENGINE_DETAIL_ENUM_VALUE(Enum, value) ::engine::EnumValue<Enum>{#value, Enum::value},

// Inside a class body: the table of Type's own fields.
#define ENGINE_FIELDS(Type, ...) \
    static constexpr auto Fields() { return std::tuple_cat(std::tuple<>{} ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, Type, __VA_ARGS__)); }

// Inside a class body: Base's table followed by Type's own fields.
#define ENGINE_FIELDS_WITH_BASE(Type, Base, ...)                                                    \
    static constexpr auto Fields() {                                                                \
        return std::tuple_cat(::engine::FieldsOf<Base>() ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, Type, __VA_ARGS__)); \
    }

// After an enumeration, in its namespace: its value names, in the order written.
#define ENGINE_ENUM(Enum, ...)                                                                        \
    [[maybe_unused]] constexpr auto EnumValues(Enum*) {                                               \
        return std::array{ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_VALUE, Enum, __VA_ARGS__)};         \
    }
