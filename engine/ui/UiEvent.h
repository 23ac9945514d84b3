#pragma once
// The callbacks of a widget event (Button::onClick, Toggle::onValueChanged): listeners run in the order added,
// on the main thread, from a snapshot (a listener may add or remove others; that counts from the next Invoke).
// A listener given with an owner, or as a Delegate on an Object, dies with it.

#include <functional>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    // Returns the listener, for RemoveListener.
    Listener AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
        Listener listener = Listener::Function(std::move(fn), owner);
        if (listener) listeners.push_back(listener);
        return listener;
    }
    void AddListener(Listener listener) {
        if (listener) listeners.push_back(std::move(listener));
    }
    void RemoveListener(const Listener& listener) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it) {
            if (*it == listener) {
                listeners.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) {
        std::erase_if(listeners, [](const Listener& l) { return !l.IsAlive(); });
        std::vector<Listener> snapshot = listeners;
        for (const Listener& l : snapshot) l(args...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace engine
