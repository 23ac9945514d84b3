/*
 * Builds a row or column of recycled children and keeps it filled while it scrolls. Setup runs
 * from size to child count to children, each stage reading what the one before stored in layout or
 * m_ChildCount. Afterwards Move shifts the children and passes their end positions to
 * CheckOverSize, which asks layout whether an end child must change sides and lets DoChange carry
 * it over. The order of m_AllChildItems is the window order, and the posIndex and targetPos of
 * each child are derived from it.
 */
#include "framework/ui/FixCountScorll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

void FixCountScorll::Awake() {
    if (!childPrefab && !childPrefabPath.empty()) childPrefab = engine::Resources::LoadTemplate(childPrefabPath);
}

void FixCountScorll::Start() {
    // Relies on Awake having resolved childPrefab. Without isAutoSize nothing is built here, so
    // InitFixCountScorll has to be called once the sizes are set.
    if (isAutoSize) AutoInit();
}

void FixCountScorll::AutoInit() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector3 origin = transform().TransformPoint({0, 0, 0});
    // World length of one local unit on each axis. Under a scale of 0.01 a rect 500 wide gives an
    // activeSize.x of 5.
    engine::Vector3 unit = transform().TransformPoint({1, 1, 1}) - origin;
    engine::Rect own = rect->rect();
    activeSize = {unit.x * own.width, unit.y * own.height};
    if (!childPrefab) return;
    const nlohmann::json& childRect = childPrefab->root().rect;
    // Without a usable size in the template's root the list is not built, though activeSize has
    // already been overwritten.
    if (!childRect.is_object() || !childRect.contains("size")) return;
    const nlohmann::json& size = childRect["size"];
    if (!size.is_array() || size.size() < 2 || !size[0].is_number() || !size[1].is_number()) return;
    childSize = {unit.x * size[0].get<float>(), unit.y * size[1].get<float>()};
    InitFixCountScorll();
}

void FixCountScorll::InitFixCountScorll() {
    InitScorllSize();
    InitChildCount();
    InitChild();
}

void FixCountScorll::InitScorllSize() {
    engine::Vector3 p = transform().position();
    // The centre is a snapshot of the transform: slots keep their place if the list object moves
    // later, until this runs again.
    layout.aspect = aspect;
    layout.centerX = p.x;
    layout.centerY = p.y;
    centerZ = p.z;
    layout.activeWidth = activeSize.x;
    layout.activeHeight = activeSize.y;
    layout.childWidth = childSize.x;
    layout.childHeight = childSize.y;
}

void FixCountScorll::InitChildCount() { m_ChildCount = layout.ChildCount(); }

engine::Vector3 FixCountScorll::SlotPosition(int k) const {
    if (aspect == FixCountScorllAspect::horizontal) return {layout.SlotAxis(k), layout.centerY, centerZ};
    return {layout.centerX, layout.SlotAxis(k), centerZ};
}

void FixCountScorll::InitChild() {
    if (!childPrefab) return;
    m_AllChildItems.reserve(static_cast<std::size_t>(m_ChildCount));
    for (int k = 0; k < m_ChildCount; ++k) {
        engine::GameObject* child = CreateChild(k);
        // An entry is added even when CreateChild returned null, so vector index, posIndex and row
        // stay equal at the start. The create callback must therefore accept a null object.
        m_AllChildItems.push_back(std::make_unique<FixedCountChildItem>(k, k, child));
        if (onCreateChildItem) onCreateChildItem(k, k, child);
    }
    UpdateTargetPos();
}

engine::GameObject* FixCountScorll::CreateChild(int posIndex) {
    if (!childPrefab) return nullptr;
    engine::GameObject* child = engine::Instantiate(*childPrefab, &gameObject());
    if (!child) return nullptr;
    child->SetActive(true);
    child->transform().SetPosition(SlotPosition(posIndex));
    return child;
}

void FixCountScorll::UpdateTargetPos() {
    for (std::size_t k = 0; k < m_AllChildItems.size(); ++k) m_AllChildItems[k]->targetPos = SlotPosition(static_cast<int>(k));
}

void FixCountScorll::FocusPos() {
    for (std::size_t k = 0; k < m_AllChildItems.size(); ++k) m_AllChildItems[k]->SetPosition(SlotPosition(static_cast<int>(k)));
}

void FixCountScorll::Move(engine::Vector3 distance) {
    if (!canMove || m_AllChildItems.empty()) return;
    bool horizontal = aspect == FixCountScorllAspect::horizontal;
    for (auto& child : m_AllChildItems) {
        if (horizontal) child->MoveHori(distance.x);
        else child->MoveVert(distance.y);
    }
    // Runs after all children have shifted, because the decision rests on the new positions of
    // both ends.
    CheckOverSize();
}

void FixCountScorll::CheckOverSize() {
    if (m_AllChildItems.empty()) return;
    bool horizontal = aspect == FixCountScorllAspect::horizontal;
    engine::Vector3 first = m_AllChildItems.front()->position();
    engine::Vector3 last = m_AllChildItems.back()->position();
    if (auto isAdd = layout.Recycle(horizontal ? first.x : first.y, horizontal ? last.x : last.y)) DoChange(*isAdd);
}

void FixCountScorll::DoChange(bool isAdd) {
    if (m_AllChildItems.empty()) return;
    engine::Vector3 step = aspect == FixCountScorllAspect::horizontal ? engine::Vector3(layout.Step(), 0, 0)
                                                                       : engine::Vector3(0, layout.Step(), 0);
    FixedCountChildItem* moved = nullptr;
    // Rotations move the owning pointers in place: no allocation while scrolling.
    if (isAdd) {
        FixedCountChildItem& last = *m_AllChildItems.back();
        FixedCountChildItem& first = *m_AllChildItems.front();
        // Position and row come from the current last child, so they must be set before the
        // rotation changes which child is last. With rows 0, 1, 2, 3 the first child becomes row 4
        // and the order turns into 1, 2, 3, 4.
        first.SetPosition(last.position() + step);
        first.dataIndex = last.dataIndex + 1;
        std::rotate(m_AllChildItems.begin(), m_AllChildItems.begin() + 1, m_AllChildItems.end());
        moved = m_AllChildItems.back().get();
    } else {
        FixedCountChildItem& last = *m_AllChildItems.back();
        FixedCountChildItem& first = *m_AllChildItems.front();
        last.SetPosition(first.position() - step);
        // Rows have no lower bound here: going back from row 0 yields -1, which the owner's
        // callback must handle.
        last.dataIndex = first.dataIndex - 1;
        // Rotating through reverse iterators brings the last child to the front and shifts the
        // others back by one.
        std::rotate(m_AllChildItems.rbegin(), m_AllChildItems.rbegin() + 1, m_AllChildItems.rend());
        moved = m_AllChildItems.front().get();
    }
    // Slot numbers are refreshed for the whole list first, so the owner hears about positions
    // before the moved child's new row.
    UpdatePosIndex();
    if (onUpdateChildItemDataIndex) onUpdateChildItemDataIndex(moved->dataIndex, moved->item.Get());
    UpdateTargetPos();
}

void FixCountScorll::UpdatePosIndex() {
    for (std::size_t k = 0; k < m_AllChildItems.size(); ++k) {
        m_AllChildItems[k]->posIndex = static_cast<int>(k);
        if (onUpdateChildItemPosIndex) onUpdateChildItemPosIndex(static_cast<int>(k), m_AllChildItems[k]->item.Get());
    }
}
