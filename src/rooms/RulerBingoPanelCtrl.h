#pragma once
// The demo card of the rule pop-up, base of the themed demo panels: daubs the centre, then through the
// pop-up's tapping hand the cells the rule table lists for its level, one every intervalTime seconds, and
// plays the bingo effect. The demo content's own clip animation (on the same object) drives it through the
// named actions "StartSelect", "ShowBIngoEffect", "HiddenBingoEffct", "ResetNodes", "ResetCenter",
// "SelectCenter", "InitData". Lives inside the pop-up's demo content; main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class RulerGirdCtrl;
class RulerBingoGridNode;

class RulerBingoPanelCtrl : public engine::Component {
public:
    static constexpr int CenterIndex = 12;

    float intervalTime = 1;  // seconds between two listed cells
    ENGINE_FIELDS(RulerBingoPanelCtrl, intervalTime)

    engine::Ref<RulerGirdCtrl> gird;
    std::int32_t level = 1;
    std::vector<std::int32_t> selectNodeIndexs;  // 1-based cell numbers
    std::int32_t nowSelectIndex = 0;
    bool isStartDoSelectNodes = false;
    float nowUseTimes = 0;  // seconds left until the next listed cell

    void Awake() override;
    void Start() override;
    void Update() override;

    // The demo's operations, also reached by name from the content's clip.
    void StartSelect();
    void ShowBIngoEffect();
    void InitData();
    // The cell of a 1-based cell number; null outside the grid.
    RulerBingoGridNode* GetNodeByNumber(std::int32_t cellNumber) const;

    virtual void ChildAwake() {}
    virtual void ChildStart() {}
    virtual void SelectCenter();
    virtual void ResetCenter();
    virtual void RealDoSelectNode();
    virtual void DoNodeSelect(RulerBingoGridNode* node);
    virtual void OnNodeSelect(RulerBingoGridNode* node);
    virtual void ResetNodes();
    virtual void OnReSetNode(RulerBingoGridNode*) {}
    virtual engine::Routine ShowBingoEffectIen();
    virtual void HiddenBingoEffct();

protected:
    engine::GameObject* Child(const char* path) const;
    RulerBingoGridNode* CenterNode() const;

private:
    engine::Routine DoSelectNodes();
    bool leadInDone = false;  // the per-frame countdown waits for the routine's 1 s after the centre
};
