#pragma once
// A lattice of nodes (columns x rows of points at fixed spacing) that turns a short tap into the (column, row) of
// the lattice point it hit. The round's card grid derives from SuperGird<T> with its cell type. Taps are read
// every frame after InitGird: a press and a release less than m_ClickMissRange screen pixels apart, pressed where
// the topmost UI is the lattice's card (its object's parent) with what lies in it, what the card lies on, or none.
// SuperGirdBase holds everything but the typed nodes, so developer tools can find every grid.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/ui/GirdLattice.h"
#include "framework/ui/GirdNode.h"

class SuperGirdBase : public engine::Component {
public:
    std::function<void(int hori, int vert)> onGirdClick;

    void SetMissRange(engine::Vector3 range) { m_MissRange = range; }
    int vc() const { return m_VerticalCount; }
    int hc() const { return m_HorizontalCount; }
    float w() const { return m_GirdWidth; }
    float h() const { return m_GirdHeight; }
    bool IsInit() const { return m_IsInit; }
    // The lattice mapping of the base form of ExecuteClick, for the current settings.
    GirdLattice Lattice() const;

    // A tap released at a screen position (pixels).
    virtual void ExecuteClick(engine::Vector3 releaseScreenPos);
    // One segment between every pair of neighbouring nodes, columns first, then rows (this frame's lines).
    virtual void DrawGrid(engine::Color color);

    void Update() override;

protected:
    virtual engine::Vector3 NodePos(int hori, int vert) const = 0;
    // No UI above the lattice's card takes the pointer at the point.
    bool IsUncovered(engine::Vector2 screenPoint) const;

    float m_GirdWidth = 0;
    float m_GirdHeight = 0;
    int m_HorizontalCount = 0;
    int m_VerticalCount = 0;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_MissRange;
    engine::Vector3 m_PreesDownPos{1, 1, 1};
    engine::Vector3 m_PreesUpPos{1, 1, 1};
    bool m_WaitPreesUp = false;
    float m_ClickMissRange = 10;  // screen pixels
    bool m_IsInit = false;
};

template <class T>
class SuperGird : public SuperGirdBase {
    static_assert(std::is_base_of_v<GirdNode, T>, "SuperGird<T> needs T derived from GirdNode");

public:
    void InitGird(int horiCount, int vertCount, float width, float height, engine::Vector3 startPos);
    void ReInitGirdPos(engine::Vector3 startPos);
    // The node at (hori, vert); null before InitGird or outside the lattice.
    T* operator()(int hori, int vert) const {
        if (!m_IsInit || hori < 0 || vert < 0 || hori >= m_HorizontalCount || vert >= m_VerticalCount) return nullptr;
        return m_GirNodes[static_cast<std::size_t>(hori * m_VerticalCount + vert)].get();
    }
    // Replaces a node (ignored before InitGird or outside the lattice).
    void Set(int hori, int vert, std::unique_ptr<T> node) {
        if (!(*this)(hori, vert)) return;
        m_GirNodes[static_cast<std::size_t>(hori * m_VerticalCount + vert)] = std::move(node);
    }

protected:
    engine::Vector3 NodePos(int hori, int vert) const override {
        T* node = (*this)(hori, vert);
        return node ? node->pos : engine::Vector3();
    }
    // z is always 1, whatever the start's z.
    engine::Vector3 PosOf(int i, int j) const {
        return {m_StartPos.x + m_GirdWidth * static_cast<float>(i), m_StartPos.y + m_GirdHeight * static_cast<float>(j), 1};
    }

    std::vector<std::unique_ptr<T>> m_GirNodes;  // column-major: [hori * rows + vert]
};

void SuperGirdDefaultClickRange(float& range);  // screen width / 100, whole pixels

template <class T>
void SuperGird<T>::InitGird(int horiCount, int vertCount, float width, float height, engine::Vector3 startPos) {
    m_HorizontalCount = horiCount > 0 ? horiCount : 0;
    m_VerticalCount = vertCount > 0 ? vertCount : 0;
    m_GirdWidth = width;
    m_GirdHeight = height;
    m_StartPos = startPos;
    m_MissRange = {0.3f * width, 0.3f * height, 0};
    SuperGirdDefaultClickRange(m_ClickMissRange);
    m_GirNodes.clear();
    m_GirNodes.reserve(static_cast<std::size_t>(m_HorizontalCount) * static_cast<std::size_t>(m_VerticalCount));
    for (int i = 0; i < m_HorizontalCount; ++i) {
        for (int j = 0; j < m_VerticalCount; ++j) {
            auto node = std::make_unique<T>();
            node->hori = static_cast<std::uint8_t>(i);
            node->vert = static_cast<std::uint8_t>(j);
            node->pos = PosOf(i, j);
            node->index = i * m_VerticalCount + j;
            m_GirNodes.push_back(std::move(node));
        }
    }
    m_IsInit = true;
}

template <class T>
void SuperGird<T>::ReInitGirdPos(engine::Vector3 startPos) {
    if (!m_IsInit) return;
    m_StartPos = startPos;
    for (auto& node : m_GirNodes) node->pos = PosOf(node->hori, node->vert);
}
