#pragma once
// A component type given as a value, for "add one of these when the object lacks it" (UIManager::OpenUI).

#include <functional>
#include <typeindex>

#include "engine/core/GameObject.h"

struct ComponentKind {
    std::function<bool(const engine::GameObject&)> has;
    std::function<void(engine::GameObject&)> add;

    template <class T>
    static ComponentKind Of() {
        return {[](const engine::GameObject& go) { return go.GetComponent<T>() != nullptr; },
                [](engine::GameObject& go) { go.AddComponent<T>(); }};
    }
    explicit operator bool() const { return has && add; }
    void AddIfMissing(engine::GameObject& go) const {
        if (*this && !has(go)) add(go);
    }
};
