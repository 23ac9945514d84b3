#pragma once
// A comparable callback: (target, member function). Used where callbacks are added and later removed by
// identity (schedulers, message buses). Copies are cheap; a delegate runs on the calling thread.
//
// Identity (operator==):
//   - member delegates are equal when they name the same method of the same class on the same target object;
//     the target is compared as the whole object (its most-derived address), so a base and a derived pointer
//     to one object match; for Object targets the object's LifeToken is compared too, so a new object at the
//     address of a destroyed one never matches an old delegate;
//   - Function() delegates are equal only to copies of themselves (each call of Function() makes a new id);
//   - two empty delegates are equal.
// Lifetime: a delegate whose target (or Function owner) derives from Object holds its LifeToken and never
// runs once the target is destroyed; calling it then does nothing and returns R{}. Non-Object targets must
// outlive it.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

namespace detail {

// The address of the whole object, whichever base the pointer names.
template <class T>
const void* ObjectAddress(const T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(p);
    else
        return static_cast<const void*>(p);
}

template <class T>
std::shared_ptr<LifeToken> TokenOf(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return p ? p->Token() : nullptr;
    else
        return nullptr;
}

inline std::uint64_t NextFunctionDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Member function pointers are two words on the Itanium ABI (GCC, Clang); stored as bytes for comparison.
struct MethodBytes {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const MethodBytes& other) const {
        return std::memcmp(bytes, other.bytes, sizeof bytes) == 0;
    }
};

}  // namespace detail

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using FunctionType = std::function<R(Args...)>;

    Delegate() = default;

    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(T* target, R (C::*method)(Args...)) {
        Bind<C>(static_cast<C*>(target), method);
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T> Delegate(T* target, R (C::*method)(Args...) const) {
        Bind<const C>(static_cast<const C*>(target), method);
    }

    // A delegate around a plain function. With an owner it dies with the owner; it equals only its own
    // copies.
    static Delegate Function(FunctionType fn, const Object* owner = nullptr) {
        Delegate d;
        if (!fn) return d;
        d.fn = std::make_shared<FunctionType>(std::move(fn));
        d.functionId = detail::NextFunctionDelegateId();
        d.target = detail::ObjectAddress(owner);
        d.token = detail::TokenOf(owner);
        return d;
    }

    // Bound and its target (if it watches one) not destroyed.
    bool IsAlive() const {
        if (!invoke && !fn) return false;
        return !token || token->alive.load(std::memory_order_acquire);
    }
    explicit operator bool() const { return IsAlive(); }

    R operator()(Args... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        if (fn) return (*fn)(std::forward<Args>(args)...);
        return invoke(self, method, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (functionId || other.functionId) return functionId == other.functionId;
        bool sameType = type == other.type || (type && other.type && *type == *other.type);
        return target == other.target && token == other.token && sameType && method == other.method;
    }

    // The whole target object (or the Function owner), null when unbound. For "remove everything of this
    // target".
    const void* Target() const { return target; }

private:
    using Invoker = R (*)(void* self, const detail::MethodBytes& method, Args&&... args);

    template <class C, class M>
    void Bind(C* object, M m) {
        static_assert(sizeof(M) <= sizeof(detail::MethodBytes::bytes), "member function pointer too large");
        if (!object || !m) return;
        self = const_cast<void*>(static_cast<const void*>(object));
        target = detail::ObjectAddress(object);
        token = detail::TokenOf<std::remove_const_t<C>>(object);
        type = &typeid(std::remove_const_t<C>);
        std::memcpy(method.bytes, &m, sizeof(M));
        invoke = [](void* self, const detail::MethodBytes& bytes, Args&&... args) -> R {
            M m;
            std::memcpy(&m, bytes.bytes, sizeof(M));
            return (static_cast<C*>(self)->*m)(std::forward<Args>(args)...);
        };
    }

    void* self = nullptr;          // the target as the method's class
    const void* target = nullptr;  // the whole target object, for identity
    std::shared_ptr<detail::LifeToken> token;
    const std::type_info* type = nullptr;
    detail::MethodBytes method;
    Invoker invoke = nullptr;
    std::shared_ptr<FunctionType> fn;
    std::uint64_t functionId = 0;
};

template <class T, class R, class C, class... Args>
Delegate(T*, R (C::*)(Args...)) -> Delegate<R(Args...)>;
template <class T, class R, class C, class... Args>
Delegate(T*, R (C::*)(Args...) const) -> Delegate<R(Args...)>;

}  // namespace engine
