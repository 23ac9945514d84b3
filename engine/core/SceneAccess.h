#pragma once
// Engine-internal: the world of objects (roots, graveyard, pending starts and destroys, the per-frame call lists)
// and the lifecycle steps that GameObject, Component, Instantiate, SceneManager and the frame loop share.
// Main thread only. The orders it implements are written in engine/README.md ("Lifecycle", "Destroying").

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::detail {

// Counts the callbacks and walks in progress. Destroyed objects are only freed when none is (their memory stays
// valid for a caller up the stack, while their Refs already read null).
struct CallbackScope {
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

struct SceneAccess {
    // ---- objects ----
    static GameObject& NewObject(std::string name, GameObject* parent, bool building);
    static OwningList<GameObject>& Roots();
    // The owning list of object: its parent's children, or the roots.
    static OwningList<GameObject>& Siblings(GameObject& object);
    static bool IsBuilding(const GameObject& object) { return object.building; }
    static bool IsDestroying(const GameObject& object) { return object.destroying; }
    static std::uint8_t CallbackMask(const Component& component) { return component.callbacks; }
    static bool IsDestroying(const Component& component) { return component.destroying; }
    static std::uint32_t UnlistStamp(const Component& component) { return component.unlistStamp; }
    static void SetUnlistStamp(Component& component, std::uint32_t stamp) { component.unlistStamp = stamp; }
    // Whether the per-frame methods are called: enabled (OnEnable ran) and started.
    static bool IsCalled(const Component& component) { return component.enabledState && component.started; }
    static PerFrameCall CallOf(const Component& component, int kind);  // kind: 0 Update, 1 LateUpdate, 2 FixedUpdate
    static void SetListSlot(Component& component, int kind, std::size_t slot) {
        component.listSlots[kind] = static_cast<std::uint32_t>(slot);
    }
    static void SetBuilding(GameObject& root, bool building);  // the subtree
    static void SetPersistent(GameObject& root, bool persistent) { root.persistent = persistent; }
    // Moves object out of its parent (or the roots) and hands over its ownership.
    static std::unique_ptr<GameObject> Detach(GameObject& object);
    static void AttachAsRoot(std::unique_ptr<GameObject> object);
    static void RecomputeActive(GameObject& object);  // activeInHierarchy of the subtree from its parent
    static std::vector<Component*> ComponentsOf(const GameObject& object);
    static void Collect(GameObject& root, std::vector<GameObject*>& out);  // pre-order, root included

    // ---- lifecycle ----
    // Brings one component's callbacks in line with its state: Awake once its object is active in the hierarchy,
    // OnEnable/OnDisable as it becomes active-and-enabled or stops being so (stopping its routines).
    static void Reconcile(Component& component);
    static void KillComponent(Component& component) { component.Kill(); }
    static void ReconcileSubtree(GameObject& root);  // pre-order, on a snapshot
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    static void QueueDestroy(Object& target, double dueTime);  // dueTime in Time::time; 0 = this frame
    static void FlushDestroys();                                // end of frame: due destroys, in queue order
    static void FreeGraveyard();                                // frees destroyed objects when no walk is running
    static void DestroyAll();                                   // every root, persistent ones too
    static bool InCallback();

    // ---- per-frame calls ----
    static void BeginFrame();  // takes the Starts queued before this frame
    static void RunStarts();
    static void RunPerFrame(CallbackBit which);  // Update, LateUpdate or FixedUpdate in hierarchy order
    static void RefreshLists();                   // applies the structure changes queued for the call lists
    static void StructureChanged();  // moves the change version on
    // The object's subtree moved, was (de)activated, finished building or got a component with a per-frame
    // method: its entries in the call lists are redone at their next refresh. Destroys need no call.
    static void ListsChanged(GameObject& object);
    // The component was enabled or disabled, started or destroyed: its entries in the call lists follow.
    static void CallStateChanged(Component& component);
    // For tests: whether the call lists, refreshed now, are what a walk of the whole scene gives.
    static bool CallListsMatchScene();
    // Moves on with every structure change and every component enabled or disabled: passes that depend on
    // the hierarchy (the UI's layout and hit tests) compare it to skip work.
    static std::uint64_t ChangeVersion();
    static void EnabledChanged();
    // The objects whose own place or parts changed since the last take: made, moved, reordered or switched on
    // or off, given or left by a component, a component enabled or disabled; and the parents whose children
    // came, went or moved. `all` when more changed than is worth listing, and after a reset: look at
    // everything. They are taken by one reader, the UI's layout, which compares only those.
    struct StructureChanges {
        std::vector<Ref<GameObject>> objects;
        bool all = true;
    };
    static StructureChanges TakeStructureChanges();
    static void ObjectChanged(GameObject* object);  // null: nothing

    // ---- routines bookkeeping ----
    static int& RoutineCount(Component& component) { return component.routineCount; }

    // Runs fn as a callback of component: counted in the callback depth, an exception logged with its name.
    template <class Fn> static void Guarded(Component& component, const char* callback, Fn&& fn) {
        CallbackScope scope;
        try {
            fn();
        } catch (const std::exception& e) {
            ReportException(component, callback, e.what());
        } catch (...) {
            ReportException(component, callback, "unknown exception");
        }
    }
    static void ReportException(Component& component, const char* callback, std::string_view what);
};

}  // namespace engine::detail
