#pragma once
// The lobby's room map: one item per room of the room table with its lock overlay, the now-playing marker
// with the player's head picture, the bottom buttons (more games, quests, a rewarded video worth 2 gems) and
// the unlock animation of a room that a round has just opened. Added to the lobby window by the room router
// beside DatingUICtrl and destroyed with it when a room is entered; its tweens, scheduled calls and handlers
// die with it. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handlers.h"
#include "engine/core/Ref.h"
#include "lobby/DaTingCtrl_Base.h"
#include "player/RoomTable.h"

class ScrollRectExtent;

class DaTingPlayerLevelCtrl : public DaTingCtrl_Base {
public:
    using Callback = std::function<void()>;

    static inline engine::Ref<DaTingPlayerLevelCtrl> instance;  // the live room map

    static constexpr std::int32_t RewardGemsForVideo = 2;
    static constexpr float MarkJumpPower = 80;  // UI units above the straight path

    std::vector<Hashtable> levels;  // room-table rows of rooms 1..N
    engine::Ref<ScrollRectExtent> levelsScrollRect;
    std::shared_ptr<NowPlayMark_IC> nowPlayIc;
    float tiemr = 2;     // seconds since the last rewarded-video check
    float totalSec = 0;  // seconds towards the next load request

    // Opens the room without checking its lock: marker, last room entered, cloud transition, bet screen. Acts
    // once per map: a second call while the first is under way does nothing.
    void OpenLevel(std::int32_t level);
    // Takes the pending new-room event, unlocks and animates that room, then calls back; at once without one.
    void CheckHaveNewThemeOpen(float dealy, Callback callback);
    void OnClickLevelItem(const LevelItem_IC* ic, std::int32_t level);
    static bool CheckLevelIsOpen(std::int32_t level);
    void ShowNowPlayMark(std::int32_t level, bool isAni);
    void JumpToLevel(std::int32_t level);
    void OpenLevelAnimaton(std::int32_t level, Callback callback);
    void OnPlayerHeadPicChange(int id, const std::any& payload);

    void OnMoreGameClick() override;
    void OnQuestClick() override;
    void OnAdEarnClick() override;

    // The horizontal scroll position that shows the item at x, with the first and last items at x0 and x1;
    // 0 when the row has a single place.
    static float ScrollPositionFor(float x, float x0, float x1);
    // The item of a room (attached "level"), searched from the last child to the first; null when none.
    engine::Transform* FindLevelItem(std::int32_t level) const;
    bool IsOpening() const { return isOpening; }

    static void DeclareHandlers(engine::HandlerList<DaTingPlayerLevelCtrl>& list);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitLevelItem(engine::Transform& item, std::int32_t level);
    void LoadHeadPic();
    void PlaceMarkOnLastRoom();
    void OnVideoClosed(bool isReward);

    bool isOpening = false;
};
