/*
 * Computes all cell positions once in the constructor; lookups and random draws then read that
 * table without changing it.
 */
#include "framework/ui/Gird.h"

#include <algorithm>

#include "engine/core/Random.h"

Gird::Gird(int horiCount, int vertCount, float width, float height, engine::Vector3 startPos)
    : m_GirdWidth(width),
      m_GirdHeight(height),
      m_HorizontalCount(std::max(0, horiCount)),
      m_VerticalCount(std::max(0, vertCount)),
      m_StartPos(startPos) {
    m_GirdPos.reserve(static_cast<std::size_t>(m_HorizontalCount) * static_cast<std::size_t>(m_VerticalCount));
    // Columns form the outer loop, which GetPos relies on when it computes ho * rows + ve.
    for (int i = 0; i < m_HorizontalCount; ++i)
        for (int j = 0; j < m_VerticalCount; ++j)
            m_GirdPos.emplace_back(startPos.x + width * static_cast<float>(i), startPos.y + height * static_cast<float>(j), 1.0f);
    m_GirdCount = static_cast<int>(m_GirdPos.size());
}

engine::Vector3 Gird::GetPos(int ho, int ve) const {
    if (ho < 0 || ve < 0 || ho >= m_HorizontalCount || ve >= m_VerticalCount) return {};
    return m_GirdPos[static_cast<std::size_t>(ho * m_VerticalCount + ve)];
}

engine::Vector3 Gird::GetPosByIndex(int index) const {
    // Also keeps an empty grid from dividing by zero rows below. With 3 rows, index 5 is column 1,
    // row 2.
    if (index < 0 || index >= m_GirdCount) return {};
    return GetPos(index / m_VerticalCount, index % m_VerticalCount);
}

std::vector<engine::Vector3> Gird::GetRandPos(int cout) const {
    std::vector<engine::Vector3> result;
    if (cout <= 0 || cout > m_GirdCount) return result;
    std::vector<engine::Vector3> candidates = m_GirdPos;
    result.reserve(static_cast<std::size_t>(cout));
    for (int n = 0; n < cout; ++n) {
        int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        result.push_back(candidates[static_cast<std::size_t>(pick)]);
        // Removing the drawn cell from the working copy prevents repeats, and the check on cout
        // above ensures a candidate is left for each draw.
        candidates.erase(candidates.begin() + pick);
    }
    return result;
}
