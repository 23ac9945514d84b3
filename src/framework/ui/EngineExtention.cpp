/*
 * Keeps the state of UI objects as data attached under fixed text keys, so that a window or panel
 * needs no fields of its own for it. The close and will-close lists differ just in their key and
 * share the same private add, remove and execute helpers. Showing and hiding reads a position
 * recorded beforehand, starts a tween and settles the flags when the tween completes. The overlap
 * test compares two rectangles in the local space of each in turn.
 */
#include "framework/ui/EngineExtention.h"

#include <algorithm>
#include <exception>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/AttachDataExtention.h"

namespace {

using CallbackList = std::vector<EngineExtention::ObjectCallback>;

// All conditions must hold. An empty condition is skipped, and an empty list accepts every child.
bool Accepts(engine::GameObject* child, const std::vector<EngineExtention::ChildCondition>& condtions) {
    for (const auto& condition : condtions)
        if (condition && !condition(child)) return false;
    return true;
}

}  // namespace

// ---- children ----

void EngineExtention::DestroyChilds(engine::GameObject* go) { DestroyChilds(go, {}); }

void EngineExtention::DestroyChilds(engine::GameObject* go, const std::vector<int>& exceptIndex) {
    if (!go) return;
    // Going down from the end, a child that leaves the list cannot shift the indices still to be
    // visited, so exceptIndex keeps meaning the positions at the time of the call.
    for (int i = go->childCount() - 1; i >= 0; --i) {
        if (std::find(exceptIndex.begin(), exceptIndex.end(), i) != exceptIndex.end()) continue;
        engine::Destroy(go->GetChild(i));
    }
}

void EngineExtention::OprationChilds(engine::GameObject* go, const std::function<void(int, engine::GameObject*)>& action) {
    if (!go || !action) return;
    // The action may remove the child it is given, as the indices still to come are all lower.
    for (int i = go->childCount() - 1; i >= 0; --i)
        if (engine::GameObject* child = go->GetChild(i)) action(i, child);
}

// The result is in reverse child order: children A, B, C come back as C, B, A.
std::vector<engine::GameObject*> EngineExtention::GetChilds(engine::GameObject* go, const std::vector<ChildCondition>& condtions) {
    std::vector<engine::GameObject*> result;
    if (!go) return result;
    for (int i = go->childCount() - 1; i >= 0; --i)
        if (engine::GameObject* child = go->GetChild(i); child && Accepts(child, condtions)) result.push_back(child);
    return result;
}

// With several matches, the one nearest the end of the child list wins.
engine::GameObject* EngineExtention::GetChild(engine::GameObject* go, const std::vector<ChildCondition>& condtions) {
    if (!go) return nullptr;
    for (int i = go->childCount() - 1; i >= 0; --i)
        if (engine::GameObject* child = go->GetChild(i); child && Accepts(child, condtions)) return child;
    return nullptr;
}

engine::GameObject* EngineExtention::FindChild(const engine::GameObject* go, std::string_view path) {
    engine::Transform* found = go ? go->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

engine::GameObject* EngineExtention::GetLastChild(engine::GameObject* go) {
    if (!go || go->childCount() == 0) return nullptr;
    return go->GetChild(go->childCount() - 1);
}

engine::Vector3 EngineExtention::ArrayToVector3(const std::vector<float>& src) {
    engine::Vector3 v;
    // Components that src lacks keep the vector's default, and values past the third are ignored.
    if (src.size() > 0) v.x = src[0];
    if (src.size() > 1) v.y = src[1];
    if (src.size() > 2) v.z = src[2];
    return v;
}

// ---- window flags and callbacks ----

bool EngineExtention::GetUIIsOpen(engine::GameObject* go) { return AttachDataExtention::GetData<bool>(go, IsOpenKey, false); }
void EngineExtention::SetUIIsOpen(engine::GameObject* go, bool isOpen) { AttachDataExtention::AddData(go, IsOpenKey, isOpen); }

void EngineExtention::AddCloseCallback(engine::GameObject* go, ObjectCallback callback) {
    AddCallback(go, CloseCallbacksKey, std::move(callback));
}
void EngineExtention::AddWillCloseCallback(engine::GameObject* go, ObjectCallback callback) {
    AddCallback(go, WillCloseCallbacksKey, std::move(callback));
}
void EngineExtention::RemoveCloseCallback(engine::GameObject* go, const ObjectCallback& callback) {
    RemoveCallback(go, CloseCallbacksKey, callback);
}
void EngineExtention::RemoveWillCloseCallback(engine::GameObject* go, const ObjectCallback& callback) {
    RemoveCallback(go, WillCloseCallbacksKey, callback);
}
void EngineExtention::ExecuteCloseCallback(engine::GameObject* go) { ExecuteCallbacks(go, CloseCallbacksKey); }
void EngineExtention::ExecuteWillCloseCallback(engine::GameObject* go) { ExecuteCallbacks(go, WillCloseCallbacksKey); }

void EngineExtention::AddCallback(engine::GameObject* go, std::string_view key, ObjectCallback callback) {
    if (!go) return;
    // The found list is changed in place; the first callback for a key creates the list below.
    if (auto* list = AttachDataExtention::FindData<CallbackList>(go, key)) {
        list->push_back(std::move(callback));
        return;
    }
    AttachDataExtention::AddData(go, key, CallbackList{std::move(callback)});
}

void EngineExtention::RemoveCallback(engine::GameObject* go, std::string_view key, const ObjectCallback& callback) {
    auto* list = AttachDataExtention::FindData<CallbackList>(go, key);
    if (!list) return;
    // Both checks are needed to recognise the empty callback that clears the list. One that is no
    // longer alive but still has a target goes on to the search, so it takes out at most one
    // entry.
    if (!callback.IsAlive() && !callback.Target()) {
        list->clear();
        return;
    }
    auto found = std::find(list->begin(), list->end(), callback);
    if (found != list->end()) list->erase(found);
}

void EngineExtention::ExecuteCallbacks(engine::GameObject* go, std::string_view key) {
    auto* list = AttachDataExtention::FindData<CallbackList>(go, key);
    if (!list) return;
    // Walk a copy: a callback may add or remove callbacks of this list.
    CallbackList snapshot = *list;
    try {
        // As the snapshot is fixed, a callback added during the run waits for the next run, and
        // one removed during it is still called this time.
        for (const auto& callback : snapshot)
            if (callback) callback(go);
    } catch (const std::exception& e) {
        engine::Console::Warning(std::string(key) + " of '" + go->Path() + "' threw: " + e.what());
    } catch (...) {
        engine::Console::Warning(std::string(key) + " of '" + go->Path() + "' threw an unknown exception");
    }
}

// ---- show and hide by position ----

bool EngineExtention::IsAnimation(engine::GameObject* go) { return AttachDataExtention::GetData<bool>(go, IsAnimationKey, false); }
void EngineExtention::SetIsAnimation(engine::GameObject* go, bool isAnimation) {
    AttachDataExtention::AddData(go, IsAnimationKey, isAnimation);
}
// Record both places before the first SwapHiddenAndShowByPos, which otherwise moves the object to
// a default vector. They are world positions.
void EngineExtention::RecoderShowHiddenPos(engine::GameObject* obj, engine::Vector3 showPos, engine::Vector3 hiddenPos) {
    AttachDataExtention::AddData(obj, ShowPosKey, showPos);
    AttachDataExtention::AddData(obj, HiddenPosKey, hiddenPos);
}
bool EngineExtention::GetIsShowForSwapByPos(engine::GameObject* obj) { return AttachDataExtention::GetData<bool>(obj, IsShowKey, false); }
void EngineExtention::SetShowForSwapByPos(engine::GameObject* obj, bool isShow) { AttachDataExtention::AddData(obj, IsShowKey, isShow); }

// ---- UI colour and overlap ----

void EngineExtention::SetUIColor(engine::GameObject* obj, engine::Color color) {
    if (!obj) return;
    // The whole colour is replaced, alpha included, so differing transparencies among the graphics
    // are lost.
    for (engine::Graphic* graphic : obj->GetComponentsInChildren<engine::Graphic>(false)) graphic->color = color;
}

// Puts b's corners into a's local space and compares their bounding box with a's rectangle. For a
// rotated b that box is larger than b itself, so a true answer from one direction does not yet
// prove an overlap.
bool EngineExtention::RectIsIntersect(const engine::RectTransform* a, const engine::RectTransform* b) {
    if (!a || !b) return false;
    engine::Vector3 corners[4];
    b->GetWorldCorners(corners);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        engine::Vector3 local = a->transform().InverseTransformPoint(corners[i]);
        // The first corner seeds all four extremes; otherwise the initial zeros would stretch the
        // box to a's pivot.
        if (i == 0 || local.x < minX) minX = local.x;
        if (i == 0 || local.x > maxX) maxX = local.x;
        if (i == 0 || local.y < minY) minY = local.y;
        if (i == 0 || local.y > maxY) maxY = local.y;
    }
    // Taken as centred on the pivot, as the game's rectangles are.
    engine::Vector2 half = a->size() / 2;
    // Strict comparisons make touching count: with a half width of 50, a box starting at x 50
    // overlaps and one starting at 51 does not.
    return !(minX > half.x || maxX < -half.x || minY > half.y || maxY < -half.y);
}

bool EngineExtention::IsIntersect(const engine::RectTransform* a, const engine::RectTransform* b) {
    if (!a || !b) return false;
    engine::Vector3 p = a->transform().InverseTransformPoint(b->transform().position());
    float da = a->size().Magnitude();
    float db = b->size().Magnitude();
    // Compares the centre distance with the sum of the half diagonals before any corner work. Two
    // 30 x 40 rectangles have diagonals of 50, so a distance above 50 is rejected here.
    if (p.Magnitude() > da / 2 + db / 2) return false;
    // Two rectangles are apart when an axis of either one separates them. Each call tests the axes
    // of its first argument, so both must report an overlap.
    bool ab = RectIsIntersect(a, b);
    bool ba = RectIsIntersect(b, a);
    return ab && ba;
}

void EngineExtention::SwapHiddenAndShowByPos(engine::GameObject* obj, bool isShow, float time, std::function<void()> callback) {
    if (!obj) return;
    // The flag reads false until it is first set, so a hide request for an object never marked as
    // shown does nothing.
    if (GetIsShowForSwapByPos(obj) == isShow) return;
    // The flag switches before the move starts, so a repeated request for the same state during
    // the move returns above.
    SetShowForSwapByPos(obj, isShow);
    SetIsAnimation(obj, true);
    engine::Vector3 target = AttachDataExtention::GetData<engine::Vector3>(obj, isShow ? ShowPosKey : HiddenPosKey, {});
    // A shown object must be active while it slides in; a hidden one stays active until its move
    // has ended.
    if (isShow) obj->SetActive(true);
    // The object may be destroyed before the tween completes, so the closure keeps a handle
    // instead of the pointer. In that case callback is not run either.
    engine::Ref<engine::GameObject> moved(obj);
    engine::MoveTo(obj->transform(), target, time)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([moved, isShow, callback = std::move(callback)] {
            engine::GameObject* o = moved.Get();
            if (!o) return;
            // Flag and active state are settled before callback runs, so it sees the final state
            // and may start the opposite swap.
            SetIsAnimation(o, false);
            o->SetActive(isShow);
            if (callback) callback();
        });
}
