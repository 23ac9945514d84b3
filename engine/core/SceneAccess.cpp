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

// Per-frame call lists in hierarchy order: the components (with that method) of the objects active in the
// hierarchy, outside trees being built. Each entry holds the method to call, or none while the component is not
// to be called (before its Start, disabled, destroyed): a component's state changes rewrite its entries in
// place (CallStateChanged, through the places it keeps), so a frame reads the list alone and no component that
// has nothing to do, and enabling, disabling and Starts change no list. Structure changes are applied at the
// next refresh, never during a walk: the subtrees queued by ListsChanged leave and come back at their place,
// and destroyed components leave before their memory is freed.
//
// List k holds the components whose callback mask has bit 1 << k: Update, LateUpdate, FixedUpdate.
constexpr int ListCount = 3;

struct CallLists {
    std::vector<CallEntry> byKind[ListCount];
    std::vector<Ref<GameObject>> dirty;  // subtrees to redo
    std::uint32_t stamp = 0;             // the refresh that removes the components stamped with it
    bool rebuild = true;                 // build from the whole scene at the next refresh
    bool deadEntries = false;            // a component with a per-frame method was destroyed since
    int compactions = 0;                 // those done outside a refresh since the last refresh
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
    std::vector<Ref<GameObject>> changedObjects;  // each once (its `structureNoted`)
    bool allChanged = true;
    CallLists lists;
    CallLists scratch;  // one subtree's entries while it is placed
    int callbackDepth = 0;
};

World& TheWorld() {
    static World world;
    return world;
}

void ClearAll(CallLists& lists) {
    for (auto& list : lists.byKind) list.clear();
}

CallEntry EntryOf(Component& c, int kind) {
    return {&c, SceneAccess::IsCalled(c) ? SceneAccess::CallOf(c, kind) : nullptr};
}

// The entries from `from` on are at new places: their components learn them.
void Renumber(std::vector<CallEntry>& list, int kind, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i) SceneAccess::SetListSlot(*list[i].component, kind, i);
}

void BuildLists(GameObject& object, CallLists& lists) {
    if (!object.activeInHierarchy()) return;
    for (int i = 0, n = object.componentCount(); i < n; ++i) {
        Component* c = object.GetComponentAt(i);
        std::uint8_t mask = SceneAccess::CallbackMask(*c);
        for (int kind = 0; kind < ListCount; ++kind)
            if (mask & (1u << kind)) lists.byKind[kind].push_back(EntryOf(*c, kind));
    }
    for (int i = 0, n = object.childCount(); i < n; ++i) BuildLists(*object.GetChild(i), lists);
}

void BuildAll(CallLists& lists) {
    for (auto& root : SceneAccess::Roots())
        if (!SceneAccess::IsBuilding(*root)) BuildLists(*root, lists);
}

void Rebuild(CallLists& lists) {
    ClearAll(lists);
    BuildAll(lists);
    for (int kind = 0; kind < ListCount; ++kind) Renumber(lists.byKind[kind], kind, 0);
}

int Depth(const GameObject* o) {
    int depth = 0;
    for (; o->parent(); o = o->parent()) ++depth;
    return depth;
}

// Whether a comes before b in hierarchy order; a is not in b's subtree.
bool Precedes(const GameObject* a, const GameObject* b) {
    int da = Depth(a), db = Depth(b);
    for (; da > db; --da) a = a->parent();
    for (; db > da; --db) b = b->parent();
    if (a == b) return true;  // a was above b: an object's components come before its children's
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    const GameObject* parent = a->parent();
    int n = parent ? parent->childCount() : static_cast<int>(SceneAccess::Roots().size());
    for (int i = 0; i < n; ++i) {
        const GameObject* sibling =
            parent ? parent->GetChild(i) : SceneAccess::Roots()[static_cast<std::size_t>(i)].get();
        if (sibling == a) return true;
        if (sibling == b) return false;
    }
    return false;
}

void Stamp(GameObject& object, std::uint32_t stamp) {
    for (int i = 0, n = object.componentCount(); i < n; ++i)
        SceneAccess::SetUnlistStamp(*object.GetComponentAt(i), stamp);
    for (int i = 0, n = object.childCount(); i < n; ++i) Stamp(*object.GetChild(i), stamp);
}

// Drops the destroyed components and those stamped with `stamp` (0: none), keeping the order.
void Compact(CallLists& lists, std::uint32_t stamp) {
    for (int kind = 0; kind < ListCount; ++kind) {
        auto& list = lists.byKind[kind];
        auto leaves = [&](const CallEntry& e) {
            return SceneAccess::IsDestroying(*e.component) ||
                   (stamp != 0 && SceneAccess::UnlistStamp(*e.component) == stamp);
        };
        auto first = std::find_if(list.begin(), list.end(), leaves);
        if (first == list.end()) continue;
        const auto from = static_cast<std::size_t>(first - list.begin());
        list.erase(std::remove_if(first, list.end(), leaves), list.end());
        Renumber(list, kind, from);
    }
    lists.deadEntries = false;
}

// The rebuild from the whole scene is cheaper than placing this many subtrees one by one.
constexpr std::size_t MaxSubtreesPlaced = 32;

}  // namespace

CallbackScope::CallbackScope() { ++TheWorld().callbackDepth; }
CallbackScope::~CallbackScope() { --TheWorld().callbackDepth; }

bool SceneAccess::InCallback() { return TheWorld().callbackDepth > 0; }

void SceneAccess::StructureChanged() { ++TheWorld().structureVersion; }

void SceneAccess::ListsChanged(GameObject& object) {
    CallLists& lists = TheWorld().lists;
    if (lists.rebuild || object.listsDirty) return;
    if (lists.dirty.size() >= MaxSubtreesPlaced) {
        for (auto& ref : lists.dirty)
            if (GameObject* o = ref.Get()) o->listsDirty = false;
        lists.dirty.clear();
        lists.rebuild = true;
        return;
    }
    object.listsDirty = true;
    lists.dirty.emplace_back(&object);
}

void SceneAccess::RefreshLists() {
    World& w = TheWorld();
    CallLists& lists = w.lists;
    lists.compactions = 0;
    if (lists.rebuild) {
        for (auto& ref : lists.dirty)
            if (GameObject* o = ref.Get()) o->listsDirty = false;
        lists.dirty.clear();
        Rebuild(lists);
        lists.rebuild = lists.deadEntries = false;
        return;
    }
    if (lists.dirty.empty()) {
        if (lists.deadEntries) Compact(lists, 0);
        return;
    }
    // The topmost queued subtrees: one below another queued object is redone with it.
    std::vector<GameObject*> tops;
    for (auto& ref : lists.dirty) {
        GameObject* o = ref.Get();
        if (!o) continue;
        bool covered = false;
        for (GameObject* p = o->parentObject; p && !covered; p = p->parentObject) covered = p->listsDirty;
        if (!covered) tops.push_back(o);
    }
    for (auto& ref : lists.dirty)
        if (GameObject* o = ref.Get()) o->listsDirty = false;
    lists.dirty.clear();
    std::uint32_t stamp = ++lists.stamp;
    if (stamp == 0) stamp = ++lists.stamp;  // 0 stamps nothing
    for (GameObject* o : tops) Stamp(*o, stamp);
    Compact(lists, stamp);
    // What is left keeps its order; each subtree goes back in at the first entry that comes after it.
    for (GameObject* o : tops) {
        if (!o->activeInHierarchyFlag || o->root().building) continue;
        ClearAll(w.scratch);
        BuildLists(*o, w.scratch);
        for (int kind = 0; kind < ListCount; ++kind) {
            auto& found = w.scratch.byKind[kind];
            if (found.empty()) continue;
            auto& list = lists.byKind[kind];
            auto at = std::partition_point(list.begin(), list.end(), [&](const CallEntry& e) {
                return Precedes(&e.component->gameObject(), o);
            });
            const auto from = static_cast<std::size_t>(at - list.begin());
            list.insert(at, found.begin(), found.end());
            Renumber(list, kind, from);
        }
    }
}

bool SceneAccess::CallListsMatchScene() {
    RefreshLists();
    CallLists whole;
    BuildAll(whole);
    const CallLists& lists = TheWorld().lists;
    for (int kind = 0; kind < ListCount; ++kind) {
        if (whole.byKind[kind] != lists.byKind[kind]) return false;
        for (std::size_t i = 0; i < lists.byKind[kind].size(); ++i)
            if (lists.byKind[kind][i].component->listSlots[kind] != i) return false;
    }
    return true;
}

PerFrameCall SceneAccess::CallOf(const Component& c, int kind) {
    return kind == 0 ? c.calls->update : kind == 1 ? c.calls->lateUpdate : c.calls->fixedUpdate;
}

void SceneAccess::CallStateChanged(Component& c) {
    if (!c.callbacks) return;
    CallLists& lists = TheWorld().lists;
    for (int kind = 0; kind < ListCount; ++kind) {
        if (!(c.callbacks & (1u << kind))) continue;
        // A component not listed (inactive, or waiting for a refresh) keeps an old place: another's entry, or none.
        auto& list = lists.byKind[kind];
        const std::uint32_t slot = c.listSlots[kind];
        if (slot < list.size() && list[slot].component == &c) list[slot] = EntryOf(c, kind);
    }
}

void SceneAccess::EnabledChanged() { ++TheWorld().enabledChanges; }

namespace {
// Past this many, one look at everything is cheaper than a look at each; it also bounds the list when nobody
// takes it.
constexpr std::size_t MaxChangedObjects = 1024;
}  // namespace

void SceneAccess::ObjectChanged(GameObject* object) {
    World& w = TheWorld();
    if (!object || w.allChanged || object->structureNoted) return;
    if (w.changedObjects.size() >= MaxChangedObjects) {
        for (const Ref<GameObject>& ref : w.changedObjects)
            if (GameObject* o = ref.Get()) o->structureNoted = false;
        w.changedObjects.clear();
        w.allChanged = true;
        return;
    }
    object->structureNoted = true;
    w.changedObjects.emplace_back(object);
}

SceneAccess::StructureChanges SceneAccess::TakeStructureChanges() {
    World& w = TheWorld();
    StructureChanges taken{std::move(w.changedObjects), w.allChanged};
    w.changedObjects.clear();
    w.allChanged = false;
    for (const Ref<GameObject>& ref : taken.objects)
        if (GameObject* o = ref.Get()) o->structureNoted = false;
    return taken;
}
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
    ObjectChanged(&result);
    ObjectChanged(parent);
    return result;
}

void SceneAccess::SetBuilding(GameObject& root, bool building) {
    auto mark = [building](auto& self, GameObject& o) -> void {
        o.building = building;
        for (auto& child : o.children) self(self, *child);
    };
    mark(mark, root);
    StructureChanged();
    ObjectChanged(&root);
    ListsChanged(root);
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
    ObjectChanged(&object);
    ObjectChanged(object.parentObject);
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
    ObjectChanged(&ref);
    ListsChanged(ref);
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
            CallStateChanged(c);
            if (!c.started && !c.startQueued) {
                c.startQueued = true;
                TheWorld().pendingStarts.emplace_back(&c);
            }
            Guarded(c, "OnEnable", [&] { c.OnEnable(); });
            continue;
        }
        if (!wantEnabled && c.enabledState) {
            c.enabledState = false;
            CallStateChanged(c);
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
                if (c->callbacks) TheWorld().lists.deadEntries = true;
                c->destroying = true;
                c->enabledState = false;
                CallStateChanged(*c);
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
        if (c.callbacks) TheWorld().lists.deadEntries = true;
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
        ObjectChanged(owner);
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
        // The call lists let go of what is freed now; many one-at-a-time destroys between two frames leave it to
        // the next frame's rebuild.
        if (w.lists.deadEntries) {
            if (++w.lists.compactions > 8) {
                ClearAll(w.lists);
                w.lists.rebuild = true;
                w.lists.deadEntries = false;
            } else {
                Compact(w.lists, 0);
            }
        }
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
    w.changedObjects.clear();  // all gone
    w.allChanged = true;
    ClearAll(w.lists);
    w.lists.dirty.clear();
    w.lists.rebuild = true;
    w.lists.deadEntries = false;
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
        CallStateChanged(*c);
        Guarded(*c, "Start", [&] { c->Start(); });
    }
}

void SceneAccess::RunPerFrame(CallbackBit which) {
    RefreshLists();
    const int kind = which == UpdateBit ? 0 : which == LateUpdateBit ? 1 : 2;
    const char* callback = kind == 0 ? "Update" : kind == 1 ? "LateUpdate" : "FixedUpdate";
    const std::vector<CallEntry>& list = TheWorld().lists.byKind[kind];
    // The list is neither resized nor moved during the walk: objects added now wait for the next frame,
    // destroyed ones stay in memory (graveyard) with no call. The walk's scope stands for each call's.
    CallbackScope walk;
    const CallEntry* entries = list.data();
    for (std::size_t at = 0, end = list.size(); at < end;) {
        const PerFrameCall call = entries[at].call;
        if (!call) {
            ++at;
            continue;
        }
        try {
            call(entries, at, end);
        } catch (const std::exception& e) {
            ReportException(*entries[at].component, callback, e.what());
            ++at;
        } catch (...) {
            ReportException(*entries[at].component, callback, "unknown exception");
            ++at;
        }
    }
}

void SceneAccess::ReportException(Component& component, const char* callback, std::string_view what) {
    Console::Exception(std::string(callback) + " of " + component.Describe() + " threw: " + std::string(what));
}

}  // namespace engine::detail
