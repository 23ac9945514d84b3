/*
 * Extends the recycling list with timed stepping, moving children to the front, and emptying and
 * refilling slots. A stepped run is started by Move and carried on by DoPreFrameMove, which counts
 * time in fixed ticks. The base list m_AllChildItems owns the children and its order is their
 * place in the list; the slots hold plain pointers to them along with resting positions. After a
 * reorder the indices and target positions must be updated before the tweens start, because the
 * tweens run to those targets.
 */
#include "framework/ui/FixCountScollPro.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

void FixCountScollPro::InitFixCountScorll() {
    // The base set-up runs first, so the slots record the children and positions it leaves behind.
    FixCountScorll::InitFixCountScorll();
    _allFixCountItemContaner.clear();
    for (auto& child : m_AllChildItems) _allFixCountItemContaner.push_back({child.get(), child->position()});
}

void FixCountScollPro::Move(int step, float time) {
    // A step of 0 has no direction and would divide by zero; a negative step moves the other way, |step| times.
    if (!canMove || m_AllChildItems.empty() || step == 0) return;
    _useTime = 0;
    _isMove = true;
    _moveStep = std::abs(step);
    // Move(-3, 1.5) gives three steps of 0.5 s each.
    _movePerStepUseTime = time / static_cast<float>(_moveStep);
    // The sign is read the opposite way in the two directions: a horizontal list adds for a
    // positive step, a vertical one for a negative step.
    _isAdd = aspect == FixCountScorllAspect::horizontal ? step > 0 : step <= 0;
    DoChange(_isAdd);
    // Taken after DoChange, so that the interpolation starts from wherever that call left the
    // children.
    UpdateStartMovePos();
}

void FixCountScollPro::StopMove(bool isFocucePos) {
    _isMove = false;
    if (isFocucePos) FocusPos();
}

void FixCountScollPro::UpdateStartMovePos() {
    for (auto& child : m_AllChildItems) child->starMovePos = child->position();
}

void FixCountScollPro::DoPreFrameMove() {
    if (!_isMove || _moveStep <= 0) return;
    _useTime += engine::Time::fixedDeltaTime;
    if (aspect == FixCountScorllAspect::vertical && !_isAdd) {
        // A step time of zero cannot be divided by, so the children go straight to their targets.
        float t = _movePerStepUseTime > 0 ? engine::Clamp01(_useTime / _movePerStepUseTime) : 1.0f;
        for (auto& child : m_AllChildItems)
            child->SetPosition(engine::Vector3::Lerp(child->starMovePos, child->targetPos, t));
    }
    if (_useTime < _movePerStepUseTime) return;
    // Surplus time is carried into the next step: with 0.05 s steps and 0.02 s ticks, the third
    // tick leaves 0.01 s.
    _useTime -= _movePerStepUseTime;
    --_moveStep;
    if (_moveStep <= 0) {
        _isMove = false;
        return;
    }
    DoChange(_isAdd);
    UpdateStartMovePos();
}

void FixCountScollPro::MoveChildTo(FixedCountChildItem& child, engine::Vector3 to, float time) {
    if (engine::GameObject* o = child.item.Get()) engine::MoveTo(o->transform(), to, time).SetEase(engine::Ease::Linear);
}

// Brings the children from start to target to the front in their existing order. With A B C D E,
// start 1 and target 2, C and then B are taken out and each is put in front, which gives B C A D
// E.
void FixCountScollPro::MoveTo(int start, int target, float time) {
    int count = static_cast<int>(m_AllChildItems.size());
    if (start >= target || start < 0 || target >= count) return;
    // Read before anything is taken out, as the front child may itself be in the range.
    engine::Vector3 p0 = m_AllChildItems.front()->position();
    std::vector<std::unique_ptr<FixedCountChildItem>> taken;
    // Runs downwards so that each erase leaves the lower places unchanged.
    for (int place = target; place >= start; --place) {
        taken.push_back(std::move(m_AllChildItems[static_cast<std::size_t>(place)]));
        m_AllChildItems.erase(m_AllChildItems.begin() + place);
    }
    std::vector<FixedCountChildItem*> order;
    for (std::size_t k = 0; k < taken.size(); ++k) {
        // Children inserted later start higher: C begins one child height above the old front and
        // B two, matching their final order.
        taken[k]->SetPosition(p0 + engine::Vector3(0, childSize.y * static_cast<float>(k + 1), 0));
        // The plain pointer stays valid, as moving a unique_ptr does not move the child it owns.
        order.push_back(taken[k].get());
        m_AllChildItems.insert(m_AllChildItems.begin(), std::move(taken[k]));
    }
    UpdatePosIndex();
    UpdateTargetPos();
    for (FixedCountChildItem* child : order)
        if (onUpdateChildItemDataIndex) onUpdateChildItemDataIndex(0, child->item.Get());
    // Children after target keep their places, so they need no tween.
    for (int place = target; place >= 0; --place) {
        auto& child = *m_AllChildItems[static_cast<std::size_t>(place)];
        MoveChildTo(child, child.targetPos, time);
    }
}

// Moves the single child after index to the front: with index 1, A B C D becomes C A B D, and
// places 0 to 2 are tweened.
void FixCountScollPro::MoveToNextItem(int index, float time) {
    int count = static_cast<int>(m_AllChildItems.size());
    if (index + 1 < 0 || index + 1 >= count) return;
    std::unique_ptr<FixedCountChildItem> child = std::move(m_AllChildItems[static_cast<std::size_t>(index + 1)]);
    m_AllChildItems.erase(m_AllChildItems.begin() + index + 1);
    child->SetPosition(m_AllChildItems.front()->position() + engine::Vector3(0, childSize.y, 0));
    FixedCountChildItem* moved = child.get();
    m_AllChildItems.insert(m_AllChildItems.begin(), std::move(child));
    UpdatePosIndex();
    UpdateTargetPos();
    if (onUpdateChildItemDataIndex) onUpdateChildItemDataIndex(0, moved->item.Get());
    for (int place = index + 1; place >= 0; --place) {
        auto& c = *m_AllChildItems[static_cast<std::size_t>(place)];
        MoveChildTo(c, c.targetPos, time);
    }
}

void FixCountScollPro::RemoveCantanerChild(int index) {
    // Empties the slot and nothing else; the child stays in m_AllChildItems, where ReFillCantaner
    // picks it up for reuse.
    if (index >= 0 && index < static_cast<int>(_allFixCountItemContaner.size()))
        _allFixCountItemContaner[static_cast<std::size_t>(index)].child = nullptr;
}

void FixCountScollPro::ReFillCantaner(float perItemUseTime) {
    auto& slots = _allFixCountItemContaner;
    int slotCount = static_cast<int>(slots.size());
    int n = static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.child == nullptr; }));
    // Slots and children are indexed in parallel below, so their counts must agree.
    if (n == 0 || slotCount != static_cast<int>(m_AllChildItems.size())) return;
    // Compaction: each filled slot, from the last, moves to the farthest empty slot after it.
    for (int i = slotCount - 1; i >= 0; --i) {
        // With slots A, empty, C, empty, C moves to slot 3 and then A to slot 2. The same swaps on
        // the children bring the two emptied ones to the front.
        if (!slots[static_cast<std::size_t>(i)].child) continue;
        int to = -1;
        for (int j = slotCount - 1; j > i; --j)
            if (!slots[static_cast<std::size_t>(j)].child) {
                to = j;
                break;
            }
        if (to < 0) continue;
        auto& from = slots[static_cast<std::size_t>(i)];
        auto& dest = slots[static_cast<std::size_t>(to)];
        // Kept before the swap, which leaves from.child null.
        FixedCountChildItem* child = from.child;
        Swap(from.child, dest.child);
        Swap(m_AllChildItems[static_cast<std::size_t>(i)], m_AllChildItems[static_cast<std::size_t>(to)]);
        // Time grows with the slots crossed, so on evenly spaced slots all children fall at the
        // same speed.
        MoveChildTo(*child, dest.position, static_cast<float>(to - i) * perItemUseTime);
    }
    UpdatePosIndex();
    UpdateTargetPos();
    // The first n slots are empty now, and the first n children are the emptied ones: they drop in from above.
    for (int j = 0; j < n; ++j) {
        FixedCountChildItem* child = m_AllChildItems[static_cast<std::size_t>(j)].get();
        // With n = 2 the children start two and one heights above slot 0 and land in slots 0 and
        // 1. On slots one height apart both travel two heights, hence the shared duration.
        child->SetPosition(slots[0].position + engine::Vector3(0, childSize.y * static_cast<float>(n - j), 0));
        slots[static_cast<std::size_t>(j)].child = child;
        if (onUpdateChildItemDataIndex) onUpdateChildItemDataIndex(0, child->item.Get());
        MoveChildTo(*child, slots[static_cast<std::size_t>(j)].position, static_cast<float>(n) * perItemUseTime);
    }
}
