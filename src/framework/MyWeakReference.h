#pragma once
// A reference that tells whether a scene object or component is still alive, without keeping it alive.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MyWeakReference {
public:
    explicit MyWeakReference(engine::Object* target) : _target(target) {}

    engine::Object* Target() const { return _target.Get(); }
    // True while the target is a GameObject or a Component that has not been destroyed.
    bool isAlive() const {
        engine::Object* target = _target.Get();
        return target && (dynamic_cast<engine::GameObject*>(target) || dynamic_cast<engine::Component*>(target));
    }

private:
    engine::Ref<engine::Object> _target;
};
