#pragma once
// Timed action sequences: each step runs after its own wait in milliseconds, counted from the first Execte after
// the step before it ran; one Execte runs at most one step. Run by an ActionQuenceExecuter whose owner calls
// Update as often as steps should be checked. One thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "shared/FunHelper.h"

namespace ClientServerLib {

class ActionQuenceExecuter;

struct ActionQuenceItem {
    std::int64_t StartTime = 0;  // ms since 1970 UTC when the step came up; 0 until then
    std::int64_t WaiteTime = 0;  // ms
    std::function<void()> Action;
    bool IsStarted = false;
    ExceptionHandler OnException;  // optional; else the executer's default
};

// Made shared (std::make_shared) so that an executer can hold it.
class ActionQuence : public std::enable_shared_from_this<ActionQuence> {
public:
    void AddAction(std::function<void()> callback, std::int64_t waitMs, ExceptionHandler onException = nullptr);
    // Hands the sequence to the executer; nothing without one, or for a sequence not held by a shared_ptr.
    void Start(ActionQuenceExecuter* executer);
    void Cancel() { isCancel = true; }
    // True when the sequence is finished (no steps, cancelled, or its last step ran).
    bool Execte(std::int64_t nowMs, const ExceptionHandler& defaultOnException);

    // A one-step sequence, handed to the executer when one is given.
    static std::shared_ptr<ActionQuence> Do(std::function<void()> callback, std::int64_t waitMs,
                                            ActionQuenceExecuter* executer, ExceptionHandler onException = nullptr);

    std::vector<ActionQuenceItem> items;
    int nowExeuteIndex = 0;
    bool isCancel = false;
};

class ActionQuenceExecuter {
public:
    // Appends the sequence (none is ignored; one added twice runs twice per Update).
    void AddQuence(std::shared_ptr<ActionQuence> quence);
    // Advances every sequence once at TimeHelper::NowMillisecond(), last to first, dropping finished ones.
    void Update();

    ExceptionHandler DefaultOnException;
    std::vector<std::shared_ptr<ActionQuence>> allQunece;
};

}  // namespace ClientServerLib
