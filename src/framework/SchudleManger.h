#pragma once
// The app's single timing service: delayed and repeated calls, condition loops, calls after a number of frames
// (optionally de-duplicated by a key) and uncancellable delays. A scene singleton; main thread only.
//
// Its three passes run as routines started in Start, after the frame's Updates, in this order each frame:
// timed (delayed and repeated calls, last added first), loop (condition loops, last added first), frame (the
// frame-delayed calls that are due, in the order added). Order against other components: src/framework/README.md.
// Cancelling only marks an item; the passes remove it, so callbacks may add and cancel freely. An item added
// during a pass is first looked at in the next frame's pass.
//
// Callbacks are engine::Delegate: a member delegate on a destroyed object never runs, and its item is dropped at
// the next pass without its finish callback. Callbacks run by the passes are guarded: an exception is written as a
// warning (always) and the pass goes on.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/SingleObject.h"

class SchudleManger : public SingleObject<SchudleManger> {
public:
    using Action = engine::Delegate<void()>;
    // Called with (surplusTime, callTimes): the total time less the time since the start (negative without a
    // total), and the number of this call (1 first). True goes on, false ends the loop.
    using LoopCondition = engine::Delegate<bool(float surplusTime, int callTimes)>;

    struct SchudelItem {
        Action action;
        float delayTime = 0;  // seconds; the period of a repeated call
        bool isLoop = false;
        int loopCount = -1;
        int aleryLoopCount = 0;
        Action loopFinishCallback;
        double startTime = 0;  // game time when added, then of the last run
        engine::Ref<engine::Object> refenceObj;
        bool haveRefenceObj = false;
        bool _isDestroy = false;
        bool removed = false;  // taken out by this pass; compacted at its end

        bool destroyed() const { return _isDestroy; }
        void Destroy() { _isDestroy = true; }
    };

    struct LoopSchudleItem {
        LoopCondition action;
        float delayTime = 0;  // seconds between calls
        double lastExecteTime = 0;
        bool isStop = false;
        Action finshCallback;
        double startTime = 0;
        float allTime = -1;  // total seconds; not above 0 means no limit
        int callTimes = 0;
        bool _isDestroy = false;
        bool removed = false;

        bool destroyed() const { return _isDestroy; }
        void Destroy() { _isDestroy = true; }
    };

    struct CallOnceItem {
        Action action;
        int waitFrame = 1;  // 1 for the next frame, count + 1 for count frames later
        int passFrame = 0;
    };

    // ---- delayed and repeated calls ----
    // A delay of 0 or less runs the action at once, once, unguarded (isLoop, loopCount and the finish callback
    // are ignored). A repeated call with loopCount of 0 or less is not scheduled at all (tested first).
    void Schudle(Action action, float time, bool isLoop = false, int loopCount = -1, Action loopFinishCallback = {});
    // The same, tied to obj: destroying obj cancels it; a missing obj means it never runs.
    void Schudle(Action action, float time, engine::Object* obj, bool isLoop = false, int loopCount = -1,
                 Action loopFinishCallback = {});
    void UnSchudle(const Action& action);                          // every delayed call of that callback
    void SetRefenceObj(const Action& action, engine::Object* obj);  // ties the first one, from the front
    // With a live obj: cancels the calls tied to it. Without (or with a destroyed one): every untied call.
    void ClearWithRefenceObj(engine::Object* obj = nullptr);
    void ForceClearn();  // every delayed and repeated call; loops and frame calls stay

    // ---- condition loops ----
    // Ignored while a loop of an equal callback is in the list (running, paused, or cancelled but not yet removed).
    void LoopSchudle(LoopCondition action, float time, Action finshCallback = {});
    void LoopSchudle(LoopCondition action, float perTime, float allTtime, Action finshCallback);
    void RemoveLoopSchudle(const LoopCondition& action);
    void RemoveLoopSchudleAll();
    void StopLoopSchudle(const LoopCondition& action);   // pauses the first one, from the front
    void StartLoopchudle(const LoopCondition& action);   // resumes the first one, from the front

    // ---- uncancellable delay ----
    // Runs action after time seconds of game time, unguarded; no cancel operation reaches it.
    void MustExecuteSchudle(Action action, float time);

    // ---- frame-delayed calls ----
    // In the next frame, or count frames after that. Made from inside a frame-pass callback, one frame later.
    void NextFrame(Action action);
    void NextFrame(int count, Action action);
    // The same, unless a call under key is already waiting (whatever its callback). Keys never collide with the
    // anonymous NextFrame calls.
    void NextFrameCallOnce(int key, Action action);
    void NextFrameCallOnce(int key, int count, Action action);

    // What is waiting, for tests and diagnostics.
    std::size_t PendingSchudleCount() const { return _allSchuldeItems.size(); }
    std::size_t PendingLoopCount() const { return _allLoopSchudleItems.size(); }
    std::size_t PendingFrameCount() const { return callOnceItems.size(); }

    void Start() override;

    // The passes, one each; the routines call them once a frame. Public for benchmarks.
    void ExecuteSchudlePass();
    void ExecuteLoopSchudlePass();
    void ExecuteNextFramePass();

private:
    struct FrameEntry {
        bool keyed = false;
        int key = 0;
        CallOnceItem item;
        bool done = false;
    };

    engine::Routine EveryFrame(void (SchudleManger::*pass)());
    engine::Routine RunAfter(Action action, float time);

    void AddSchudle(Action action, float time, bool isLoop, int loopCount, Action loopFinishCallback, bool tied,
                    engine::Object* obj);
    void AddFrameCall(bool keyed, int key, int waitFrame, Action action);
    bool IsRepeatAdd(const LoopCondition& action) const;

    static void SafeExecute(const Action& action);
    static bool SafeExecuteLoopSchulde(const LoopCondition& action, float surplusTime, int callTimes);

    std::vector<SchudelItem> _allSchuldeItems;
    std::vector<LoopSchudleItem> _allLoopSchudleItems;
    std::vector<FrameEntry> callOnceItems;  // in the order added
    std::unordered_set<int> waitingKeys;    // keys of the keyed entries still waiting
    std::vector<std::size_t> dueFrameCalls;
};
