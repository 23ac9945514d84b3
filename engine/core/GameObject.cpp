/*
 * Changes the object tree and reports each change to SceneAccess, which holds the root list, the
 * per-frame call lists and the destroy queue. The mutators follow one order: edit flags, children
 * or components first, then announce the structure and object change, then mark the call lists,
 * and reconcile last, because reconciling can run component callbacks that look at the tree. While
 * an object's building flag is set, the list and reconcile steps are held back in SetActive and
 * Attach. The Destroy functions at the end only vet their target and hand it to SceneAccess.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"

namespace engine {

using detail::SceneAccess;

namespace detail {
std::uint32_t NewComponentTypeId() {
    // The pre-increment makes the first id 1, and the atomic gives each caller a different number
    // even when two types are first used at the same time.
    static std::atomic<std::uint32_t> last{0};
    return ++last;
}
}  // namespace detail

namespace {

// Depth-first, the object before its children, so the first match in hierarchy order wins. An
// inactive object ends the search of its whole branch, since nothing below it can be active in the
// hierarchy.
GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name == name) return &object;
    for (int i = 0, n = object.childCount(); i < n; ++i)
        if (GameObject* found = FindActiveByName(*object.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() {
    // Components before children: a component's destructor may still look at its children.
    components.clear();
    children.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent && (!parent->IsAlive() || parent->destroying)) {
        Console::Warning("GameObject::Create('" + name + "'): the parent '" + parent->name +
                         "' is destroyed; created as a root instead");
        parent = nullptr;
    }
    return SceneAccess::NewObject(std::move(name), parent, false);
}

// Roots still being built are skipped in both forms of the search.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (auto& root : SceneAccess::Roots())
            if (!root->building)
                if (GameObject* found = FindActiveByName(*root, nameOrPath)) return found;
        return nullptr;
    }
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    // "/Root/Child/Leaf" loses its leading slash, then splits into first "Root" and rest
    // "Child/Leaf".
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    for (auto& root : SceneAccess::Roots()) {
        if (root->building || root->name != first) continue;
        Transform* found = root->transform().Find(rest);
        // Root names need not be unique: when the path is missing or inactive under this root, the
        // loop goes on to the next root of the same name.
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelfFlag == active) return;
    activeSelfFlag = active;
    SceneAccess::RecomputeActive(*this);
    SceneAccess::StructureChanged();
    SceneAccess::ObjectChanged(this);
    if (!building) {
        SceneAccess::ListsChanged(*this);  // a tree being built is listed when it is done
        SceneAccess::ReconcileSubtree(*this);
    }
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children[static_cast<std::size_t>(index)].get() : nullptr;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return *o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parentObject)
        if (o == &ancestor) return true;
    return false;
}

// For "Root/Child" the size is 5 + 4 + 1 = 10. "Child" goes in at 5, the step back to 4 leaves the
// slash already filled in there, and "Root" lands at 0.
std::string GameObject::Path() const {
    // Sized first and filled from the end: templates ask it for every component they set up.
    std::size_t size = name.size();
    for (const GameObject* o = parentObject; o; o = o->parentObject) size += o->name.size() + 1;
    std::string path(size, '/');
    for (const GameObject* o = this; o; o = o->parentObject) {
        size -= o->name.size();
        path.replace(size, o->name.size(), o->name);
        // At the root's name size is already 0, and an unsigned decrement would wrap.
        if (size > 0) --size;
    }
    return path;
}

// The flag is kept on roots only, so a child has to ask the top of its chain.
bool GameObject::IsPersistent() const {
    const GameObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return o->persistent;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject) return;
    // Accepting such a parent would close a loop, and the walks up parentObject in root(), Path()
    // and IsChildOf() would not end.
    if (newParent && newParent->IsChildOf(*this)) {
        Console::Warning("SetParent on '" + Path() + "': '" + newParent->Path() +
                         "' is the object itself or below it; the parent is unchanged");
        return;
    }
    if (destroying || (newParent && (newParent->destroying || !newParent->IsAlive()))) {
        Console::Warning("SetParent on '" + Path() + "': the object or the new parent is being destroyed");
        return;
    }
    // The world values and the persistence are read while the old parent is still linked; after
    // the detach they could no longer be worked out from the chain.
    Vector3 worldPosition = transformData.position();
    float worldRotation = transformData.rotation();
    Vector3 worldScale = transformData.lossyScale();
    bool wasPersistent = IsPersistent();

    std::unique_ptr<GameObject> owned = SceneAccess::Detach(*this);
    if (!owned) return;
    parentObject = newParent;
    // A root keeps the scene it came from: one that leaves a persistent tree stays persistent.
    persistent = !newParent && wasPersistent;
    if (newParent) {
        newParent->children.push_back(std::move(owned));
    } else {
        SceneAccess::Roots().push_back(std::move(owned));
    }
    // An object that joins a tree under construction takes on its building state, so its callbacks
    // wait with the rest of that tree.
    if (newParent && newParent->building) SceneAccess::SetBuilding(*this, true);

    if (worldPositionStays) {
        transformData.SetPosition(worldPosition);
        transformData.SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->transformData.lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. An axis where the
        // parent's scale is 0 keeps the world value instead of dividing by zero.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transformData.localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                    divide(worldScale.z, parentScale.z)};
    }
    bool wasActive = activeInHierarchyFlag;
    SceneAccess::RecomputeActive(*this);
    SceneAccess::StructureChanged();
    SceneAccess::ObjectChanged(this);
    SceneAccess::ObjectChanged(newParent);
    SceneAccess::ListsChanged(*this);
    // Callbacks are due only if the move changed whether the object is active in the hierarchy,
    // for example from an active parent to an inactive one.
    if (wasActive != activeInHierarchyFlag && !building) SceneAccess::ReconcileSubtree(*this);
}

int GameObject::GetSiblingIndex() const {
    auto& siblings = SceneAccess::Siblings(const_cast<GameObject&>(*this));
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = SceneAccess::Siblings(*this);
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto owned = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The target index counts positions after the removal: moving A from 0 to 2 in A B C D first
    // leaves B C D, then gives B C A D, with A at index 2.
    siblings.insert(siblings.begin() + to, std::move(owned));
    SceneAccess::StructureChanged();
    SceneAccess::ObjectChanged(parentObject);
    SceneAccess::ListsChanged(*this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SceneAccess::Siblings(*this).size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

Component* GameObject::GetComponentAt(int index) const {
    return index >= 0 && index < componentCount() ? components[static_cast<std::size_t>(index)].get() : nullptr;
}

// The component's owner, type id and call table are set before anything else can see it, because
// lookups compare the type id. Only the address of calls is kept, so the table must outlive the
// component; AddComponent<T> passes a static one.
Component& GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t exactType,
                              std::uint8_t callbackMask, const detail::PerFrameCalls& calls) {
    Component& c = *component;
    c.owner = this;
    c.exactType = exactType;
    c.callbacks = callbackMask;
    c.calls = &calls;
    components.push_back(std::move(component));
    ++componentChanges;
    SceneAccess::StructureChanged();
    SceneAccess::ObjectChanged(this);
    if (callbackMask && !building) SceneAccess::ListsChanged(*this);
    // Comes last since it can run Awake and OnEnable, which may already look up this component or
    // add others. The reference c stays valid if the vector grows, as the component itself is on
    // the heap.
    if (!building && !destroying) SceneAccess::Reconcile(c);
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    return ComponentRegistry::Add(*this, typeName);
}

// ---- Destroy ----

namespace {
// Null and already destroyed targets are ignored silently, so destroying something twice is
// harmless; a Transform is refused with a warning.
bool CheckDestroyTarget(Object* target, const char* call) {
    if (!target || !target->IsAlive()) return false;
    if (auto* t = dynamic_cast<Transform*>(target)) {
        Console::Warning(std::string(call) + " on the Transform of '" + t->gameObject().Path() +
                         "': a Transform leaves only with its GameObject; destroy the GameObject");
        return false;
    }
    return true;
}
}  // namespace

void Destroy(Object* target) {
    if (!CheckDestroyTarget(target, "Destroy")) return;
    SceneAccess::QueueDestroy(*target, 0);
}

void Destroy(Object* target, float delaySeconds) {
    if (!CheckDestroyTarget(target, "Destroy")) return;
    // At time 10 a delay of 2.5 queues the target for 12.5. A zero or negative delay passes 0, the
    // same as Destroy without a delay.
    SceneAccess::QueueDestroy(*target, delaySeconds > 0 ? Time::time + delaySeconds : 0);
}

void DestroyImmediate(Object* target) {
    if (!CheckDestroyTarget(target, "DestroyImmediate")) return;
    // The static type is only Object, so the cast picks the matching DestroyNow overload: whole
    // object or single component.
    if (auto* object = dynamic_cast<GameObject*>(target)) SceneAccess::DestroyNow(*object);
    else if (auto* component = dynamic_cast<Component*>(target)) SceneAccess::DestroyNow(*component);
}

}  // namespace engine
