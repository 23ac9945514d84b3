#pragma once
// The winner list of the game screen: while the screen lives it keeps the game-server connection open
// (logging in whenever it comes up), broadcasts the player's bingos at most about once a second and lists
// every player whose bingo the server relays, each once: the first three keep their badges, a fourth slot
// shows the latest later winner with its rank. Inside the game screen's template; the reading overlay slides
// its content in and out. Handlers run on the main thread (the bus and the network manager's frame dispatch).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handlers.h"
#include "engine/core/Ref.h"
#include "net/NetMessage.h"
#include "round/WinPlayerListCtrl_Base.h"

class WinPlayerListUICtrl : public WinPlayerListCtrl_Base {
public:
    static constexpr int SlotCount = 4;  // three badges and the latest later winner
    static constexpr int BadgeCount = 3;
    static constexpr float SlideSeconds = 1;
    static constexpr float FirstHideSeconds = 0.5f;
    static constexpr float RowDelaySeconds = 1;
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr const char* SelfName = "You";

    static inline engine::Ref<WinPlayerListUICtrl> instance;  // the panel made last
    // The reading overlay's UpdateRedingRightShow, installed by the overlay (a layer above this one). Without
    // it the list slides its content in itself.
    static inline std::function<void(bool isShowPanle)> updateRedingRightShow;
    // Whether the ball caller has called its last ball; installed with the ball caller. Unset: still calling.
    static inline std::function<bool()> callNumberIsFinish;

    std::vector<PlayerCenter::UserBaseInfo> bingoPlayers;  // in the order listed
    std::vector<engine::Ref<engine::Transform>>
        bingoPlayerItems;  // the rows in slot order, at most SlotCount

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowAndHidden(bool isShow);
    bool IsEmpty() const { return bingoPlayers.empty(); }
    void CreateBingoPlayer(const PlayerCenter::UserBaseInfo& info);

    void OnNetConnectStateChange(int id, bool connected);
    void HavePlayerGetBingo(int id, const std::any& payload);
    void OnBroadcastMessage(int code, const std::string& text);
    static void DeclareHandlers(engine::HandlerList<WinPlayerListUICtrl>& list);

    // Frames that make about one second at a frame time; a frame time of 0 or less counts as 1/30 s.
    static int FramesPerSecond(float frameTime);

private:
    void BroadcastBingo();
    std::shared_ptr<PlayerItem_IC> Item(engine::Transform* row) const;
    void FillRow(engine::Transform* row, const PlayerCenter::UserBaseInfo& info, int rank) const;
    engine::Vector3 SlotPosition(int slot) const;  // in the local space of the row parent
};
