#include "framework/ui/SuperGird.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/render/Screen.h"

void SuperGirdDefaultClickRange(float& range) { range = static_cast<float>(engine::Screen::width / 100); }

GirdLattice SuperGirdBase::Lattice() const {
    return {m_StartPos.x, m_StartPos.y, m_GirdWidth, m_GirdHeight, m_HorizontalCount, m_VerticalCount, m_MissRange.x,
            m_MissRange.y};
}

bool SuperGirdBase::IsUncovered(engine::Vector2 screenPoint) const {
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(screenPoint);
    if (hits.empty() || !hits.front().gameObject) return true;
    const engine::Transform* card = transform().parent() ? transform().parent() : &transform();
    const engine::Transform* top = &hits.front().gameObject->transform();
    // The card's own parts, or what the card lies on (its ancestors are drawn beneath it).
    for (const engine::Transform* t = top; t; t = t->parent())
        if (t == card) return true;
    for (const engine::Transform* t = card; t; t = t->parent())
        if (t == top) return true;
    return false;
}

void SuperGirdBase::Update() {
    if (!m_IsInit) return;
    engine::Vector2 pointer = engine::Input::mousePosition();
    if (!m_WaitPreesUp) {
        if (!engine::Input::GetMouseButtonDown(0)) return;
        // A press on a window or panel over the lattice is that window's, through its closing too.
        if (!IsUncovered(pointer) || engine::EventSystem::IsPressOnGone()) return;
        m_PreesDownPos = {pointer.x, pointer.y, 1};
        m_WaitPreesUp = true;
        // The release may come in the same frame (a touchpad tap, a quick click on a slow frame).
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    m_PreesUpPos = {pointer.x, pointer.y, 1};
    m_WaitPreesUp = false;
    if ((m_PreesUpPos - m_PreesDownPos).SqrMagnitude() < m_ClickMissRange * m_ClickMissRange) ExecuteClick(m_PreesUpPos);
}

void SuperGirdBase::ExecuteClick(engine::Vector3 releaseScreenPos) {
    if (!onGirdClick) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(releaseScreenPos);
    if (auto hit = Lattice().Hit(world.x, world.y)) onGirdClick(hit->first, hit->second);
}

void SuperGirdBase::DrawGrid(engine::Color color) {
    for (int i = 0; i < m_HorizontalCount; ++i)
        for (int j = 0; j + 1 < m_VerticalCount; ++j) engine::Lines::Add(NodePos(i, j), NodePos(i, j + 1), color);
    for (int j = 0; j < m_VerticalCount; ++j)
        for (int i = 0; i + 1 < m_HorizontalCount; ++i) engine::Lines::Add(NodePos(i, j), NodePos(i + 1, j), color);
}
