#pragma once
// The video-bingo game screen, on which every round is played, and the base of the themed room screens: the
// round's ball list drawn before the round, each called ball shown, spoken and moved onto the rail,
// auto-daub, right and wrong daubs, the classic room's bingo rules and early end, the 45 s end countdown
// after the last ball with its extra balls and rocket, game over with the quest report and the summary, and
// the first round's scripted tutorial. Owned by the game screen's window; every delay, countdown and listener
// is tied to it and the ball caller is stopped when it goes, so nothing of an abandoned round runs later.
// Main thread only. The round's timeline and the end paths: src/rooms/README.md.

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "framework/QuestType.h"
#include "meta/ITouristGuide.h"
#include "round/BingoGameUiCtrl.h"

class VdioBingoToolsUICtrl;
class VdioBingoReadingUICtrl;

class VdioBingoGameUICtrl : public BingoGameUiCtrl, public ITouristGuide {
public:
    static constexpr int callNumberCount = 29;
    // Quest types reported at game over, in this order, and the amounts of the last report.
    static inline const std::array<QuestType, 5> taskCheckTypes{
        QuestType::SingleBingo, QuestType::DoubleBingo, QuestType::TripleBingo, QuestType::PlayAnyRound,
        QuestType::PlayJackpotRound};
    static inline std::array<int, 5> taskValueUpdates{};

    // The live screen when it is a video-bingo one (or derived), else null.
    static VdioBingoGameUICtrl* Instance();

    engine::UiEvent<int> onChangeNumberBall;  // 1 s after a ball is shown
    engine::UiEvent<> onChangeBallUseUp;      // 3 s after the last ball
    engine::UiEvent<int> onAddNumber;         // extra balls appended

    void ToolsAddBingoNumber(std::int32_t count) override;
    void AddNumberBall(int count);
    void RemoveCallNumberFinishWait();
    void DoGameNoDelayOver();
    bool IsWaitingFinish() const { return isWaitingFinish; }
    float WaitRemaining() const { return waitRemaining; }

    // ITouristGuide
    void StartGuide(int index) override;
    void EndGuide(int index) override;

    void OnDestroy() override;

    void ChildAwake() override;
    void ChildStart() override;
    void ShowReading() override;
    void ChildUpdate() override;
    void GameStart() override;
    bool OnPanelSelectNumber(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnSelectRightNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnSelectErrorNode(BingoGamePlaneCtrl* panel, BingoGirdNode* node, std::int32_t type) override;
    void OnPlaneBingoCountChange(BingoGamePlaneCtrl* panel, const BingoGamePlaneCtrl::Cells& nodes,
                                 std::int32_t count) override;
    void OnCallNumber(int id, std::int32_t number) override;
    void OnCallNumberFinish(int id, const std::any& payload) override;
    void CloseUI() override;
    void DoGameOver() override;
    void UseHuoJian() override;

    virtual bool CheckGameCanOver(BingoGamePlaneCtrl* panel);
    virtual void ShowBingoEffect(BingoGamePlaneCtrl* panel, int bingoCount, bool needShowBigEffect);
    virtual void UpdateTaskSystemData();

protected:
    VdioBingoToolsUICtrl* toolUI() const;
    VdioBingoReadingUICtrl* readingUI() const;

    engine::Ref<VdioBingoToolsUICtrl> _toolUICtrl;
    engine::Ref<VdioBingoReadingUICtrl> _readingUICtrl;

private:
    void DoAutoSelectNumber(int number);
    void AddBingoNumber(int count);
    void ShowCalledBall(engine::Ref<engine::GameObject> ball, int number);
    void TickFinishWait();

    std::vector<std::int32_t> touristGuideBalls;
    bool isWaitingFinish = false;  // the end countdown runs
    float waitRemaining = 0;       // its seconds left; frozen while the round is paused
    int waitShownSeconds = -1;
    bool pendingGameOver = false;  // an end asked for while paused
};
