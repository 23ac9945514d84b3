#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneAccess.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPart.h"
#include "engine/ui/UiPartCache.h"

// Sections: Layout | Walk helpers | Drawing | Raycast | Queries

namespace engine {

namespace {

// ---- Layout ----

void LayoutAxis(GameObject& object, int axis) {
    if (!object.activeSelf()) return;
    RectTransform* rect = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* groups[2] = {};
    int groupCount = 0;
    for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(object).parts) {
        Component* c = p.component;
        detail::UiPart* part = p.part;
        if (!c->IsAlive()) continue;
        switch (p.kind) {
            case detail::UiPartKind::RectTransform:
                if (!rect) rect = static_cast<RectTransform*>(part);
                break;
            case detail::UiPartKind::ContentSizeFitter:
                if (c->enabled() && !fitter) fitter = static_cast<ContentSizeFitter*>(part);
                break;
            case detail::UiPartKind::LayoutGroup:
                if (c->enabled() && groupCount < 2) groups[groupCount++] = static_cast<LayoutGroup*>(part);
                break;
            default: break;
        }
    }
    if (rect) rect->Apply();
    if (fitter) {
        detail::LayoutWatch::Read(*fitter, *fitter);
        fitter->Fit(axis);
    }
    for (int i = 0; i < groupCount; ++i) {
        detail::LayoutWatch::Read(*groups[i], *groups[i]);
        groups[i]->SetLayout(axis);
    }
    // Below here nothing changes this object's rect: its children take it from the walk.
    const Rect mine = rect ? rect->rect() : Rect();
    for (int i = 0; i < object.childCount(); ++i)
        if (GameObject* child = object.GetChild(i)) {
            detail::KnownParent() = {&object, mine};
            LayoutAxis(*child, axis);
        }
}

// ---- Walk helpers ----

// A walk's known parent rect never outlives the walk, even one left by an exception.
struct ForgetKnownParent {
    ForgetKnownParent() { detail::KnownParent() = {}; }
    ~ForgetKnownParent() { detail::KnownParent() = {}; }
    ForgetKnownParent(const ForgetKnownParent&) = delete;
    ForgetKnownParent& operator=(const ForgetKnownParent&) = delete;
};

// The Transform's local matrix; most UI objects are not rotated, and those need no sine and cosine (the
// same values as Matrix2D::TRS at zero degrees).
Matrix2D LocalMatrixOf(const Transform& t) {
    if (t.localRotation != 0) return t.LocalMatrix();
    const float c = 1, s = 0;
    return {c * t.localScale.x, -s * t.localScale.y, t.localPosition.x, s * t.localScale.x, c * t.localScale.y,
            t.localPosition.y};
}

Matrix2D ParentWorld(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? parent->localToWorldMatrix() : Matrix2D::Identity();
}

// The screen bounding box of a rectangle drawn with `toScreen`, moved inwards by `inset` canvas units.
Rect ScreenBounds(const RectTransform& rect, const Matrix2D& toScreen, float inset = 0) {
    Rect r = rect.rect();
    r = Rect::MinMax(r.xMin() + inset, r.yMin() + inset, r.xMax() - inset, r.yMax() - inset);
    Vector2 corners[4] = {toScreen.MultiplyPoint({r.xMin(), r.yMin()}), toScreen.MultiplyPoint({r.xMin(), r.yMax()}),
                          toScreen.MultiplyPoint({r.xMax(), r.yMax()}), toScreen.MultiplyPoint({r.xMax(), r.yMin()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, std::max(y0, y1));
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// What one object contributes to a walk; found with one cast per component (UiPart).
struct Node {
    static constexpr int InlineGraphics = 4;
    Graphic* firstGraphics[InlineGraphics] = {};
    int graphicCount = 0;
    std::vector<Graphic*> moreGraphics;  // rarely used: objects with many graphics
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    bool nestedLayer = false;  // a nested canvas drawn in its own layer
    bool clips = false;
    bool hideOwnGraphic = false;
    float clipInset = 0;

    void Add(Graphic* g) {
        if (graphicCount < InlineGraphics)
            firstGraphics[graphicCount] = g;
        else
            moreGraphics.push_back(g);
        ++graphicCount;
    }
    Graphic* GraphicAt(int i) const {
        return i < InlineGraphics ? firstGraphics[i] : moreGraphics[static_cast<std::size_t>(i - InlineGraphics)];
    }
};

Node Inspect(GameObject& object, bool isLayerRoot) {
    Node n;
    for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(object).parts) {
        Component* c = p.component;
        detail::UiPart* part = p.part;
        if (!c->IsAlive()) continue;
        switch (p.kind) {
            case detail::UiPartKind::RectTransform:
                if (!n.rect) n.rect = static_cast<RectTransform*>(part);
                break;
            case detail::UiPartKind::Graphic:
                if (c->enabled()) n.Add(static_cast<Graphic*>(part));
                break;
            case detail::UiPartKind::CanvasGroup:
                if (c->enabled() && !n.group) n.group = static_cast<CanvasGroup*>(part);
                break;
            case detail::UiPartKind::Canvas:
                if (c->enabled() && !isLayerRoot && static_cast<Canvas*>(part)->overrideSorting) n.nestedLayer = true;
                break;
            case detail::UiPartKind::Mask:
                if (c->enabled()) {
                    n.clips = true;
                    n.hideOwnGraphic = !static_cast<Mask*>(part)->showMaskGraphic;
                }
                break;
            case detail::UiPartKind::RectMask:
                if (c->enabled()) {
                    n.clips = true;
                    n.clipInset = static_cast<RectMask*>(part)->padding;
                }
                break;
            default: break;
        }
    }
    return n;
}

// ---- Drawing ----

void DrawTree(RenderTarget& target, GameObject& object, const Matrix2D& parentToScreen, float alpha,
              bool isLayerRoot) {
    if (!object.activeSelf()) return;
    Node n = Inspect(object, isLayerRoot);
    if (n.nestedLayer) return;
    if (n.group) alpha = n.group->ignoreParentGroups ? n.group->alpha : alpha * n.group->alpha;
    if (alpha <= 0.0f) return;
    Matrix2D toScreen = parentToScreen * LocalMatrixOf(object.transform());
    if (!n.hideOwnGraphic)
        for (int i = 0; i < n.graphicCount; ++i) n.GraphicAt(i)->Draw({target, toScreen, alpha});
    RectTransform* clipRect = n.clips ? n.rect : nullptr;
    if (clipRect) target.PushClip(ScreenBounds(*clipRect, toScreen, n.clipInset));
    const Rect mine = n.rect ? n.rect->rect() : Rect();  // drawing changes no rect
    for (int i = 0; i < object.childCount(); ++i)
        if (GameObject* child = object.GetChild(i)) {
            detail::KnownParent() = {&object, mine};
            DrawTree(target, *child, toScreen, alpha, false);
        }
    if (clipRect) target.PopClip();
}

// ---- Raycast ----

struct RaycastWalk {
    Vector2 point;
    int depth = 0;
    std::vector<RaycastResult>* out = nullptr;
};

void RaycastTree(RaycastWalk& walk, GameObject& object, const Matrix2D& parentToScreen, bool blocks,
                 std::optional<Rect> clip, bool isLayerRoot) {
    if (!object.activeSelf()) return;
    // Outside an enclosing mask nothing here or below can be hit (clips only shrink going down; nested layers
    // are walked on their own). Hits keep their order: depth only sorts.
    if (clip && !clip->Contains(walk.point)) return;
    Node n = Inspect(object, isLayerRoot);
    if (n.nestedLayer) return;
    if (n.group) blocks = n.group->ignoreParentGroups ? n.group->blocksRaycasts : blocks && n.group->blocksRaycasts;
    Matrix2D toScreen = parentToScreen * LocalMatrixOf(object.transform());
    bool anyTarget = false;
    for (int i = 0; i < n.graphicCount; ++i) anyTarget = anyTarget || n.GraphicAt(i)->raycastTarget;
    if (blocks && anyTarget && n.rect) {
        bool invertible = std::fabs(toScreen.Determinant()) > 1e-12f;
        Vector2 local = invertible ? toScreen.Inverse().MultiplyPoint(walk.point) : Vector2();
        if (invertible && n.rect->rect().Contains(local)) {
            for (int i = 0; i < n.graphicCount; ++i) {
                Graphic* g = n.GraphicAt(i);
                if (g->raycastTarget && g->IsRaycastLocationValid(local))
                    walk.out->push_back({&object, g, walk.point, walk.depth + i + 1});
            }
        }
    }
    walk.depth += n.graphicCount;
    if (n.clips && n.rect) {
        Rect bounds = ScreenBounds(*n.rect, toScreen, n.clipInset);
        clip = clip ? Intersect(*clip, bounds) : bounds;
        if (!clip->Contains(walk.point)) return;
    }
    if (object.childCount() == 0) return;
    const Rect mine = n.rect ? n.rect->rect() : Rect();  // hit tests change no rect
    for (int i = 0; i < object.childCount(); ++i)
        if (GameObject* child = object.GetChild(i)) {
            detail::KnownParent() = {&object, mine};
            RaycastTree(walk, *child, toScreen, blocks, clip, false);
        }
}

// Blocking and clipping that apply to a nested layer from the objects above it.
void InheritedState(const GameObject& layerObject, bool& blocks, std::optional<Rect>& clip) {
    for (const GameObject* o = layerObject.parent(); o; o = o->parent()) {
        bool masks = false;
        for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(*o).parts) {
            if (!p.component->IsAlive() || !p.component->enabled()) continue;
            switch (p.kind) {
                case detail::UiPartKind::CanvasGroup:
                    if (!static_cast<CanvasGroup*>(p.part)->blocksRaycasts) blocks = false;
                    break;
                case detail::UiPartKind::Mask:
                case detail::UiPartKind::RectMask: masks = true; break;
                default: break;
            }
        }
        if (!masks) continue;
        if (RectTransform* rect = detail::RectTransformOf(*o)) {
            Rect bounds = ScreenBounds(*rect, UiSystem::WorldToScreen(*o) * o->transform().localToWorldMatrix());
            clip = clip ? Intersect(*clip, bounds) : bounds;
        }
    }
}

}  // namespace

namespace {

struct LayoutState {
    std::uint64_t sceneVersion = 0;
    std::uint64_t layoutVersion = 0;
    bool again = true;  // the last whole pass moved a rectangle (or none ran yet)
    std::vector<Ref<GameObject>> againTrees;  // subtrees whose last pass moved a rectangle
    std::uint64_t passes = 0;
    std::uint64_t wholePasses = 0;
    std::vector<std::uint64_t> rootSerials;  // the root canvases the last structure check looked under
};

LayoutState& TheLayoutState() {
    static LayoutState state;
    return state;
}

// Records what the pass reads, even when a callback of the pass throws.
struct RecordingPass {
    RecordingPass() { detail::LayoutWatch::BeginPass(); }
    ~RecordingPass() { detail::LayoutWatch::EndPass(); }
    RecordingPass(const RecordingPass&) = delete;
    RecordingPass& operator=(const RecordingPass&) = delete;
};

}  // namespace

bool UiSystem::LayoutIsCurrent() {
    const LayoutState& s = TheLayoutState();
    return !s.again && s.againTrees.empty() && s.sceneVersion == detail::SceneAccess::ChangeVersion() &&
           s.layoutVersion == detail::LayoutVersion() && !detail::LayoutWatch::AnyChanged();
}

namespace {

bool HasEnabledGroup(const GameObject& object) {
    for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(object).parts)
        if (p.kind == detail::UiPartKind::LayoutGroup && p.component->IsAlive() && p.component->enabled())
            return true;
    return false;
}

// An object whose rectangle changed can be laid out alone when nothing above reads its size: its parent has
// no layout group (a fitter above measures only through groups). Null when it needs no layout at all
// (inactive, or under no enabled canvas); `ok` false when only a whole pass will do. A root canvas is its own.
GameObject* AloneRoot(Component* rect, bool& ok) {
    ok = true;
    if (!rect || !rect->IsAlive()) return nullptr;
    GameObject& object = rect->gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    // A root canvas takes its rectangle from the screen: its tree alone.
    for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(object).parts)
        if (p.kind == detail::UiPartKind::Canvas && p.component->IsAlive() && p.component->enabled() &&
            static_cast<Canvas*>(p.part)->isRootCanvas())
            return &object;
    GameObject* parent = object.parent();
    if (!parent) return nullptr;  // under no canvas
    if (HasEnabledGroup(*parent)) {
        ok = false;
        return nullptr;
    }
    // The layout walks only the trees of enabled root canvases.
    bool underCanvas = false;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const detail::UiPartEntry::Part& p : detail::UiPartsOf(*o).parts)
            if (p.kind == detail::UiPartKind::Canvas && p.component->IsAlive())
                underCanvas = p.component->enabled();
    }
    return underCanvas ? &object : nullptr;
}

// ---- Structure check ----
// Objects made, destroyed, switched on or off, re-parented, moved among siblings, or whose UI parts were added,
// removed, enabled or disabled, found by comparing each object with what the last check saw of it (its pass
// cache). Each such change needs only a subtree laid out: the object's own when its parent has no layout group
// (nothing above reads its size), else the group's, and so on up. Leaving, switching off and moving need no
// layout at all under a parent without a group. The scene tells which objects changed, so only those and their
// children are compared, and a subtree is walked whole only when it comes into view.

constexpr std::size_t MaxSubtrees = 64;  // more than this at once is cheaper laid out in one pass

struct StructureCheck {
    std::vector<GameObject*> subtrees;
    GameObject* walkRoot = nullptr;  // the root canvas object being checked
    bool everything = false;

    void LayOut(GameObject* object) {
        // A changed size reaches whoever's group reads it.
        while (object != walkRoot && object->parent() && HasEnabledGroup(*object->parent())) object = object->parent();
        if (std::find(subtrees.begin(), subtrees.end(), object) != subtrees.end()) return;
        if (subtrees.size() >= MaxSubtrees) everything = true;
        else subtrees.push_back(object);
    }
};

// Whether the walk places this object's children with a group: an enabled one among its parts.
bool GroupPlacesChildren(const detail::UiPartEntry& entry) {
    for (const detail::UiPartEntry::Part& p : entry.parts)
        if (p.kind == detail::UiPartKind::LayoutGroup && p.component->enabled()) return true;
    return false;
}

struct Visited {
    bool active = false;
    bool cameIntoView = false;  // made, moved here or switched on: what is below was not compared while away
    bool hasGroup = false;
    std::uint64_t serial = 0;
};

Visited CheckObject(StructureCheck& check, GameObject& object, std::uint64_t parent, int index, bool parentHasGroup) {
    const detail::UiPartEntry& entry = detail::UiPartsOf(object);
    // A bit per enabled part; one removed moves the components version (the entry holds only live ones).
    std::uint64_t parts = 0;
    for (std::size_t i = 0; i < entry.parts.size(); ++i)
        if (entry.parts[i].component->enabled()) parts |= 1ull << (i % 64);
    const bool hasGroup = GroupPlacesChildren(entry);
    detail::UiPartEntry::Seen& seen = entry.seen;
    const bool active = object.activeSelf();
    const int children = object.childCount();
    const bool arrived = !seen.visited || seen.parent != parent;  // made, or moved here from elsewhere
    const bool switched = active != seen.active;
    const bool partsChanged = seen.components != object.componentsVersion() || seen.parts != parts;
    const bool reordered = seen.index != index;
    const bool childrenChanged = seen.children != children;
    seen = {parent, parts, object.componentsVersion(), index, active ? children : -1, active, true};
    if (parentHasGroup && (arrived || switched || partsChanged || reordered)) {
        check.LayOut(object.parent());  // the group places its children again
    } else if (active && (arrived || switched || partsChanged)) {
        check.LayOut(&object);
    }
    // An inactive subtree is checked, and laid out whole, when it comes back.
    if (active && hasGroup && childrenChanged) check.LayOut(&object);  // a child left
    return {active, active && (arrived || switched), hasGroup, entry.serial};
}

void CheckTree(StructureCheck& check, GameObject& object, std::uint64_t parent, int index, bool parentHasGroup) {
    const Visited visited = CheckObject(check, object, parent, index, parentHasGroup);
    if (!visited.active) return;
    for (int i = 0, n = object.childCount(); i < n; ++i)
        if (GameObject* child = object.GetChild(i)) CheckTree(check, *child, visited.serial, i, visited.hasGroup);
}

// An object below which nothing changed unless it came into view.
Visited CheckInView(StructureCheck& check, GameObject& object, std::uint64_t parent, int index, bool parentHasGroup) {
    const Visited visited = CheckObject(check, object, parent, index, parentHasGroup);
    if (visited.cameIntoView)
        for (int i = 0, n = object.childCount(); i < n; ++i)
            if (GameObject* child = object.GetChild(i)) CheckTree(check, *child, visited.serial, i, visited.hasGroup);
    return visited;
}

// A changed object and its children, which it may have been given, lost or reordered.
void CheckChanged(StructureCheck& check, GameObject& object) {
    GameObject* parent = object.parent();
    const std::uint64_t parentSerial = parent ? detail::UiPartsOf(*parent).serial : 0;
    const bool parentHasGroup = &object != check.walkRoot && GroupPlacesChildren(detail::UiPartsOf(*parent));
    const Visited visited = CheckInView(check, object, parentSerial, object.GetSiblingIndex(), parentHasGroup);
    if (!visited.active || visited.cameIntoView) return;
    for (int i = 0, n = object.childCount(); i < n; ++i)
        if (GameObject* child = object.GetChild(i)) CheckInView(check, *child, visited.serial, i, visited.hasGroup);
}

// The subtrees to lay out for the structure changes since the last check, under every enabled root canvas.
StructureCheck CheckStructure(std::vector<std::uint64_t>& rootSerials) {
    StructureCheck check;
    std::vector<GameObject*> roots;
    for (Canvas* canvas : detail::CanvasRegistry::All())
        if (canvas->isRootCanvas()) roots.push_back(&canvas->gameObject());
    const detail::SceneAccess::StructureChanges changes = detail::SceneAccess::TakeStructureChanges();
    auto walkWhole = [&check](GameObject& root) {
        check.walkRoot = &root;
        const std::uint64_t parent = root.parent() ? detail::UiPartsOf(*root.parent()).serial : 0;
        CheckTree(check, root, parent, root.GetSiblingIndex(), false);
    };
    std::vector<std::uint64_t> serials;
    for (GameObject* root : roots) {
        serials.push_back(detail::UiPartsOf(*root).serial);
        // A tree that was not looked under last time (its canvas off, or under no canvas) is compared whole:
        // what changed in it meanwhile was passed over.
        if (changes.all || std::find(rootSerials.begin(), rootSerials.end(), serials.back()) == rootSerials.end())
            walkWhole(*root);
    }
    rootSerials = std::move(serials);
    if (!changes.all) {
        for (const Ref<GameObject>& ref : changes.objects) {
            GameObject* object = ref.Get();
            if (!object) continue;  // its parent was told
            GameObject* walkRoot = nullptr;
            for (GameObject* o = object; o; o = o->parent())
                if (std::find(roots.begin(), roots.end(), o) != roots.end()) walkRoot = o;
            // Outside the walked trees, or below an inactive object: compared when it comes into view.
            if (!walkRoot || (object != walkRoot && !object->parent()->activeInHierarchy())) continue;
            check.walkRoot = walkRoot;
            CheckChanged(check, *object);
        }
    }
    // A subtree inside another is laid out with it.
    std::vector<GameObject*> outer;
    for (GameObject* tree : check.subtrees) {
        bool inside = false;
        for (GameObject* other : check.subtrees) inside = inside || (other != tree && tree->IsChildOf(*other));
        if (!inside) outer.push_back(tree);
    }
    check.subtrees = std::move(outer);
    return check;
}

void LayOutSubtrees(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
        for (int axis = 0; axis < 2; ++axis) {
            ForgetKnownParent walk;
            LayoutUtility::Pass pass;
            LayoutAxis(*root, axis);
        }
    }
}

}  // namespace

std::uint64_t UiSystem::layoutPassCount() { return TheLayoutState().passes; }
std::uint64_t UiSystem::wholeLayoutPassCount() { return TheLayoutState().wholePasses; }

void UiSystem::UpdateLayout() {
    // A screen resize or a new scale reaches the root rectangles here, through their setters.
    for (Canvas* canvas : detail::CanvasRegistry::All()) canvas->FitScreen();
    LayoutState& state = TheLayoutState();
    // As LayoutIsCurrent, with the watched settings (a hash of each) read once.
    const bool structureMoved = state.sceneVersion != detail::SceneAccess::ChangeVersion();
    bool everything = state.again || detail::LayoutWatch::AnyChanged();
    if (!everything && !structureMoved && state.layoutVersion == detail::LayoutVersion() && state.againTrees.empty())
        return;
    const detail::LayoutChanges changes = std::exchange(detail::PendingLayoutChanges(), {});
    std::vector<GameObject*> subtrees;
    if (structureMoved) {
        // Checked even before a whole pass, so that the next check compares with the tree as laid out.
        StructureCheck check = CheckStructure(state.rootSerials);
        state.sceneVersion = detail::SceneAccess::ChangeVersion();
        everything = everything || check.everything;
        subtrees = std::move(check.subtrees);
    }
    for (const Ref<GameObject>& tree : std::exchange(state.againTrees, {})) {
        GameObject* root = tree.Get();
        if (root && root->activeInHierarchy() && std::find(subtrees.begin(), subtrees.end(), root) == subtrees.end())
            subtrees.push_back(root);
    }
    everything = everything || changes.everything;
    // Changed rectangles: their subtrees alone, when nothing above them reads their size; those inside a
    // subtree the structure needs are laid out with it (the rectangles of objects just made, say).
    const std::size_t structureTrees = subtrees.size();
    auto covered = [&](Component* rect) {
        if (!rect || !rect->IsAlive()) return true;
        for (std::size_t t = 0; t < structureTrees; ++t)
            if (rect->gameObject().IsChildOf(*subtrees[t])) return true;
        return false;
    };
    for (std::size_t i = 0; !everything && i < changes.rects.size(); ++i) {
        if (covered(changes.rects[i].Get())) continue;
        bool ok = true;
        GameObject* root = AloneRoot(changes.rects[i].Get(), ok);
        everything = !ok;
        if (root && std::find(subtrees.begin(), subtrees.end(), root) == subtrees.end()) subtrees.push_back(root);
    }
    if (!everything && subtrees.size() <= MaxSubtrees) {
        state.layoutVersion = detail::LayoutVersion();
        if (subtrees.empty()) return;
        {
            struct MoreRecording {
                MoreRecording() { detail::LayoutWatch::BeginMorePass(); }
                ~MoreRecording() { detail::LayoutWatch::EndPass(); }
                MoreRecording(const MoreRecording&) = delete;
                MoreRecording& operator=(const MoreRecording&) = delete;
            } recording;
            ++state.passes;
            LayOutSubtrees(subtrees);
        }
        // As after a whole pass: subtrees whose pass moved a rectangle run once more, and that stands for the
        // rectangles it moved (all inside them).
        if (detail::LayoutVersion() != state.layoutVersion) {
            for (GameObject* root : subtrees) state.againTrees.emplace_back(root);
            detail::PendingLayoutChanges() = {};
            state.layoutVersion = detail::LayoutVersion();
        }
        return;
    }
    state.againTrees.clear();
    const std::uint64_t before = detail::LayoutVersion();
    RecordingPass recording;
    ++state.passes;
    ++state.wholePasses;
    for (Canvas* canvas : detail::CanvasRegistry::All()) {
        if (!canvas->isRootCanvas()) continue;
        ForgetKnownParent beforeHorizontal;
        LayoutUtility::Pass horizontal;
        LayoutAxis(canvas->gameObject(), 0);
        ForgetKnownParent beforeVertical;
        LayoutUtility::Pass vertical;
        LayoutAxis(canvas->gameObject(), 1);
    }
    // A pass that moved a rectangle runs once more: what it moved may feed what it laid out before.
    state.again = detail::LayoutVersion() != before;
    detail::PendingLayoutChanges() = {};  // the pass saw them all; `again` stands for its own
    state.layoutVersion = detail::LayoutVersion();
}

void UiSystem::Draw(RenderTarget& target) {
    UpdateLayout();
    for (Canvas* canvas : detail::CanvasRegistry::Layers()) {
        GameObject& object = canvas->gameObject();
        Matrix2D parentToScreen = canvas->WorldToScreen() * ParentWorld(object);
        // A nested layer still fades with the groups above it.
        float alpha = 1;
        for (const GameObject* o = object.parent(); o; o = o->parent()) {
            o->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
                if (g.enabled()) alpha *= g.alpha;
            });
        }
        ForgetKnownParent walk;
        DrawTree(target, object, parentToScreen, alpha, true);
    }
}

namespace {
std::uint64_t raycasts = 0;
}  // namespace

std::uint64_t UiSystem::raycastCount() { return raycasts; }

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screenPoint) {
    ++raycasts;
    std::vector<RaycastResult> hits;
    RaycastWalk walk{screenPoint, 0, &hits};
    for (Canvas* canvas : detail::CanvasRegistry::Layers()) {
        GameObject& object = canvas->gameObject();
        bool blocks = true;
        std::optional<Rect> clip;
        if (!canvas->isRootCanvas()) InheritedState(object, blocks, clip);
        ForgetKnownParent known;
        RaycastTree(walk, object, canvas->WorldToScreen() * ParentWorld(object), blocks, clip, true);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    return hits;
}

// ---- Queries ----

Canvas* UiSystem::CanvasOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

Matrix2D UiSystem::WorldToScreen(const GameObject& object) {
    Canvas* canvas = CanvasOf(object);
    return canvas ? canvas->WorldToScreen() : Matrix2D::Identity();
}

std::optional<Rect> UiSystem::ScreenRectOf(const GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !CanvasOf(object)) return std::nullopt;
    UpdateLayout();
    return ScreenBounds(*rect, WorldToScreen(object) * object.transform().localToWorldMatrix());
}

std::optional<Vector2> UiSystem::ScreenCenterOf(const GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !CanvasOf(object)) return std::nullopt;
    UpdateLayout();
    Matrix2D toScreen = WorldToScreen(object) * object.transform().localToWorldMatrix();
    return toScreen.MultiplyPoint(rect->rect().center());
}

Vector2 UiSystem::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) {
    const GameObject& object = rect.gameObject();
    Matrix2D toScreen = WorldToScreen(object) * object.transform().localToWorldMatrix();
    return toScreen.Inverse().MultiplyPoint(screenPoint);
}

bool UiSystem::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    return rect.rect().Contains(ScreenToLocal(rect, screenPoint));
}

}  // namespace engine
