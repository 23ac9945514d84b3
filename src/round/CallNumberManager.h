#pragma once
// The ball caller: calls the round's balls one at a time at a fixed interval and posts message 100 with each
// number (and 101 once after the last). It holds the balls in call order and those already called (always a
// prefix). The round screen loads and starts it, the game screen pauses and resumes it with the round state.
// A scene singleton on "[GameManager]", so it outlives the screens and keeps its lists until the next start.
// Stepped in its Update; main thread only. Message 30 pauses it.

#include <cstdint>
#include <vector>

#include "engine/core/Handlers.h"
#include "framework/SingleObject.h"

class CallNumberManager : public SingleObject<CallNumberManager> {
public:
    bool isStop = true;
    std::vector<std::int32_t> willCallNumbers;   // every ball of the round in call order, the called ones too
    std::vector<std::int32_t> aleryCallNumbers;  // called so far, in call order
    float callNumberIntarval = 1;                // seconds between two balls
    float changeNumberTimeFlage = 0;             // seconds since the last ball (or the last reset)

    static void DeclareHandlers(engine::HandlerList<CallNumberManager>& list);

    // Empty list: nothing changes. Otherwise both lists restart, the first ball is called now when
    // immediately, and the next comes one interval later.
    void StartCallNumber(const std::vector<std::int32_t>& numbers, bool immediately);
    void ResetNumbers(const std::vector<std::int32_t>& willCall,
                      const std::vector<std::int32_t>* aleryCall = nullptr);
    void AddWillCallNumber(const std::vector<std::int32_t>& numbers);
    void Stop() { isStop = true; }
    // With immediately the next ball comes now; with isRestTime a full interval later; with neither the time
    // counted before the pause still counts.
    void Contiune(bool immediately, bool isRestTime);
    void Claern();
    void SetCallSpeed(float interval) { callNumberIntarval = interval; }
    // Calls the next ball now, paused or not; nothing once every ball is called.
    void DoCallNumber();
    bool CallNumberIsFinish() const;
    bool IsCalled(std::int32_t number) const;
    bool CheckNumberIsCalled(std::int32_t number) const { return IsCalled(number); }
    std::int32_t SurplusCount() const;

    void Start() override;
    void Update() override;

    void OnQuitGameInToDating(int id, const std::any& payload);
};
