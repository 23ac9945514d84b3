/*
 * Collects the direct children once at Start, then steps through them on scaled time, each step
 * switching one child off and the next on.
 */
#include "framework/ui/UIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UIAnimation::Start() {
    m_Children.clear();
    for (int i = 0; i < gameObject().childCount(); ++i) m_Children.emplace_back(gameObject().GetChild(i));
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        if (auto* child = m_Children[i].Get()) child->SetActive(i == 0);
    m_CurFrameIndex = 0;
}

void UIAnimation::Update() {
    m_StartTime += engine::Time::deltaTime;
    if (m_StartTime < m_TimeInterval) return;
    ++m_CurFrameIndex;
    ShowIndex(m_CurFrameIndex);
    // Subtracting keeps the remainder, so the pace holds: with 0.2 s, a switch at 0.23 s carries
    // 0.03 s over.
    m_StartTime -= m_TimeInterval;
}

void UIAnimation::Play() { m_CurFrameIndex = 0; }

void UIAnimation::ShowIndex(int index) {
    int count = static_cast<int>(m_Children.size());
    if (count == 0) return;
    // Wraps negative indices too: with 3 children, -1 % 3 is -1, plus 3 is 2.
    int shown = ((index % count) + count) % count;
    int before = (shown + count - 1) % count;
    // Hide first, so a single child (shown == before) stays visible.
    if (auto* child = m_Children[static_cast<std::size_t>(before)].Get()) child->SetActive(false);
    if (auto* child = m_Children[static_cast<std::size_t>(shown)].Get()) child->SetActive(true);
}
