/*
 * Drives the lobby's room map through the real lobby window and checks what the player sees
 * against the stored player data. The tests first set the player's level, the stored events or the
 * switch that opens every room, then open the lobby, because the map reads that state as it builds
 * its row of items. After that they tap items or let time pass, and compare locks, marker, scroll
 * position and opened windows with PlayerGlobalData and PlayerDataMannager. One test calls the
 * scroll arithmetic directly, without a lobby.
 */
#include "lobby/DaTingPlayerLevelCtrl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LobbyFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ProjectDefine.h"
#include "framework/ui/AttachDataExtention.h"
#include "framework/ui/ScrollRectExtent.h"
#include "framework/ui/SoundManager.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"

namespace {

// Looks objects up again by their scene path on each call, so a test does not hold on to parts of
// a lobby that has since been closed and rebuilt.
class RoomMapTest : public lobbytest::LobbyFixture {
protected:
    // Null when the lobby is not in the scene. Child order is room order: child 0 is room 1.
    engine::Transform* ItemList() {
        engine::GameObject* list = engine::GameObject::Find(
            "Canvas/UIRoot/DaTing/Content/GameSelect/GameLevels/Viewport/GameLevelContent/LevelItemLists");
        return list ? &list->transform() : nullptr;
    }
    // False for a hidden lock and also for an item that has no LockLevel child.
    static bool LockShown(engine::Transform& item) {
        engine::Transform* lock = item.Find("LockLevel");
        return lock && lock->gameObject().activeSelf();
    }
    // Gives -1 both when no mark is found, which includes a hidden one, and when the mark carries
    // no level, so a real room number proves that it was placed.
    static int MarkLevel() {
        engine::GameObject* mark = engine::GameObject::Find("NowPlayMark");
        return mark ? AttachDataExtention::GetData<std::int32_t>(mark, "level", -1) : -1;
    }
};

}  // namespace

TEST_F(RoomMapTest, EveryRoomGetsAnItemWithItsLockAndLabel) {
    PlayerGlobalData::PlayerCurrentLevel(1);
    OpenLobby();
    engine::Transform* list = ItemList();
    ASSERT_NE(list, nullptr);
    const int rooms = PlayerGlobalData::GetLevelCount();
    ASSERT_EQ(list->childCount(), rooms);
    for (int room = 1; room <= rooms; ++room) {
        SCOPED_TRACE(room);
        engine::Transform& item = *list->GetChild(room - 1);
        EXPECT_EQ(AttachDataExtention::GetData<std::int32_t>(&item.gameObject(), "level", -1), room);
        // For room 1 both sides are false, for room 2 both are true, so one comparison covers the
        // open room and the locked ones.
        EXPECT_EQ(LockShown(item), room != 1) << "only room 1 opens on a first start";
        auto* label = item.Find("LockLevel/UnLockLevel")->gameObject().GetComponent<engine::Text>();
        // Room 1 is checked too: its lock is hidden, but the label under it is still found and
        // must be filled in.
        EXPECT_EQ(label->text, "Unlock \n Lv. " + std::to_string(PlayerGlobalData::GetUnlockLevel(room)));
    }
    EXPECT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(1));
}

TEST_F(RoomMapTest, MissingItemsAreCopiedFromTheItemTemplate) {
    // The lobby is opened without running a frame, so the row can be cut down before the map fills
    // it up.
    GameTypeMannager::instance()->OpenDating();
    engine::Transform* list = ItemList();
    ASSERT_NE(list, nullptr);
    // The removal has to be immediate: the loop ends only because childCount falls with each pass,
    // and a removal put off to the end of the frame would keep it running.
    while (list->childCount() > 3)
        engine::DestroyImmediate(&list->GetChild(list->childCount() - 1)->gameObject());
    Step(4);
    ASSERT_EQ(list->childCount(), PlayerGlobalData::GetLevelCount());
    engine::Transform& last = *list->GetChild(list->childCount() - 1);
    EXPECT_EQ(last.gameObject().name, "LevelItem") << "a copy of the template item";
    // The copied item must carry its own room number, not the template's. As the last of the row,
    // its number equals the child count.
    EXPECT_EQ(AttachDataExtention::GetData<std::int32_t>(&last.gameObject(), "level", -1),
              list->childCount());
}

TEST_F(RoomMapTest, ALockedRoomOnlySaysNoUnlessEveryRoomIsOpen) {
    PlayerGlobalData::PlayerCurrentLevel(1);
    OpenLobby();
    DeclineTutorialPrompt();
    // The tap must land on the locked item. The refusal comes from the map, which answers with the
    // wrong-daub sound, and not from an item that ignores touches.
    ASSERT_TRUE(Tap(ItemPath(2)));
    Advance(3);
    EXPECT_EQ(SoundManager::instance()->LastOneShot(), SoundManager::EffectPath("daub_wrong"));
    EXPECT_FALSE(IsShown(UIType::BingoTimeYaZhu));
    EXPECT_TRUE(IsShown(UIType::Dating2UI));

    // The same tap on the same locked room now goes through, so the switch alone makes the
    // difference. Nothing is unlocked in the player's data.
    AppConst::IsOpenLevel = true;
    ASSERT_TRUE(Tap(ItemPath(2)));
    Advance(3);
    EXPECT_TRUE(IsShown(UIType::BingoTimeYaZhu));
    EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, 2);
    EXPECT_EQ(PlayerDataMannager::playerLastIntoLevel(), 2);
    EXPECT_EQ(Window(UIType::Dating2UI), nullptr) << "the lobby is destroyed when a room opens";
}

// A new player: the welcome waits for the lobby's cloud to clear, and no room opens before the terms are
// accepted.
TEST_F(RoomMapTest, ANewPlayerAcceptsTheTermsBeforeAnyRoomOpens) {
    // Without the stored acceptance the player counts as new, and the welcome comes up.
    engine::Prefs::DeleteKey(WelcomeUICtrl::isAcceptPrivateKey);
    const std::string welcome = "Canvas/UIRoot/WelcomeUI/Content";
    OpenLobby(2);
    Advance(0.5);
    EXPECT_FALSE(Shown(welcome)) << "not under the cloud";
    // The result is ignored on purpose: whether or not this early tap lands on the item, what
    // counts is that no room has opened by the time the welcome is up.
    Tap(ItemPath(1));
    Advance(CloudSeconds);
    ASSERT_TRUE(Shown(welcome));
    Advance(1);
    EXPECT_FALSE(IsShown(UIType::BingoTimeYaZhu)) << "the tap before the welcome opened nothing";
    ASSERT_TRUE(Tap(welcome + "/Accept"));
    DeclineTutorialPrompt();
    ASSERT_TRUE(Tap(ItemPath(1)));
    Advance(3);
    EXPECT_TRUE(IsShown(UIType::BingoTimeYaZhu));
}

// With every room open the map shows no padlock: it shows what a tap does.
TEST_F(RoomMapTest, WithEveryRoomOpenNoRoomShowsALock) {
    AppConst::IsOpenLevel = true;
    OpenLobby();
    engine::Transform* list = ItemList();
    ASSERT_NE(list, nullptr);
    // Guards the loop below, which would pass without checking anything on an empty row.
    ASSERT_GT(list->childCount(), 2);
    for (int i = 0; i < list->childCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(LockShown(*list->GetChild(i)));
    }
}

TEST_F(RoomMapTest, ASecondTapDuringTheCloudOpensNothingMore) {
    AppConst::IsOpenLevel = true;
    OpenLobby();
    DeclineTutorialPrompt();
    ASSERT_TRUE(Tap(ItemPath(1)));
    // This tap lands as well, so it is the map, already opening room 1, that has to turn it down.
    // Otherwise room 3 would overwrite the level being entered.
    ASSERT_TRUE(Tap(ItemPath(3)));
    EXPECT_TRUE(Map()->IsOpening());
    Advance(3);
    EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, 1) << "the first tap wins";
    EXPECT_EQ(PlayerDataMannager::playerLastIntoLevel(), 1);
    EXPECT_TRUE(IsShown(UIType::BingoTimeYaZhu));
}

TEST_F(RoomMapTest, TheMarkerStandsOnTheLastRoomEnteredAndTheRowScrollsToIt) {
    PlayerDataMannager::playerLastIntoLevel(8);
    // The last room is stored before the lobby opens, since the marker and the scroll position are
    // derived from it.
    OpenLobby(1);
    EXPECT_FALSE(engine::GameObject::Find("NowPlayMark")) << "hidden until it is placed";
    Step(3);
    EXPECT_EQ(MarkLevel(), 8);
    engine::GameObject* levels =
        engine::GameObject::Find("Canvas/UIRoot/DaTing/Content/GameSelect/GameLevels");
    auto* scroll = levels->GetComponent<ScrollRectExtent>();
    // Room 8 stands seven steps after room 1, and fifteen steps lie between the first and the last
    // item, so the position is 7 / 15, about 0.467. The tolerance leaves room for layout rounding.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 7.0f / 15.0f, 0.02f);
}

TEST_F(RoomMapTest, ScrollPositionsStayFiniteForASingleItem) {
    struct Case {
        float x, x0, x1, expected;
    };
    // The position is the item's share of the way from first to last: (2340 - 165) / (4515 - 165)
    // = 2175 / 4350 = 0.5. In the first two cases the first and last item coincide, so the span is
    // zero and a plain division would give NaN. The answer there has to be 0.
    for (Case c : {Case{0, 0, 0, 0}, Case{165, 165, 165, 0}, Case{165, 165, 4515, 0},
                   Case{4515, 165, 4515, 1}, Case{2340, 165, 4515, 0.5f}}) {
        SCOPED_TRACE(c.x);
        const float position = DaTingPlayerLevelCtrl::ScrollPositionFor(c.x, c.x0, c.x1);
        EXPECT_TRUE(std::isfinite(position));
        EXPECT_NEAR(position, c.expected, 1e-4f);
    }
}

TEST_F(RoomMapTest, ANewRoomEventUnlocksScrollsAndAnimatesItsRoomOnce) {
    PlayerGlobalData::PlayerCurrentLevel(5);
    // The event's text is the room number. It is stored before the lobby opens so that the lobby's
    // queue can find it.
    CanSaveEventManager::instance()->AddEvent(ProjectDefine::NewThemeOpenEvent, "3", true);
    OpenLobby();
    // The lobby's queue takes the event; take it here as the queue does when no queue runs first.
    bool done = false;
    // Child 2 is room 3, the room named by the event.
    engine::Transform* item = ItemList()->GetChild(2);
    if (CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent))
        Map()->CheckHaveNewThemeOpen(0, [&] { done = true; });
    else
        done = true;  // already run by the queue
    EXPECT_TRUE(PlayerDataMannager::GetLevelIsUnlocked(3)) << "unlocked at once";
    // The event is used up when the animation starts, not when it ends, so a lobby closed halfway
    // does not play it again.
    EXPECT_FALSE(CanSaveEventManager::instance()->CheckHaveEvent(ProjectDefine::NewThemeOpenEvent));
    // Time for the scroll and the fade to finish. Only then is the callback due and the lock's
    // alpha at zero.
    Advance(3);
    EXPECT_TRUE(done);
    auto* group = item->Find("LockLevel")->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_NEAR(group->alpha, 0, 1e-4f) << "the lock faded away";
    EXPECT_EQ(MarkLevel(), 3);
    EXPECT_EQ(PlayerDataMannager::playerLastIntoLevel(), 1) << "the unlock moves the marker only on screen";

    bool again = false;
    // No time passes between this call and the check, so the callback has to run inside the call.
    // A queue step waiting for it would otherwise hang when there is no event.
    Map()->CheckHaveNewThemeOpen(0, [&] { again = true; });
    EXPECT_TRUE(again) << "no event left: calls back at once";
}

// Only writes a screenshot for a person to look at; it checks nothing of the look itself.
TEST_F(RoomMapTest, Screenshot) {
    PlayerGlobalData::PlayerCurrentLevel(4);
    // Rooms 2 and 3 are unlocked by hand so that the picture shows open and locked rooms side by
    // side.
    PlayerDataMannager::SetLevelIsUnlocked(2, true);
    PlayerDataMannager::SetLevelIsUnlocked(3, true);
    OpenLobby();
    Advance(2);
    EXPECT_TRUE(Shoot("room-map"));
}
