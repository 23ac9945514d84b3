#pragma once
// Weak handle to an Object-derived target, for anything kept past the current call. Main thread only.
// Reads null once the target is destroyed (MarkDestroyed or its destructor); never dangles.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        static_assert(std::is_base_of_v<Object, std::remove_cv_t<T>>,
                      "Ref<T> needs T derived from engine::Object");
        if (target) token = target->Token();
    }
    // Ref<Derived> converts to Ref<Base>.
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : target(other.Get()) {
        if (target) token = target->Token();
    }

    T* Get() const { return token && token->alive.load(std::memory_order_acquire) ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // Two Refs are equal when they read the same: the same live target, or both null (a destroyed target
    // reads null).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        target = nullptr;
        token.reset();
    }

private:
    T* target = nullptr;
    std::shared_ptr<detail::LifeToken> token;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
