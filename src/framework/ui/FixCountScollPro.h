#pragma once
// A recycling list with stepped, timed movement (run on the fixed-rate step) and refilling of emptied slots:
// children fall into gaps and new ones drop in from above. The drop-in moves are linear tweens; moved-in
// children are told data row 0 so the owner refreshes them.

#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/FixCountScorll.h"

class FixCountScollPro : public FixCountScorll {
public:
    struct FixCountContaner {
        FixedCountChildItem* child = nullptr;  // none: the slot is empty
        engine::Vector3 position;              // the slot's fixed world position
    };

    void InitFixCountScorll() override;

    // |step| steps of time / |step| seconds each, in the direction of step's sign.
    void Move(int step, float time);
    using FixCountScorll::Move;
    void StopMove(bool isFocucePos);
    void MoveTo(int start, int target, float time);
    void MoveToNextItem(int index, float time);
    void RemoveCantanerChild(int index);
    void ReFillCantaner(float perItemUseTime);
    void UpdateStartMovePos();
    void DoPreFrameMove();

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    bool IsMoving() const { return _isMove; }
    const std::vector<FixCountContaner>& Slots() const { return _allFixCountItemContaner; }

    void FixedUpdate() override { DoPreFrameMove(); }

private:
    void MoveChildTo(FixedCountChildItem& child, engine::Vector3 to, float time);

    int _moveStep = 0;
    float _movePerStepUseTime = 0;
    float _useTime = 0;
    bool _isMove = false;
    bool _isAdd = false;
    std::vector<FixCountContaner> _allFixCountItemContaner;
};
