#pragma once
// Registry of actors' components, at most one per component class and actor: attaches (and wakes) them, starts
// those that want it once, ticks those that want it, and detaches them. Owned by its user, who calls ExeUpdate;
// one thread. Keys are actor addresses: detach an actor's components before destroying it.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "shared/FunHelper.h"
#include "shared/IComponent.h"

namespace ClientServerLib {

class CompentManager;

// Base of components: knows the actor it is attached to; only the registry sets and clears it.
class ComponentBase : public IComponent {
public:
    IActor* Actor() const { return actor; }
    void Awake() override {}
    void OnDestroy() override {}

private:
    friend class CompentManager;
    void SetActor(IActor* value) { actor = value; }
    void ClearnActor() { actor = nullptr; }

    IActor* actor = nullptr;
};

// A component class as the registry sees it: how to make one and how to recognise one (a subclass counts).
struct ComponentType {
    std::type_index type;
    std::function<std::shared_ptr<IComponent>()> make;
    std::function<bool(const IComponent&)> is;

    template <class T>
    static ComponentType Of() {
        return {typeid(T), [] { return std::shared_ptr<IComponent>(std::make_shared<T>()); },
                [](const IComponent& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    }
};

class ICompentManager {
public:
    virtual ~ICompentManager() = default;
    virtual std::shared_ptr<IComponent> AddComponent(IActor* actor, const ComponentType& type) = 0;
    virtual std::shared_ptr<IComponent> GetComponent(IActor* actor, const ComponentType& type) = 0;
    virtual bool RemoveComponent(IActor* actor, const ComponentType& type) = 0;
    virtual void RemoveAllCompoent(IActor* actor) = 0;
    virtual void ExeUpdate(const ExceptionHandler& handler) = 0;

    template <class T>
    std::shared_ptr<T> AddComponent(IActor* actor) {
        return std::dynamic_pointer_cast<T>(AddComponent(actor, ComponentType::Of<T>()));
    }
    template <class T>
    std::shared_ptr<T> GetComponent(IActor* actor) {
        return std::dynamic_pointer_cast<T>(GetComponent(actor, ComponentType::Of<T>()));
    }
    template <class T>
    bool RemoveComponent(IActor* actor) { return RemoveComponent(actor, ComponentType::Of<T>()); }
};

class CompentManager : public ICompentManager {
public:
    using ICompentManager::AddComponent;
    using ICompentManager::GetComponent;
    using ICompentManager::RemoveComponent;

    // The actor's component of that class: the one it has, or a new one (made by the actor when it is an
    // IComponentCreater), woken, appended and queued to start and tick as it wants. None for no actor.
    std::shared_ptr<IComponent> AddComponent(IActor* actor, const ComponentType& type) override;
    // The first of the actor's components that is of the class; none when there is none.
    std::shared_ptr<IComponent> GetComponent(IActor* actor, const ComponentType& type) override;
    // Detaches the first component of the class with its OnDestroy; true in every case. A component removed
    // before its first tick is not started.
    bool RemoveComponent(IActor* actor, const ComponentType& type) override;
    // Detaches every component of the actor without OnDestroy.
    void RemoveAllCompoent(IActor* actor) override;
    // One tick: starts every queued component (also those queued meanwhile), then ticks each ticking one, the
    // list's size read anew each step. Failures go to handler (dropped without one) and the tick goes on.
    void ExeUpdate(const ExceptionHandler& handler) override;

private:
    void Forget(const std::shared_ptr<IComponent>& component);

    std::map<IActor*, std::vector<std::shared_ptr<IComponent>>> allCompents;
    std::vector<std::shared_ptr<IComponent>> updateCompents;
    std::deque<std::shared_ptr<IComponent>> startCompents;
};

// Base of actors: forwards to the registry that CompentManager() names (none: nothing attaches).
class ActorBase : public IActor {
public:
    virtual ICompentManager* CompentManager() = 0;

    template <class T>
    std::shared_ptr<T> AddComponent() {
        ICompentManager* registry = CompentManager();
        return registry ? registry->AddComponent<T>(this) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetComponent() {
        ICompentManager* registry = CompentManager();
        return registry ? registry->GetComponent<T>(this) : nullptr;
    }
    void RemoveAllCompoent() {
        if (ICompentManager* registry = CompentManager()) registry->RemoveAllCompoent(this);
    }
    template <class T>
    bool RemoveComponent() {
        ICompentManager* registry = CompentManager();
        return registry ? registry->RemoveComponent<T>(this) : true;
    }
};

}  // namespace ClientServerLib
