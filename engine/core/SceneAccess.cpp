#include "engine/core/SceneAccess.h"

#include <algorithm>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {

struct QueuedDestroy {
    Ref<Object> target;
    double dueTime;  // Time::time at which it leaves; 0 for this frame
};

// Per-frame call lists, rebuilt from the hierarchy when its structure changed; a flag check per entry decides
// whether the call happens, so enabling, disabling and Starts need no rebuild.
struct CallLists {
    std::uint64_t builtVersion = 0;
    std::vector<Component*> update, lateUpdate, fixedUpdate;
};

struct World {
    OwningList<GameObject> roots;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<Ref<Component>> pendingStarts;  // queued at OnEnable, taken at the next frame's start
    std::vector<Ref<Component>> dueStarts;
    std::vector<QueuedDestroy> destroys;
    std::uint64_t structureVersion = 1;
    std::uint64_t enabledChanges = 0;
    CallLists lists;
    int callbackDepth = 0;
};

World& TheWorld() {
    static World world;
    return world;
}

void BuildLists(GameObject& object, CallLists& lists) {
    if (!object.activeInHierarchy()) return;
    for (int i = 0, n = object.componentCount(); i < n; ++i) {
        Component* c = object.GetComponentAt(i);
        std::uint8_t mask = SceneAccess::CallbackMask(*c);
        if (mask & UpdateBit) lists.update.push_back(c);
        if (mask & LateUpdateBit) lists.lateUpdate.push_back(c);
        if (mask & FixedUpdateBit) lists.fixedUpdate.push_back(c);
    }
    for (int i = 0, n = object.childCount(); i < n; ++i) BuildLists(*object.GetChild(i), lists);
}

void RefreshLists() {
    World& w = TheWorld();
    if (w.lists.builtVersion == w.structureVersion) return;
    w.lists.update.clear();
    w.lists.lateUpdate.clear();
    w.lists.fixedUpdate.clear();
    for (auto& root : w.roots)
        if (!SceneAccess::IsBuilding(*root)) BuildLists(*root, w.lists);
    w.lists.builtVersion = w.structureVersion;
}

}  // namespace

CallbackScope::CallbackScope() { ++TheWorld().callbackDepth; }
CallbackScope::~CallbackScope() { --TheWorld().callbackDepth; }

bool SceneAccess::InCallback() { return TheWorld().callbackDepth > 0; }

void SceneAccess::StructureChanged() { ++TheWorld().structureVersion; }
void SceneAccess::EnabledChanged() { ++TheWorld().enabledChanges; }
std::uint64_t SceneAccess::ChangeVersion() { return TheWorld().structureVersion + TheWorld().enabledChanges; }

OwningList<GameObject>& SceneAccess::Roots() {
    return TheWorld().roots;
}

OwningList<GameObject>& SceneAccess::Siblings(GameObject& object) {
    return object.parentObject ? object.parentObject->children : TheWorld().roots;
}

GameObject& SceneAccess::NewObject(std::string name, GameObject* parent, bool building) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& result = *object;
    result.building = building || (parent && parent->building);
    result.parentObject = parent;
    result.activeInHierarchyFlag = !parent || parent->activeInHierarchyFlag;
    if (parent) {
        parent->children.push_back(std::move(object));
    } else {
        TheWorld().roots.push_back(std::move(object));
    }
    StructureChanged();
    return result;
}

void SceneAccess::SetBuilding(GameObject& root, bool building) {
    root.building = building;
    for (auto& child : root.children) SetBuilding(*child, building);
    StructureChanged();
}

std::unique_ptr<GameObject> SceneAccess::Detach(GameObject& object) {
    auto& siblings = Siblings(object);
    // Looked for from both ends at once: an object at either end is found at once.
    auto it = siblings.end();
    for (std::size_t lo = 0, hi = siblings.size(); lo < hi; ++lo) {
        if (siblings[lo].get() == &object) {
            it = siblings.begin() + static_cast<std::ptrdiff_t>(lo);
            break;
        }
        if (siblings[--hi].get() == &object) {
            it = siblings.begin() + static_cast<std::ptrdiff_t>(hi);
            break;
        }
    }
    std::unique_ptr<GameObject> owned;
    if (it != siblings.end()) {
        owned = std::move(*it);
        siblings.erase(it);
    }
    object.parentObject = nullptr;
    StructureChanged();
    return owned;
}

void SceneAccess::AttachAsRoot(std::unique_ptr<GameObject> object) {
    object->parentObject = nullptr;
    GameObject& ref = *object;
    TheWorld().roots.push_back(std::move(object));
    RecomputeActive(ref);
    StructureChanged();
}

void SceneAccess::RecomputeActive(GameObject& object) {
    bool parentActive = !object.parentObject || object.parentObject->activeInHierarchyFlag;
    object.activeInHierarchyFlag = parentActive && object.activeSelfFlag;
    for (auto& child : object.children) RecomputeActive(*child);
}

std::vector<Component*> SceneAccess::ComponentsOf(const GameObject& object) {
    std::vector<Component*> out;
    out.reserve(object.components.size());
    for (auto& c : object.components) out.push_back(c.get());
    return out;
}

void SceneAccess::Collect(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (auto& child : root.children) Collect(*child, out);
}

// ---- lifecycle ----

void SceneAccess::Reconcile(Component& c) {
    // Each pass makes at most one call; a callback may change the state again, so look again after it. The cap
    // only stops a pair of callbacks that keep toggling each other.
    for (int pass = 0; pass < 16; ++pass) {
        if (!c.IsAlive() || !c.owner) return;
        GameObject& object = *c.owner;
        bool active = object.activeInHierarchyFlag && !object.building && !object.destroying;
        if (active && !c.awoken && !c.destroying) {
            c.awoken = true;
            Guarded(c, "Awake", [&] { c.Awake(); });
            continue;
        }
        bool wantEnabled = active && c.awoken && c.enabledFlag && !c.destroying;
        if (wantEnabled && !c.enabledState) {
            c.enabledState = true;
            if (!c.started && !c.startQueued) {
                c.startQueued = true;
                TheWorld().pendingStarts.emplace_back(&c);
            }
            Guarded(c, "OnEnable", [&] { c.OnEnable(); });
            continue;
        }
        if (!wantEnabled && c.enabledState) {
            c.enabledState = false;
            if (c.routineCount > 0) RoutineScheduler::StopAll(c);
            Guarded(c, "OnDisable", [&] { c.OnDisable(); });
            continue;
        }
        return;
    }
    Console::Warning("Lifecycle of " + c.Describe() + ": its callbacks keep enabling and disabling it; stopped");
}

void SceneAccess::ReconcileSubtree(GameObject& root) {
    CallbackScope walk;  // keeps the snapshot's objects in memory while callbacks run
    std::vector<GameObject*> objects;
    Collect(root, objects);
    std::vector<Ref<Component>> snapshot;
    for (GameObject* o : objects)
        for (auto& c : o->components) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot)
        if (Component* c = ref.Get()) Reconcile(*c);
}

void SceneAccess::DestroyNow(GameObject& object) {
    if (object.destroying || !object.IsAlive()) return;
    {
        CallbackScope walk;
        std::vector<GameObject*> objects;
        Collect(object, objects);
        for (GameObject* o : objects) o->destroying = true;
        StructureChanged();
        std::vector<Component*> components;
        for (GameObject* o : objects)
            for (auto& c : o->components) components.push_back(c.get());
        // OnDisable for the whole subtree first, then OnDestroy, both in hierarchy order.
        for (Component* c : components) Reconcile(*c);
        for (Component* c : components) {
            if (!c->IsAlive() || c->destroying) continue;
            c->destroying = true;
            if (c->awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        // Everything reachable now (including objects added by OnDestroy) dies together.
        objects.clear();
        Collect(object, objects);
        for (GameObject* o : objects) {
            for (auto& c : o->components) {
                if (c->routineCount > 0) RoutineScheduler::StopAll(*c);
                c->destroying = true;
                c->enabledState = false;
                KillComponent(*c);
            }
            o->transformData.Kill();
            o->Kill();
        }
    }
    if (auto owned = Detach(object)) TheWorld().deadObjects.push_back(std::move(owned));
    if (!InCallback()) FreeGraveyard();
}

void SceneAccess::DestroyNow(Component& c) {
    if (c.destroying || !c.IsAlive()) return;
    {
        CallbackScope walk;
        c.destroying = true;
        Reconcile(c);
        if (c.awoken) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        if (c.routineCount > 0) RoutineScheduler::StopAll(c);
        KillComponent(c);
    }
    if (GameObject* owner = c.owner) {
        auto& list = owner->components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            TheWorld().deadComponents.push_back(std::move(*it));
            list.erase(it);
            ++owner->componentChanges;
        }
    }
    StructureChanged();
    if (!InCallback()) FreeGraveyard();
}

void SceneAccess::QueueDestroy(Object& target, double dueTime) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        if (object->destroyQueued && dueTime == 0) return;
        if (dueTime == 0) object->destroyQueued = true;
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        if (component->destroyQueued && dueTime == 0) return;
        if (dueTime == 0) component->destroyQueued = true;
    }
    TheWorld().destroys.push_back({Ref<Object>(&target), dueTime});
}

void SceneAccess::FlushDestroys() {
    World& w = TheWorld();
    // Destroys queued by OnDestroy callbacks run in the same flush; the cap stops a callback that keeps queueing.
    for (int round = 0; round < 64; ++round) {
        std::vector<QueuedDestroy> due;
        std::vector<QueuedDestroy> later;
        for (auto& d : w.destroys) {
            if (d.dueTime <= Time::time) due.push_back(std::move(d));
            else later.push_back(std::move(d));
        }
        w.destroys = std::move(later);
        if (due.empty()) return;
        for (auto& d : due) {
            Object* target = d.target.Get();
            if (!target) continue;
            if (auto* object = dynamic_cast<GameObject*>(target)) DestroyNow(*object);
            else if (auto* component = dynamic_cast<Component*>(target)) DestroyNow(*component);
        }
    }
    Console::Warning("Destroy: OnDestroy callbacks keep destroying more objects; the rest waits for the next frame");
}

void SceneAccess::FreeGraveyard() {
    World& w = TheWorld();
    if (w.callbackDepth > 0) return;
    // Freeing runs destructors, which may destroy more; loop until nothing is left.
    while (!w.deadObjects.empty() || !w.deadComponents.empty()) {
        auto objects = std::move(w.deadObjects);
        auto components = std::move(w.deadComponents);
        w.deadObjects.clear();
        w.deadComponents.clear();
        components.clear();
        objects.clear();
    }
}

void SceneAccess::DestroyAll() {
    World& w = TheWorld();
    // Callbacks may make new roots while the world goes (a singleton that comes back in another's OnDestroy);
    // those get a few more passes, and whatever is still made after that leaves without callbacks.
    for (int pass = 0; pass < 4 && !w.roots.empty(); ++pass) {
        // Nothing is freed during a pass, so the plain pointers of the snapshot stay valid; Refs cost every root
        // two touches of its life token, scattered in memory.
        CallbackScope keep;
        std::vector<GameObject*> roots;
        roots.reserve(w.roots.size());
        for (auto& root : w.roots) roots.push_back(root.get());
        for (GameObject* root : roots)
            if (root->IsAlive()) DestroyNow(*root);
    }
    for (auto& root : w.roots) {
        std::vector<GameObject*> objects;
        Collect(*root, objects);
        for (GameObject* o : objects) {
            for (auto& c : o->components) KillComponent(*c);
            o->transformData.Kill();
            o->Kill();
        }
        w.deadObjects.push_back(std::move(root));
    }
    w.roots.clear();
    StructureChanged();
    w.destroys.clear();
    w.pendingStarts.clear();
    w.dueStarts.clear();
    FreeGraveyard();
}

// ---- per-frame calls ----

void SceneAccess::BeginFrame() {
    World& w = TheWorld();
    w.dueStarts.swap(w.pendingStarts);
    w.pendingStarts.clear();
}

void SceneAccess::RunStarts() {
    World& w = TheWorld();
    auto due = std::move(w.dueStarts);
    w.dueStarts.clear();
    for (auto& ref : due) {
        Component* c = ref.Get();
        if (!c) continue;
        c->startQueued = false;
        // Disabled before its Start: it is queued again by its next OnEnable.
        if (!c->enabledState || c->started) continue;
        c->started = true;
        Guarded(*c, "Start", [&] { c->Start(); });
    }
}

void SceneAccess::RunPerFrame(CallbackBit which) {
    RefreshLists();
    World& w = TheWorld();
    const std::vector<Component*>& list =
        which == UpdateBit ? w.lists.update : which == LateUpdateBit ? w.lists.lateUpdate : w.lists.fixedUpdate;
    // The list is not rebuilt during the walk: objects added now wait for the next frame, destroyed ones stay in
    // memory (graveyard) and fail the state check.
    CallbackScope walk;
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (!c->enabledState || !c->started) continue;
        switch (which) {
            case UpdateBit: Guarded(*c, "Update", [&] { c->Update(); }); break;
            case LateUpdateBit: Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); }); break;
            case FixedUpdateBit: Guarded(*c, "FixedUpdate", [&] { c->FixedUpdate(); }); break;
        }
    }
}

void SceneAccess::ReportException(Component& component, const char* callback, std::string_view what) {
    Console::Exception(std::string(callback) + " of " + component.Describe() + " threw: " + std::string(what));
}

}  // namespace engine::detail
