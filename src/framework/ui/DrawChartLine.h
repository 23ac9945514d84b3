#pragma once
// A line chart of integer values on the line renderer of its object, spread over the screen: `width` is the
// chart's share of the screen width (centred), the values rise from a bottom margin (yStartPos of the height) to
// a top margin (`height` of the height). Equal values lie on the bottom band edge.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

class DrawChartLine : public engine::Component {
public:
    static inline engine::Ref<DrawChartLine> instance;  // the one that woke last

    float yStartPos = 0.1f;
    ENGINE_FIELDS(DrawChartLine, yStartPos)

    void DrawLine(const std::vector<std::int32_t>& datas, float width, float height, engine::Vector3 refencePos);
    void Clearn();

    void Awake() override;

private:
    engine::Ref<engine::LineRenderer> m_LineRnder;
    engine::Vector3 m_WorldMinPos;
    engine::Vector3 m_WorldMaxPos;
    float m_WorldMaxWidth = 0;
    float m_WorldMaxHeight = 0;
};
