/*
 * Keeps separate lists for timed calls, condition loops and frame-delayed calls, and works through
 * each in its own pass, which Start sets running once a frame. The public calls append an item or
 * flag one; items leave a list only at the end of its pass, so an index held there stays good
 * while callbacks run. A callback may grow a list and move its storage, so the passes copy a
 * delegate before calling it and fetch the item again by index afterwards. MustExecuteSchudle
 * bypasses the lists with a routine of its own.
 */
#include "framework/SchudleManger.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"
#include "framework/Util.h"

namespace {

// Keeps the survivors in order, which the front-first lookups and the last-added-first walks
// depend on.
template <class Item>
void Compact(std::vector<Item>& items) {
    std::erase_if(items, [](const Item& item) { return item.removed; });
}

}  // namespace

// ---- guards ----

void SchudleManger::SafeExecute(const Action& action) {
    // Finish callbacks default to empty, so an empty delegate is a normal case here.
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        Util::LogException(e);
    } catch (...) {
        Util::LogException("SchudleManger: a scheduled call threw a non-standard exception");
    }
}

// An exception counts as false, so a throwing condition ends its loop and the loop's finish
// callback still runs.
bool SchudleManger::SafeExecuteLoopSchulde(const LoopCondition& action, float surplusTime, int callTimes) {
    if (!action) return false;
    try {
        return action(surplusTime, callTimes);
    } catch (const std::exception& e) {
        Util::LogException(e);
    } catch (...) {
        Util::LogException("SchudleManger: a loop condition threw a non-standard exception");
    }
    return false;
}

// ---- delayed and repeated calls ----

void SchudleManger::Schudle(Action action, float time, bool isLoop, int loopCount, Action loopFinishCallback) {
    AddSchudle(std::move(action), time, isLoop, loopCount, std::move(loopFinishCallback), false, nullptr);
}

void SchudleManger::Schudle(Action action, float time, engine::Object* obj, bool isLoop, int loopCount,
                            Action loopFinishCallback) {
    AddSchudle(std::move(action), time, isLoop, loopCount, std::move(loopFinishCallback), true, obj);
}

void SchudleManger::AddSchudle(Action action, float time, bool isLoop, int loopCount, Action loopFinishCallback,
                               bool tied, engine::Object* obj) {
    if (isLoop && loopCount <= 0) return;
    if (time <= 0) {
        if (action) action();  // at once and unguarded: an exception reaches the caller
        return;
    }
    SchudelItem item;
    item.action = std::move(action);
    item.delayTime = time;
    item.isLoop = isLoop;
    item.loopCount = loopCount;
    item.loopFinishCallback = std::move(loopFinishCallback);
    item.startTime = engine::Time::time;
    if (tied) {
        // Set even when obj is missing: the flag with an empty reference is what makes the next
        // pass drop the item unrun.
        item.haveRefenceObj = true;
        if (obj && obj->IsAlive()) item.refenceObj = engine::Ref<engine::Object>(obj);
    }
    _allSchuldeItems.push_back(std::move(item));
}

void SchudleManger::UnSchudle(const Action& action) {
    if (!action) return;
    for (SchudelItem& item : _allSchuldeItems)
        if (item.action == action) item.Destroy();
}

void SchudleManger::SetRefenceObj(const Action& action, engine::Object* obj) {
    if (!action) return;
    for (SchudelItem& item : _allSchuldeItems) {
        if (!(item.action == action)) continue;
        item.haveRefenceObj = true;
        item.refenceObj = obj && obj->IsAlive() ? engine::Ref<engine::Object>(obj) : engine::Ref<engine::Object>();
        return;
    }
}

void SchudleManger::ClearWithRefenceObj(engine::Object* obj) {
    const bool live = obj && obj->IsAlive();
    for (SchudelItem& item : _allSchuldeItems) {
        // The flag is tested rather than the reference, so a call whose object has died still
        // counts as tied; clearing the untied calls passes over it and the timed pass drops it.
        if (live ? (item.haveRefenceObj && item.refenceObj.Get() == obj) : !item.haveRefenceObj) item.Destroy();
    }
}

void SchudleManger::ForceClearn() {
    for (SchudelItem& item : _allSchuldeItems) item.Destroy();
}

// ---- condition loops ----

bool SchudleManger::IsRepeatAdd(const LoopCondition& action) const {
    return std::any_of(_allLoopSchudleItems.begin(), _allLoopSchudleItems.end(),
                       [&](const LoopSchudleItem& item) { return item.action == action; });
}

void SchudleManger::LoopSchudle(LoopCondition action, float time, Action finshCallback) {
    // With -1 as the total, the condition sees surplusTime fall from -1: two seconds after the
    // start it receives -3.
    LoopSchudle(std::move(action), time, -1, std::move(finshCallback));
}

void SchudleManger::LoopSchudle(LoopCondition action, float perTime, float allTtime, Action finshCallback) {
    if (!action || IsRepeatAdd(action)) return;
    LoopSchudleItem item;
    item.action = std::move(action);
    item.delayTime = perTime;
    // Both stamps start at now, so the first call comes after a full perTime, not at once.
    item.lastExecteTime = item.startTime = engine::Time::time;
    item.allTime = allTtime;
    item.finshCallback = std::move(finshCallback);
    _allLoopSchudleItems.push_back(std::move(item));
}

void SchudleManger::RemoveLoopSchudle(const LoopCondition& action) {
    if (!action) return;
    for (LoopSchudleItem& item : _allLoopSchudleItems)
        if (item.action == action) item.Destroy();
}

void SchudleManger::RemoveLoopSchudleAll() {
    for (LoopSchudleItem& item : _allLoopSchudleItems) item.Destroy();
}

void SchudleManger::StopLoopSchudle(const LoopCondition& action) {
    if (!action) return;
    for (LoopSchudleItem& item : _allLoopSchudleItems) {
        if (item.action == action) {
            item.isStop = true;
            return;
        }
    }
}

// A pause does not move the start time, so it uses up the total: a 10 s loop paused from 3 s to 12
// s ends at the first pass after resuming, with its finish callback and no further call.
void SchudleManger::StartLoopchudle(const LoopCondition& action) {
    if (!action) return;
    for (LoopSchudleItem& item : _allLoopSchudleItems) {
        if (item.action == action) {
            item.isStop = false;
            return;
        }
    }
}

// ---- uncancellable delay ----

void SchudleManger::MustExecuteSchudle(Action action, float time) { StartRoutine(RunAfter(std::move(action), time)); }

// The delegate is taken by value so that the routine's frame owns it across the wait; a reference
// would outlive the caller's argument.
engine::Routine SchudleManger::RunAfter(Action action, float time) {
    co_await engine::Seconds(time);
    if (action) action();  // unguarded: the routine logs an exception and ends
}

// ---- frame-delayed calls ----

void SchudleManger::AddFrameCall(bool keyed, int key, int waitFrame, Action action) {
    // Testing keyed first keeps anonymous calls, which pass key 0, from occupying key 0 in the
    // set.
    if (keyed && !waitingKeys.insert(key).second) return;  // a call under this key is already waiting
    FrameEntry entry;
    entry.keyed = keyed;
    entry.key = key;
    entry.item.action = std::move(action);
    entry.item.waitFrame = waitFrame;
    callOnceItems.push_back(std::move(entry));
}

void SchudleManger::NextFrame(Action action) { AddFrameCall(false, 0, 1, std::move(action)); }

void SchudleManger::NextFrame(int count, Action action) { AddFrameCall(false, 0, count + 1, std::move(action)); }

void SchudleManger::NextFrameCallOnce(int key, Action action) { AddFrameCall(true, key, 1, std::move(action)); }

void SchudleManger::NextFrameCallOnce(int key, int count, Action action) {
    AddFrameCall(true, key, count + 1, std::move(action));
}

// ---- the passes ----

void SchudleManger::Start() {
    // The order matters: a NextFrame call made by a timed or loop callback is already counted by
    // the frame pass of the same frame, and so runs in the next one.
    StartRoutine(EveryFrame(&SchudleManger::ExecuteSchudlePass));      // StartExecuteSchudle
    StartRoutine(EveryFrame(&SchudleManger::ExecuteLoopSchudlePass));  // StarExecuteLoopSchudle
    StartRoutine(EveryFrame(&SchudleManger::ExecuteNextFramePass));    // ExecuteNextFrameSchdle
}

// Waits one frame first, then runs the pass once a frame, after the Updates.
engine::Routine SchudleManger::EveryFrame(void (SchudleManger::*pass)()) {
    co_await engine::NextFrame();
    while (true) {
        (this->*pass)();
        co_await engine::NextFrame();
    }
}

// Walks down from the size at entry, so items appended by callbacks lie beyond the walk and wait
// for the next pass.
void SchudleManger::ExecuteSchudlePass() {
    if (_allSchuldeItems.empty()) return;
    const double now = engine::Time::time;
    bool anyRemoved = false;
    // By index, re-reading the item after each call: a callback may append (and so move) the list.
    for (std::size_t i = _allSchuldeItems.size(); i-- > 0;) {
        SchudelItem& item = _allSchuldeItems[i];
        // Tested before the due time, so cancelled or orphaned items go at once instead of staying
        // until their delay has passed.
        if (item.destroyed() || !item.action.IsAlive() || (item.haveRefenceObj && !item.refenceObj)) {
            item.removed = anyRemoved = true;
            continue;
        }
        if (now - item.startTime < item.delayTime) continue;
        const Action action = item.action;  // a copy: the list may move while it runs
        SafeExecute(action);
        SchudelItem& after = _allSchuldeItems[i];
        if (after.isLoop) {
            after.aleryLoopCount += 1;
            // Restarts the period from this pass, not from the moment it was due, so a long frame
            // causes no burst of catch-up calls: with a 1 s period and a pass 3.4 s after the last
            // run, there is one call and the next is due at 4.4 s.
            after.startTime = now;
            if (after.aleryLoopCount < after.loopCount) continue;
            // Copied and marked before it runs, because the finish callback may itself schedule
            // calls and leave the after reference dangling.
            const Action finish = after.loopFinishCallback;
            after.removed = anyRemoved = true;
            SafeExecute(finish);
        } else {
            after.removed = anyRemoved = true;
        }
    }
    if (anyRemoved) Compact(_allSchuldeItems);
}

void SchudleManger::ExecuteLoopSchudlePass() {
    if (_allLoopSchudleItems.empty()) return;
    const double now = engine::Time::time;
    bool anyRemoved = false;
    for (std::size_t i = _allLoopSchudleItems.size(); i-- > 0;) {
        LoopSchudleItem& item = _allLoopSchudleItems[i];
        if (item.destroyed() || !item.action.IsAlive()) {
            item.removed = anyRemoved = true;
            continue;
        }
        if (item.isStop) continue;  // its total time is not looked at while paused
        const float surplusTime = item.allTime - static_cast<float>(now - item.startTime);
        bool ends = false;
        // The total is checked before the period, so an expired loop gets no last call. With
        // perTime 1, a total of 3 and passes exactly on the second, the condition runs with
        // surplus 2 and 1, and at 3 s only the finish callback runs. Without a limit the surplus
        // is also negative, hence the allTime test.
        if (surplusTime <= 0 && item.allTime > 0) {
            ends = true;
        } else if (now - item.lastExecteTime < item.delayTime) {
            continue;
        } else {
            const int callTimes = ++item.callTimes;
            const LoopCondition condition = item.action;
            const bool goOn = SafeExecuteLoopSchulde(condition, surplusTime, callTimes);
            LoopSchudleItem& after = _allLoopSchudleItems[i];
            // A condition that cancels its own loop and returns true leaves it to the next pass,
            // which drops it without the finish callback.
            if (goOn) {
                after.lastExecteTime = now;
                continue;
            }
            ends = true;
        }
        if (ends) {
            // Fetched afresh, since the condition may have added a loop and moved the list,
            // leaving item invalid.
            LoopSchudleItem& done = _allLoopSchudleItems[i];
            const Action finish = done.finshCallback;
            done.removed = anyRemoved = true;
            SafeExecute(finish);
        }
    }
    if (anyRemoved) Compact(_allLoopSchudleItems);
}

void SchudleManger::ExecuteNextFramePass() {
    dueFrameCalls.clear();
    // Count first, then run: calls added by the callbacks below wait for the next pass.
    bool anyDead = false;
    for (std::size_t i = 0; i < callOnceItems.size(); ++i) {
        FrameEntry& entry = callOnceItems[i];
        if (!entry.item.action.IsAlive()) {
            // Its target is gone: drop it now and free its key for the owner's successor.
            entry.done = anyDead = true;
            if (entry.keyed) waitingKeys.erase(entry.key);
        } else if (entry.item.passFrame < entry.item.waitFrame) {
            // A waitFrame of 1 therefore means one counting pass, then the run. A call added in an
            // Update of frame 10 is counted in 10 and runs in 11; NextFrame(2, action) waits 3
            // passes, 10 to 12, and runs in 13.
            ++entry.item.passFrame;
        } else {
            dueFrameCalls.push_back(i);
        }
    }
    if (dueFrameCalls.empty()) {
        if (anyDead) std::erase_if(callOnceItems, [](const FrameEntry& entry) { return entry.done; });
        return;
    }
    // The indexes hold through the loop below because callOnceItems only grows at its end
    // meanwhile; dead entries stay in place, marked done, until the erase after it.
    std::vector<std::size_t> due;
    due.swap(dueFrameCalls);
    for (std::size_t index : due) {
        const Action action = callOnceItems[index].item.action;
        SafeExecute(action);
        FrameEntry& entry = callOnceItems[index];
        entry.done = true;
        if (entry.keyed) waitingKeys.erase(entry.key);  // only now: a callback re-adding its own key is ignored
    }
    std::erase_if(callOnceItems, [](const FrameEntry& entry) { return entry.done; });
    due.clear();
    dueFrameCalls.swap(due);  // keep the capacity for the next pass
}
