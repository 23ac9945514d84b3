#pragma once
// The actor/component interfaces of CompentManager: a component wakes when attached (Awake), may start once
// (IStart) and tick (IUpdate), and is told when it is removed singly (OnDestroy). Single-threaded.

#include <memory>
#include <typeindex>

namespace ClientServerLib {

class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void Awake() = 0;
    virtual void OnDestroy() = 0;
};

class IStart {
public:
    virtual ~IStart() = default;
    virtual void Start() = 0;
};

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update() = 0;
};

// Anything components attach to; its components live in a CompentManager, keyed by the actor's address.
class IActor {
public:
    virtual ~IActor() = default;
};

// An actor that makes its own components. type names the class asked for; the result must be of that class
// (anything else, or none, attaches nothing).
class IComponentCreater {
public:
    virtual ~IComponentCreater() = default;
    virtual std::shared_ptr<IComponent> CreateComponent(std::type_index type) = 0;
};

}  // namespace ClientServerLib
