/*
 * Maps integer values to points in the world area that the main camera shows at depth 1. Awake
 * measures that area once and DrawLine relies on it, so a later camera move or screen change does
 * not shift the chart. Each drawing replaces the points of the one before.
 */
#include "framework/ui/DrawChartLine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"

void DrawChartLine::Awake() {
    instance = engine::Ref<DrawChartLine>(this);
    m_LineRnder = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    if (engine::Camera* camera = engine::Camera::main()) {
        m_WorldMinPos = camera->ScreenToWorldPoint({0, 0, 1});
        m_WorldMaxPos = camera->ScreenToWorldPoint(
            {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height), 1});
    }
    m_WorldMaxWidth = m_WorldMaxPos.x - m_WorldMinPos.x;
    m_WorldMaxHeight = m_WorldMaxPos.y - m_WorldMinPos.y;
}

void DrawChartLine::DrawLine(const std::vector<std::int32_t>& datas, float width, float height, engine::Vector3 refencePos) {
    auto* line = m_LineRnder.Get();
    // An empty list has no minimum to dereference below; returning here leaves the earlier line
    // standing.
    if (!line || datas.empty()) return;
    auto [low, high] = std::minmax_element(datas.begin(), datas.end());
    float span = static_cast<float>(*high - *low);
    float w = m_WorldMaxWidth, h = m_WorldMaxHeight;
    std::vector<engine::Vector3> points;
    points.reserve(datas.size());
    auto n = static_cast<float>(datas.size());
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // With a world width of 10, a width of 0.8 and four values, the points lie 1, 3, 5 and 7
        // from the left edge.
        float x = m_WorldMinPos.x + (1 - width) * w / 2 + w * width * static_cast<float>(i) / n;
        float share = span > 0 ? static_cast<float>(datas[i] - *low) / span : 0;  // all equal: the bottom band edge
        // With yStartPos 0.1 and height 0.2, the values 10, 20 and 30 lie at 0.1, 0.45 and 0.8 of
        // the screen height.
        float y = m_WorldMinPos.y + h * yStartPos + h * (1 - yStartPos - height) * share;
        points.emplace_back(x, y, refencePos.z - 0.2f);
    }
    line->SetPositions(std::move(points));
}

void DrawChartLine::Clearn() {
    if (auto* line = m_LineRnder.Get()) line->SetPositions({});
}
