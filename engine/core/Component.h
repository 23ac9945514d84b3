#pragma once
// Base of behaviours attached to a GameObject, which owns them. Callbacks run on the main thread in the orders
// of engine/README.md ("Lifecycle", "One frame"): Awake inside AddComponent (or at the object's first activation),
// then OnEnable; Start once before the first Update; OnDisable and OnDestroy when disabled or destroyed.
// Only the Update, LateUpdate and FixedUpdate a type overrides are called (AddComponent<T> records which).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct SceneAccess;
struct PerFrameCalls;
}

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;  // the GameObject's name

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;  // enabled, on an object active in the hierarchy, and not destroyed

    // Forwarders to the owner, for brevity in game code.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the first step now and the rest in the routine phase; refused (with a warning, empty handle) when the
    // component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);  // only this component's routines; others are left alone
    void StopAllRoutines();

    // The registered type name (ComponentRegistry), or the C++ type name when the type was never registered.
    std::string_view TypeName() const;
    // "Path/To/Object (Type)", for messages.
    std::string Describe() const;
    // A small number per exact C++ type (detail::ComponentTypeId), given when the component is attached: the
    // component lookups compare it instead of casting.
    std::uint32_t exactTypeId() const { return exactType; }

    // Lifecycle callbacks. Update, LateUpdate and FixedUpdate stay public so AddComponent<T> can see whether T
    // overrides them; never call Component's own versions from an override.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct detail::SceneAccess;
    void Kill() { MarkDestroyed(); }

    GameObject* owner = nullptr;
    std::uint32_t exactType = 0;
    std::uint8_t callbacks = 0;      // detail::CallbackBit of the overridden per-frame methods
    bool enabledFlag = true;
    bool awoken = false;
    bool enabledState = false;  // OnEnable ran and OnDisable has not run since
    bool started = false;
    bool startQueued = false;
    bool destroying = false;  // its OnDisable/OnDestroy are running or done
    bool destroyQueued = false;
    int routineCount = 0;  // routines hosted, so disabling skips the routine list when 0
    std::uint32_t unlistStamp = 0;  // the call lists' refresh that takes it out (SceneAccess.cpp)
    const detail::PerFrameCalls* calls = nullptr;  // its exact type's Update, LateUpdate and FixedUpdate
    std::uint32_t listSlots[3] = {};  // its places in the Update, LateUpdate and FixedUpdate lists, while listed
};

}  // namespace engine

// GameObject.h defines the forwarders above, once both types are complete.
#include "engine/core/GameObject.h"
