#pragma once
// A named node of the scene: active flag, transform, ordered children (sibling index = draw order) and components.
// The scene owns root objects, an object owns its children and components; keep a Ref<GameObject> past the call.
// Destroy(x) removes at the end of the frame, DestroyImmediate(x) at once (engine/README.md, "Destroying").

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/OwningList.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
struct SceneAccess;
enum CallbackBit : std::uint8_t { UpdateBit = 1, LateUpdateBit = 2, FixedUpdateBit = 4 };

template <class M> struct MemberOwner {
    using type = void;  // an overload set or an unusual signature: counted as overridden
};
template <class C> struct MemberOwner<void (C::*)()> { using type = C; };
template <class C> struct MemberOwner<void (C::*)() noexcept> { using type = C; };

// Which per-frame methods T overrides. An override that is not public makes &T::Update inaccessible here, which
// also proves an override (Component's own are public).
template <class T> constexpr std::uint8_t CallbackMaskOf() {
    std::uint8_t mask = 0;
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<typename MemberOwner<decltype(&T::Update)>::type, Component>) mask |= UpdateBit;
    } else {
        mask |= UpdateBit;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<typename MemberOwner<decltype(&T::LateUpdate)>::type, Component>) mask |= LateUpdateBit;
    } else {
        mask |= LateUpdateBit;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<typename MemberOwner<decltype(&T::FixedUpdate)>::type, Component>) mask |= FixedUpdateBit;
    } else {
        mask |= FixedUpdateBit;
    }
    return mask;
}

// The per-frame methods of one exact type, called without a virtual look-up. The call lists keep one in each
// entry, so a frame reads nothing of a component but what its own method reads. A call runs the method of
// entries[at] and of the entries right after it that hold the same call, up to `end`, leaving `at` at the
// first it did not run (or at the one that threw): neighbours of one type cost one indirect call in all.
struct CallEntry;
using PerFrameCall = void (*)(const CallEntry* entries, std::size_t& at, std::size_t end);
struct CallEntry {
    Component* component;
    PerFrameCall call;  // null while the component is not to be called
    bool operator==(const CallEntry&) const = default;
};
struct PerFrameCalls {
    PerFrameCall update, lateUpdate, fixedUpdate;
};

// T is the exact type AddComponent made, so T's own method is the final override; one that is not public here
// (or an overload set) is reached through the virtual call instead.
template <class T> struct OwnPerFrameCalls {
    template <CallbackBit Which> static void CallOne(Component& c) {
        if constexpr (Which == UpdateBit) {
            if constexpr (requires { static_cast<T&>(c).T::Update(); }) static_cast<T&>(c).T::Update();
            else c.Update();
        } else if constexpr (Which == LateUpdateBit) {
            if constexpr (requires { static_cast<T&>(c).T::LateUpdate(); }) static_cast<T&>(c).T::LateUpdate();
            else c.LateUpdate();
        } else {
            if constexpr (requires { static_cast<T&>(c).T::FixedUpdate(); }) static_cast<T&>(c).T::FixedUpdate();
            else c.FixedUpdate();
        }
    }
    template <CallbackBit Which> static void Run(const CallEntry* entries, std::size_t& at, std::size_t end) {
        // Counted in a local, told to `at` on the way out (a throw too): a method may write memory that could be
        // `at`, which would make each step wait for the last one's store.
        struct Tell {
            std::size_t& at;
            std::size_t i;
            ~Tell() { at = i; }
        } walk{at, at};
        do {
            CallOne<Which>(*entries[walk.i].component);
        } while (++walk.i < end && entries[walk.i].call == &Run<Which>);
    }
    static constexpr PerFrameCalls table{&Run<UpdateBit>, &Run<LateUpdateBit>, &Run<FixedUpdateBit>};
};

std::uint32_t NewComponentTypeId();
// A small number per exact component type, from 1, given at its first use (AddComponent<T> or a lookup).
template <class T> std::uint32_t ComponentTypeId() {
    static const std::uint32_t id = NewComponentTypeId();
    return id;
}

// What dynamic_cast<T*> gives for the components of each exact type, learnt from the first one looked at: the
// step from the Component to the T, or none. The step is the same for every object of one most-derived type, and
// a component has exactly one Component base (AddComponent converts to it). Main thread only, as the scene is.
template <class T> struct CastTable {
    static constexpr std::ptrdiff_t Unknown = PTRDIFF_MIN, None = PTRDIFF_MIN + 1;
    static inline std::vector<std::ptrdiff_t> steps;
};

template <class T> [[gnu::noinline]] T* LearnCast(Component* c) {
    auto& steps = CastTable<T>::steps;
    std::size_t id = c->exactTypeId();
    if (steps.size() <= id) steps.resize(id + 1, CastTable<T>::Unknown);
    T* t = dynamic_cast<T*>(c);
    steps[id] = t ? reinterpret_cast<const volatile char*>(t) - reinterpret_cast<const volatile char*>(c)
                  : CastTable<T>::None;
    return t;
}

// dynamic_cast<T*>(c) for an attached component, without the cast: an id comparison for a final T, a table
// look-up for others (interfaces too).
template <class T> T* ComponentCast(Component* c) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, Component>) {
        return c;
    } else if constexpr (std::is_final_v<U> && requires { static_cast<U*>(c); }) {
        return c->exactTypeId() == ComponentTypeId<U>() ? static_cast<U*>(c) : nullptr;
    } else {
        const auto& steps = CastTable<U>::steps;
        std::size_t id = c->exactTypeId();
        if (id < steps.size()) {
            std::ptrdiff_t step = steps[id];
            if (step == CastTable<U>::None) return nullptr;
            if (step != CastTable<U>::Unknown) return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + step);
        }
        return LearnCast<U>(c);
    }
}
}  // namespace detail

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object at the end of parent's children, or a new root of the scene when parent is null.
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // An object active in the hierarchy: by name anywhere (the first in hierarchy order), or by a path
    // "Root/Child/Leaf" from a root when the text has a '/'. nullptr when none.
    static GameObject* Find(std::string_view nameOrPath);

    std::string name;

    Transform& transform() { return transformData; }
    const Transform& transform() const { return transformData; }

    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const { return activeInHierarchyFlag; }
    // Runs Awake/OnEnable or OnDisable on the subtree's components whose state changes, in hierarchy order.
    void SetActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parentObject; }
    int childCount() const { return static_cast<int>(children.size()); }
    GameObject* GetChild(int index) const;  // nullptr outside 0..childCount()-1
    GameObject& root();
    // Null parent makes it a root. worldPositionStays keeps the world position, rotation and scale.
    // Refused with a warning when parent is this object or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject& ancestor) const;  // true for the object itself too
    std::string Path() const;                         // "Root/Child/Leaf"
    bool IsPersistent() const;                        // its root was given to DontDestroyOnLoad

    // Components. AddComponent runs Awake and OnEnable before it returns when the object is active in the
    // hierarchy; otherwise they wait for the first activation.
    template <class T> T& AddComponent();
    // By registered type name (ComponentRegistry); nullptr and a warning when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // The same into `out` (cleared first), which keeps its capacity between calls.
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // Calls fn(T&) for each live component of type T, in order, allocating nothing; fn must not add or remove
    // components of this object.
    template <class T, class Fn> void ForEachComponent(Fn&& fn) const;
    // Self first, then children depth-first; inactive objects only when includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;  // self first, then up the chain
    int componentCount() const { return static_cast<int>(components.size()); }
    Component* GetComponentAt(int index) const;
    // Moves on whenever a component is attached to or removed from this object: a view of the components kept
    // between calls is current while this reads the same.
    std::uint32_t componentsVersion() const { return componentChanges; }
    // Where an engine pass keeps what it found on this object between frames (the UI's parts); it dies with the
    // object.
    std::shared_ptr<void>& PassCache() const { return passCache; }

private:
    friend struct detail::SceneAccess;
    friend class Transform;
    explicit GameObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component, std::uint32_t exactType, std::uint8_t callbackMask,
                      const detail::PerFrameCalls& calls);
    template <class T> void CollectInChildren(bool includeInactive, std::vector<T*>& out) const;
    template <class T> T* FindInChildren(bool includeInactive) const;
    void Kill() { MarkDestroyed(); }

    Transform transformData{*this};
    GameObject* parentObject = nullptr;
    // The siblings at either end leave in constant time (destroying a whole row of them, resetting the scene).
    detail::OwningList<GameObject> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint32_t componentChanges = 0;
    mutable std::shared_ptr<void> passCache;
    bool activeSelfFlag = true;
    bool activeInHierarchyFlag = true;
    bool persistent = false;  // roots only: survives LoadScene
    bool destroying = false;
    bool destroyQueued = false;
    bool building = false;  // being built by Instantiate: callbacks wait until the tree is complete
    bool listsDirty = false;  // queued for the per-frame call lists' next refresh
    bool structureNoted = false;  // among the structure changes not yet taken
};

// End of frame: the object (with its subtree) or component leaves after this frame's LateUpdates and animation.
// The target stays usable until then. A GameObject's Transform cannot be destroyed on its own.
void Destroy(Object* target);
inline void Destroy(Object& target) { Destroy(&target); }
// After `delaySeconds` of scaled time, at the end of that frame.
void Destroy(Object* target, float delaySeconds);
// At once: OnDisable and OnDestroy run now and Refs read null when it returns.
void DestroyImmediate(Object* target);
inline void DestroyImmediate(Object& target) { DestroyImmediate(&target); }

// ---- templates ----

template <class T> T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs T derived from engine::Component");
    return static_cast<T&>(
        Attach(std::make_unique<T>(), detail::ComponentTypeId<T>(), detail::CallbackMaskOf<T>(),
               detail::OwnPerFrameCalls<T>::table));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && c->IsAlive()) out.push_back(t);
}

template <class T, class Fn> void GameObject::ForEachComponent(Fn&& fn) const {
    for (const auto& c : components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && c->IsAlive()) fn(*t);
}

template <class T> void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeInHierarchyFlag) return;
    for (const auto& c : components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && c->IsAlive()) out.push_back(t);
    for (const auto& child : children) child->CollectInChildren<T>(includeInactive, out);
}

template <class T> T* GameObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchyFlag) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children)
        if (T* t = child->FindInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(includeInactive);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren<T>(includeInactive, found);
    return found;
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectInChildren<T>(includeInactive, out);
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

}  // namespace engine
