/*
 * Adds up frame time and, once per interval, takes the next ball from the call list, records it as
 * called and posts it as a message. The count of called balls doubles as the index of the next
 * one, so the two lists must stay in step. The stop flag halts only the timer in Update;
 * DoCallNumber still hands out a ball while it is set. After the last ball the flag is set and the
 * finish message follows.
 */
#include "round/CallNumberManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "shared/HandlerAttribute.h"

namespace {
// At an interval of 1, a sum of 0.99995 plus this gives 1.00005, so the ball is called in that
// frame.
constexpr float TimeTolerance = 1e-4f;  // seconds
}  // namespace

void CallNumberManager::DeclareHandlers(engine::HandlerList<CallNumberManager>& list) {
    list.Public("OnQuitGameInToDating", &CallNumberManager::OnQuitGameInToDating,
                ClientServerLib::InnerMsgHanderAttribute(ProjectMessage::QuitGameInToDating));
}

void CallNumberManager::Start() {
    MessageManger::instance()->AddEvent(this);
}

void CallNumberManager::OnQuitGameInToDating(int, const std::any&) {
    isStop = true;
}

void CallNumberManager::StartCallNumber(const std::vector<std::int32_t>& numbers, bool immediately) {
    if (numbers.empty()) return;
    aleryCallNumbers.clear();
    willCallNumbers = numbers;
    if (immediately) DoCallNumber();
    isStop = false;
    changeNumberTimeFlage = 0;
}

void CallNumberManager::ResetNumbers(const std::vector<std::int32_t>& willCall,
                                     const std::vector<std::int32_t>* aleryCall) {
    willCallNumbers = willCall;
    // With a null or empty aleryCall the old called list stays, and its size decides which ball of
    // the new list comes next.
    if (aleryCall && !aleryCall->empty()) aleryCallNumbers = *aleryCall;
}

void CallNumberManager::AddWillCallNumber(const std::vector<std::int32_t>& numbers) {
    willCallNumbers.insert(willCallNumbers.end(), numbers.begin(), numbers.end());
}

void CallNumberManager::Contiune(bool immediately, bool isRestTime) {
    // Cleared before DoCallNumber, which sets it again if it calls the last ball.
    isStop = false;
    if (immediately) {
        changeNumberTimeFlage = 0;
        DoCallNumber();
    }
    if (isRestTime) changeNumberTimeFlage = 0;
}

void CallNumberManager::Claern() {
    willCallNumbers.clear();
    aleryCallNumbers.clear();
}

void CallNumberManager::DoCallNumber() {
    if (CallNumberIsFinish()) return;
    const std::int32_t number = willCallNumbers[aleryCallNumbers.size()];
    // Recorded before the message goes out, so listeners already find the ball through IsCalled.
    // With three balls called, index 3 gave the fourth.
    aleryCallNumbers.push_back(number);
    MessageManger::SendMessage(ProjectMessage::OnCallNumber, number);
    if (CallNumberIsFinish()) {
        isStop = true;
        MessageManger::SendMessage(ProjectMessage::OnCallNumberFinish);
    }
}

bool CallNumberManager::CallNumberIsFinish() const {
    return willCallNumbers.empty() || aleryCallNumbers.size() >= willCallNumbers.size();
}

bool CallNumberManager::IsCalled(std::int32_t number) const {
    return std::find(aleryCallNumbers.begin(), aleryCallNumbers.end(), number) != aleryCallNumbers.end();
}

std::int32_t CallNumberManager::SurplusCount() const {
    // Both sizes become signed first, since an unsigned difference would wrap if more balls were
    // called than listed.
    return std::max(0, static_cast<std::int32_t>(willCallNumbers.size()) -
                           static_cast<std::int32_t>(aleryCallNumbers.size()));
}

void CallNumberManager::Update() {
    if (isStop || CallNumberIsFinish()) return;
    changeNumberTimeFlage += engine::Time::deltaTime;
    // Frame times summed in float fall a hair short of a whole number of frames; that must not cost a frame.
    if (changeNumberTimeFlage + TimeTolerance < callNumberIntarval) return;
    changeNumberTimeFlage = 0;  // what passed beyond the interval is dropped
    DoCallNumber();
}
