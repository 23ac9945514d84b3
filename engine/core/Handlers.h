#pragma once
// Handler tables: per class, the methods that handle message codes, with the marks that name their codes; they
// stand in for method reflection. A class's table is built once on first use (thread-safe) and never changes;
// Invoke runs the method on the calling thread, and a virtual method dispatches to the target's override.
//
// Declaring, inside the class, as a public static member (it may name private methods):
//     static void DeclareHandlers(engine::HandlerList<Self, Base>& list) {   // Base = void: no handler base
//         list.Public("OnCoins", &Self::OnCoins, SomeMark(1), SomeMark(5, 9));
//         list.Private("OnSecret", &Self::OnSecret, SomeMark(std::vector{3, 3}));
//         list.Protected("OnTick", &Self::OnTick);   // an override that carries no mark of its own
//     }
// A mark is any class derived from engine::HandlerMark (one code, an inclusive range or a list of codes).
// The access given is the method's access in C++, which the table cannot see by itself.
//
// Table order, fixed (delivery order follows it):
//   1. the class's own entries in the order declared: every one, public or not, instance or static;
//   2. then the entries of Base's table in its order, leaving out static ones, private ones and those whose name the
//      class declares again (its override: its own entry, with its own marks only, stands in for the base's).
// A class without its own DeclareHandlers gets its nearest declaring base's table, filtered as in 2.
// Bases named here must be public bases.
//
// Arguments are std::any; a parameter of type P takes an argument holding exactly std::decay_t<P>, an empty
// argument as P{} (nullptr for pointers), and a std::any parameter takes the argument as it is. A wrong count or
// type throws HandlerCallError; what the method throws passes through. Parameters may be values or const references.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"

namespace engine {

template <class T, class Base = void>
class HandlerList;
template <class T>
struct HandlerTableBuilder;

// Base of mark kinds; a kind is found by its class (a derived kind counts as its base kind).
class HandlerMark {
public:
    virtual ~HandlerMark() = default;
    virtual const std::vector<int>& MarkCodes() const = 0;

    static std::vector<int> CodeRange(int min, int max);  // min to max inclusive, ascending; empty when min > max
};

enum class Access { Public, Protected, Private };

// Arguments that do not fit the method's parameters.
class HandlerCallError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One method of a class's table. Addresses stay valid for the life of the process.
class HandlerMethod {
public:
    using Invoker = std::function<std::any(void* target, std::span<const std::any> args)>;

    const std::string& Name() const { return name; }
    bool IsStatic() const { return isStatic; }
    Access GetAccess() const { return access; }
    std::size_t Arity() const { return arity; }
    std::type_index Owner() const { return owner; }             // the class whose table holds this entry
    std::type_index DeclaringType() const { return declaring; }  // the class that declared it
    const std::vector<std::shared_ptr<const HandlerMark>>& Marks() const { return marks; }

    // The marks of kind M on this method, in their order.
    template <class M>
    std::vector<const M*> MarksOf() const;

    // target: an Owner() object (as that class's pointer, cast to void*); ignored for a static method.
    // The result is the method's return value, empty for void.
    std::any Invoke(void* target, std::span<const std::any> args) const;
    std::any Invoke(void* target, int code, const std::any& payload) const;

private:
    template <class T, class B>
    friend class HandlerList;
    template <class T>
    friend struct HandlerTableBuilder;

    std::string name;
    bool isStatic = false;
    Access access = Access::Public;
    std::size_t arity = 0;
    std::type_index owner = typeid(void);
    std::type_index declaring = typeid(void);
    std::vector<std::shared_ptr<const HandlerMark>> marks;
    Invoker invoker;
};

// The class's table, built on first use.
template <class T>
const std::vector<HandlerMethod>& HandlersOf();

// The first entry of that name in T's table, or null.
template <class T>
const HandlerMethod* FindHandler(std::string_view name);

// visit(const HandlerMethod&, const M& mark) for each mark of kind M on each method of T, in table order.
template <class T, class M, class Visit>
void ForEachMark(Visit&& visit);

// visit(const HandlerMethod&, int code) for each code of each mark of kind M, in table then mark order;
// a code that a mark lists twice is visited twice.
template <class T, class M, class Visit>
void ForEachCode(Visit&& visit);

// ---- implementation ----

namespace detail {

template <class P>
decltype(auto) HandlerArgument(const std::any& arg, std::optional<std::remove_cvref_t<P>>& fallback,
                               const std::string& method, std::size_t index) {
    using D = std::remove_cvref_t<P>;
    static_assert(!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>,
                  "handler parameters are values or const references");
    const D* value = nullptr;
    if constexpr (std::is_same_v<D, std::any>) {
        value = &arg;
    } else {
        value = std::any_cast<D>(&arg);
        if (!value && !arg.has_value()) {
            if constexpr (std::is_default_constructible_v<D>) value = &fallback.emplace();
        }
    }
    if (!value)
        throw HandlerCallError("argument " + std::to_string(index) + " of '" + method + "' is " +
                               (arg.has_value() ? ReadableTypeName(arg.type()) : "empty") + " where it takes " +
                               ReadableTypeName(typeid(D)));
    if constexpr (std::is_lvalue_reference_v<P>) return *value;
    else return D(*value);
}

template <class R, class Call>
std::any HandlerResult(Call&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
        return {};
    } else if constexpr (std::is_copy_constructible_v<std::decay_t<R>>) {
        return std::any(std::decay_t<R>(call()));
    } else {
        call();
        return {};
    }
}

void CheckHandlerArity(const std::string& method, std::size_t expected, std::size_t given);

template <class... Args, class Call, std::size_t... I>
std::any CallWithArguments(const std::string& method, std::span<const std::any> args, Call&& call,
                           std::index_sequence<I...>) {
    CheckHandlerArity(method, sizeof...(Args), args.size());
    std::tuple<std::optional<std::remove_cvref_t<Args>>...> fallbacks;
    return call(HandlerArgument<Args>(args[I], std::get<I>(fallbacks), method, I)...);
}

// What Add needs of a method pointer: its class (void for a static one), result and parameters.
template <class C, class R, class... A>
struct MethodShape {
    using Result = R;
    using Class = C;
    static constexpr bool isStatic = std::is_void_v<C>;
    static constexpr std::size_t arity = sizeof...(A);
    template <class Call>
    static std::any Apply(const std::string& name, std::span<const std::any> args, Call&& call) {
        return CallWithArguments<A...>(name, args, call, std::index_sequence_for<A...>{});
    }
};

template <class M>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> : MethodShape<C, R, A...> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodShape<C, R, A...> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodShape<C, R, A...> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodShape<C, R, A...> {};
template <class R, class... A>
struct MethodTraits<R (*)(A...)> : MethodShape<void, R, A...> {};
template <class R, class... A>
struct MethodTraits<R (*)(A...) noexcept> : MethodShape<void, R, A...> {};

// The class whose table an inherited DeclareHandlers fills, and that class's base.
template <class T, class B>
struct DeclaredBy {
    using Class = T;
    using Base = B;
};
template <class T, class B>
DeclaredBy<T, B> DeclaringList(void (*)(HandlerList<T, B>&));

template <class T>
concept DeclaresHandlers = requires { DeclaringList(&T::DeclareHandlers); };

}  // namespace detail

// Filled by T::DeclareHandlers; see the top of this file.
template <class T, class Base>
class HandlerList {
public:
    template <class Method, class... Marks>
    HandlerList& Public(std::string_view name, Method method, Marks&&... marks) {
        return Add(Access::Public, name, method, std::forward<Marks>(marks)...);
    }
    template <class Method, class... Marks>
    HandlerList& Protected(std::string_view name, Method method, Marks&&... marks) {
        return Add(Access::Protected, name, method, std::forward<Marks>(marks)...);
    }
    template <class Method, class... Marks>
    HandlerList& Private(std::string_view name, Method method, Marks&&... marks) {
        return Add(Access::Private, name, method, std::forward<Marks>(marks)...);
    }

private:
    template <class U>
    friend struct HandlerTableBuilder;

    template <class Method, class... Marks>
    HandlerList& Add(Access access, std::string_view name, Method method, Marks&&... marks) {
        using Traits = detail::MethodTraits<Method>;
        static_assert((std::is_base_of_v<HandlerMark, std::decay_t<Marks>> && ...), "marks derive from HandlerMark");
        if constexpr (!Traits::isStatic)
            static_assert(std::is_base_of_v<typename Traits::Class, T>, "a method of the class or of a base");
        HandlerMethod entry;
        entry.name = std::string(name);
        entry.isStatic = Traits::isStatic;
        entry.access = access;
        entry.arity = Traits::arity;
        entry.owner = typeid(T);
        entry.declaring = typeid(T);
        (entry.marks.push_back(std::make_shared<const std::decay_t<Marks>>(std::forward<Marks>(marks))), ...);
        std::string methodName = entry.name;
        entry.invoker = [method, methodName](void* target, std::span<const std::any> args) -> std::any {
            return Traits::Apply(methodName, args, [&](auto&&... a) {
                return detail::HandlerResult<typename Traits::Result>([&]() -> decltype(auto) {
                    if constexpr (Traits::isStatic) return method(std::forward<decltype(a)>(a)...);
                    else return (static_cast<T*>(target)->*method)(std::forward<decltype(a)>(a)...);
                });
            });
        };
        entries.push_back(std::move(entry));
        return *this;
    }

    std::vector<HandlerMethod> entries;
};

template <class T>
struct HandlerTableBuilder {
    // The entries of Base's table that T inherits, with calls on a T target.
    template <class Base>
    static void Inherit(std::vector<HandlerMethod>& table) {
        static_assert(std::is_base_of_v<Base, T>, "a handler base is a base class");
        const std::size_t own = table.size();
        for (const HandlerMethod& base : HandlersOf<Base>()) {
            if (base.isStatic || base.access == Access::Private) continue;
            bool overridden = false;
            for (std::size_t i = 0; i < own && !overridden; ++i) overridden = table[i].name == base.name;
            if (overridden) continue;
            HandlerMethod entry = base;
            entry.owner = typeid(T);
            entry.invoker = [inner = base.invoker](void* target, std::span<const std::any> args) {
                Base* asBase = target ? static_cast<Base*>(static_cast<T*>(target)) : nullptr;
                return inner(asBase, args);
            };
            table.push_back(std::move(entry));
        }
    }

    static std::vector<HandlerMethod> Build() {
        if constexpr (detail::DeclaresHandlers<T>) {
            using Declared = decltype(detail::DeclaringList(&T::DeclareHandlers));
            using Class = typename Declared::Class;
            using Base = typename Declared::Base;
            std::vector<HandlerMethod> table;
            if constexpr (std::is_same_v<Class, T>) {
                HandlerList<T, Base> list;
                T::DeclareHandlers(list);
                table = std::move(list.entries);
                if constexpr (!std::is_void_v<Base>) Inherit<Base>(table);
            } else {
                Inherit<Class>(table);
            }
            return table;
        } else {
            return {};
        }
    }
};

template <class T>
const std::vector<HandlerMethod>& HandlersOf() {
    static const std::vector<HandlerMethod> table = HandlerTableBuilder<T>::Build();
    return table;
}

template <class T>
const HandlerMethod* FindHandler(std::string_view name) {
    for (const HandlerMethod& method : HandlersOf<T>())
        if (method.Name() == name) return &method;
    return nullptr;
}

template <class M>
std::vector<const M*> HandlerMethod::MarksOf() const {
    std::vector<const M*> found;
    for (const auto& mark : marks)
        if (auto typed = dynamic_cast<const M*>(mark.get())) found.push_back(typed);
    return found;
}

template <class T, class M, class Visit>
void ForEachMark(Visit&& visit) {
    for (const HandlerMethod& method : HandlersOf<T>())
        for (const M* mark : method.MarksOf<M>()) visit(method, *mark);
}

template <class T, class M, class Visit>
void ForEachCode(Visit&& visit) {
    ForEachMark<T, M>([&](const HandlerMethod& method, const M& mark) {
        for (int code : mark.MarkCodes()) visit(method, code);
    });
}

}  // namespace engine
