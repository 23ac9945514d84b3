/*
 * Runs queued callbacks one after another, each after its own wait, driven by polling rather than
 * by timers. Start or Do hands a sequence to an executer, whose Update passes one common time to
 * each sequence's Execte and drops those that report being finished. The executer shares
 * ownership, so a sequence lives on without its creator until then.
 */
#include "shared/ActionQuence.h"

#include <utility>

#include "engine/core/Console.h"
#include "shared/TimeHelper.h"

namespace ClientServerLib {

void ActionQuence::AddAction(std::function<void()> callback, std::int64_t waitMs, ExceptionHandler onException) {
    ActionQuenceItem item;
    item.WaiteTime = waitMs;
    item.Action = std::move(callback);
    item.OnException = std::move(onException);
    items.push_back(std::move(item));
}

void ActionQuence::Start(ActionQuenceExecuter* executer) {
    if (!executer) return;
    // lock gives null for an object without a shared owner, where shared_from_this would throw.
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Console::Warning("ActionQuence::Start: the sequence is not held by a shared_ptr; make it with std::make_shared");
        return;
    }
    executer->AddQuence(std::move(self));
}

bool ActionQuence::Execte(std::int64_t nowMs, const ExceptionHandler& defaultOnException) {
    if (items.empty() || isCancel || nowExeuteIndex >= static_cast<int>(items.size())) return true;
    ActionQuenceItem& item = items[static_cast<std::size_t>(nowExeuteIndex)];
    // The clock of a step starts at the first call that reaches it. With waits of 100 and 50 ms
    // and calls at 1000, 1100 and 1116, the first step runs at 1100 and the second is due from
    // 1166.
    if (!item.IsStarted) {
        item.StartTime = nowMs;
        item.IsStarted = true;
    }
    if (nowMs - item.StartTime < item.WaiteTime) return false;
    // The step's callback may add steps: keep what it needs out of the vector first.
    const std::function<void()> action = item.Action;
    const ExceptionHandler handler = item.OnException ? item.OnException : defaultOnException;
    FunHelper::Try(action, handler);
    ++nowExeuteIndex;
    // Compared with the current size, so steps appended by the callback still get their turn.
    return nowExeuteIndex >= static_cast<int>(items.size());
}

std::shared_ptr<ActionQuence> ActionQuence::Do(std::function<void()> callback, std::int64_t waitMs,
                                               ActionQuenceExecuter* executer, ExceptionHandler onException) {
    auto quence = std::make_shared<ActionQuence>();
    quence->AddAction(std::move(callback), waitMs, std::move(onException));
    quence->Start(executer);
    return quence;
}

void ActionQuenceExecuter::AddQuence(std::shared_ptr<ActionQuence> quence) {
    if (quence) allQunece.push_back(std::move(quence));
}

void ActionQuenceExecuter::Update() {
    const std::int64_t now = TimeHelper::NowMillisecond();
    // Going backwards, an erase shifts only entries already visited. The local shared_ptr keeps
    // the sequence alive while its step runs, and the entry is compared again before erasing
    // because that step may have changed the list.
    for (int i = static_cast<int>(allQunece.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(allQunece.size())) continue;  // a step removed sequences meanwhile
        const std::shared_ptr<ActionQuence> quence = allQunece[static_cast<std::size_t>(i)];
        if (quence->Execte(now, DefaultOnException) && i < static_cast<int>(allQunece.size()) &&
            allQunece[static_cast<std::size_t>(i)] == quence)
            allQunece.erase(allQunece.begin() + i);
    }
}

}  // namespace ClientServerLib
