#pragma once
// A listener list of comparable callbacks (target + method), raised on the main thread. Raising walks a copy, so
// a listener may add or remove listeners; a listener whose target is destroyed is skipped and dropped.

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

template <class... Args>
class UIEvent {
public:
    using Listener = engine::Delegate<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners.push_back(std::move(listener));
    }
    // The first equal listener.
    void RemoveListener(const Listener& listener) {
        auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found != listeners.end()) listeners.erase(found);
    }
    void RemoveAllListeners() { listeners.clear(); }
    int Count() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) {
        std::erase_if(listeners, [](const Listener& l) { return !l.IsAlive(); });
        auto snapshot = listeners;
        for (const auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};
