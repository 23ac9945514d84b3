// The power meter and the bonus pool inside whole rounds.

#include <gtest/gtest.h>

#include "VdioRoundFixture.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "round/ToolsPowerUICtrl.h"

namespace {

// Drives the meter of an opened round by reporting daubs to it directly, so its steps can be
// counted without daubing cells.
class PowerMeterTest : public VdioRoundFixture {
protected:
    // Dereferences the instance unchecked, so a round must be open before it is used.
    static ToolsPowerUICtrl& Meter() { return *ToolsPowerUICtrl::instance(); }
    // One right daub as the screen reports it, 0.1 s after the daub.
    void Charge() {
        Meter().UpDateToolsCharge();
        // The frame after the report lets the meter act on it before the test reads its state.
        Step(1);
    }
    void Expect(PowerTipType state, int value) {
        EXPECT_EQ(Meter().powerState(), state);
        EXPECT_EQ(Meter().powerValue(), value);
    }
};

// Sets the stored first-diamond time and diamond count before a round opens, then compares that
// record with what the pool's slots and clock show.
class BonusPoolTest : public VdioRoundFixture {
protected:
    // Takes the time back from the engine's current time, so the age is relative to the harness's
    // clock. It is stored as a string of ticks.
    static void StoreFirstDiamond(engine::TimeSpan ago) {
        PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(
            std::to_string((engine::DateTime::Now() - ago).Ticks()));
    }
    // Reads the label of an open round's screen; nothing here handles a missing one.
    static std::string PoolTime() {
        return engine::GameObject::Find("Canvas/UIRoot/VdioBingoGame/Reading/NumberShow/BunsPooL/TimeText")
            ->GetComponent<engine::Text>()
            ->text;
    }
    // Slots are counted from 0 here and from 1 in the scene, so 4 reads "Slot5". A slot that
    // cannot be found counts as unlit, so only a true result proves that the objects exist.
    static bool SlotOn(int i) {
        engine::GameObject* list =
            engine::GameObject::Find("Canvas/UIRoot/VdioBingoGame/Reading/NumberShow/BunsPooL/DiamondList");
        engine::Transform* on =
            list ? list->transform().Find("Slot" + std::to_string(i + 1) + "/On") : nullptr;
        // Reads the object's own switch, whether or not its parents are shown.
        return on && on->gameObject().activeSelf();
    }
};

}  // namespace

TEST_F(PowerMeterTest, ChargesFourTimesFiresCoolsFourTimesAndNeverGoesBelowEmpty) {
    // A stock of exactly one lets a single firing use up the tool, which the NoPower check further
    // down depends on.
    PlayerDataMannager::PlayerGameToolsData(R"({"AddCoin": 1})");
    OpenRound();
    Advance(ToFirstBall);
    ASSERT_NE(ToolsPowerUICtrl::instance(), nullptr);
    Expect(PowerTipType::Charging, 0);  // the free centre charged nothing
    EXPECT_EQ(Meter().currentUseToolsType(), BingoNodeType::Coin);
    for (int i = 1; i <= 3; ++i) {
        Charge();
        Expect(PowerTipType::Charging, i);
    }
    Charge();
    Expect(PowerTipType::PowerUp, 4);
    // The fifth daub is neither added to the charge nor counted towards the cooling that follows.
    Charge();  // within the 2 s of the power-up
    Expect(PowerTipType::PowerUp, 4);
    Advance(1.05);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::Coin), 0) << "fired 1 s after the fourth";
    // Together with the wait above, this passes the 2 s of the power-up. The value is still 4,
    // because only daubs lower it.
    Advance(1.0);
    Expect(PowerTipType::CoolDown, 4);
    // The first daub of the cooldown already takes 4 to 3, so four daubs reach 0.
    for (int i = 3; i >= 0; --i) {
        Charge();
        Expect(PowerTipType::CoolDown, i);
    }
    // One daub more than the cooldown needs: the value must stay at 0 instead of reaching -1.
    Charge();
    Expect(PowerTipType::CoolDown, 0);
    // Reaching 0 does not end the cooldown at once. The meter looks for its next tool within this
    // wait and finds the coin tool's stock empty.
    Advance(1.1);
    Expect(PowerTipType::NoPower, 0);  // no tool left to pick

    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Box, 2, true);
    // Restocking is followed by this message, after which the meter without a tool picks the box
    // and charges from 0.
    MessageManger::SendMessage(ProjectMessage::PlayerPowerDataChange, std::int32_t{0});
    Step(3);
    Expect(PowerTipType::Charging, 0);
    EXPECT_EQ(Meter().currentUseToolsType(), BingoNodeType::Box);
}

// The meter does not take AddTime as a tool to charge, so owning three of them still gives
// NoPower.
TEST_F(PowerMeterTest, OnlyAddTimeOwnedShowsTheNoPowerTipAndDaubsAfterTheLastBallChargeNothing) {
    PlayerDataMannager::PlayerGameToolsData(R"({"AddTime": 3})");
    OpenRound();
    Advance(ToFirstBall);
    Expect(PowerTipType::NoPower, 0);
    UIManager::instance()->CloseAll();
    Step(2);

    // The second round needs a tool the meter can use. Without one it would show NoPower, and a
    // value of 0 would not show that the late daub was ignored.
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::AddTime, -3, true);
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Xp, 3, true);
    OpenRound();
    Advance(ToFirstBall);
    CallAllBalls();
    // The meter has a tool and would take this daub earlier in the round; with all balls called it
    // stays at 0.
    Charge();
    Expect(PowerTipType::Charging, 0);
}

TEST_F(BonusPoolTest, ThePoolByItsWindow) {
    struct Case {
        const char* name;
        std::optional<double> hoursAgo;  // the room's first diamond; none: never
        int storedDiamonds;
        bool counts;
        int slotsLit;
        bool grows;
    };
    // Counting and growing are separate. After 25 hours the three old diamonds are dropped and the
    // clock stands at zero, yet the pool still takes coins; a room that never had a diamond takes
    // none.
    for (Case c : {Case{"no diamond ever", std::nullopt, 0, false, 0, false},
                   Case{"inside the 24 hours", 1.0, 2, true, 2, true},
                   Case{"the window ran out while away", 25.0, 3, false, 0, true}}) {
        SCOPED_TRACE(c.name);
        PlayerGlobalData::gameNowPlayLevel = 1;
        // Clears the time left by the case before, so that a case without one starts with none.
        PlayerDataMannager::PlayerGetFirstGetGameDiamonTime("");
        if (c.hoursAgo) StoreFirstDiamond(engine::TimeSpan::FromHours(*c.hoursAgo));
        PlayerDataMannager::playerGameDiamonCount(c.storedDiamonds);
        OpenRound();
        Advance(ToFirstBall);
        // Read once the round is open, so anything opening does to the pot is already in the
        // number that the growth is measured from.
        const int pot = PlayerDataMannager::PlayerGameCoinForDiamon();
        EXPECT_EQ(Reading()->isShowBunsTime(), c.counts);
        // One hour into the window leaves 23:00:00 less the seconds played since, so the text
        // starts with "22:5" and its last digits are not compared.
        EXPECT_EQ(c.counts ? PoolTime().substr(0, 4) : PoolTime(), c.counts ? "22:5" : "00:00:00")
            << PoolTime();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(SlotOn(i), i < c.slotsLit) << "slot " << i;
        // The stored count must agree with the lit slots: the expired case goes in with 3 and
        // comes out with 0.
        EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), c.slotsLit);
        Reading()->ShowBunsAddCoinEffect(50);
        EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), c.grows ? pot + 50 : pot);
        UIManager::instance()->CloseAll();
        Step(2);
    }
}

TEST_F(BonusPoolTest, TheFifthDiamondPaysThePoolAndEmptiesItInTheStoredRecord) {
    PlayerGlobalData::gameNowPlayLevel = 1;
    StoreFirstDiamond(engine::TimeSpan::FromHours(2));
    PlayerDataMannager::playerGameDiamonCount(4);
    OpenRound();
    Advance(ToFirstBall);
    // Both amounts are taken before the daub, because the payout happens inside the call that
    // daubs the cell.
    const int pot = PlayerDataMannager::PlayerGameCoinForDiamon();
    const int coins = PlayerGlobalData::getCoinForNowBureau;
    BingoGirdNode* cell = FindCell(0, false);
    ASSERT_NE(cell, nullptr);
    cell->SetNodeItemType(BingoNodeType::Diamond, true);
    // The record changes at once, with no frame run between this call and the next two checks; the
    // slots on screen follow later.
    Card(0)->AutoSelectNode(BingoGamePlaneCtrl::ToolDaub, cell, false);
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 0) << "reset where the pool pays out";
    EXPECT_EQ(PlayerGlobalData::getCoinForNowBureau, coins + pot);
    Advance(2.7);  // the reward's flight starts 1.5 s after the daub and lasts 1 s
    // The last slot lights although the stored count is already 0, as the screen shows the diamond
    // arriving before it empties the row.
    EXPECT_TRUE(SlotOn(4));
    Advance(2.1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(SlotOn(i));
    // Abandoning the round right after the fifth diamond leaves a pool that can fill again.
    UIManager::instance()->CloseAll();
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 0);
}

// Runs twice, since the tip appears only when the round is still in play. Both ways must start the
// countdown on arrival and not at the daub.
TEST_F(BonusPoolTest, TheRoomsFirstDiamondStartsTheCountdownWhenItLandsInItsSlot) {
    const char* startNow = "Canvas/UIRoot/VdioBingoGame/Reading/BounsPoolTip/Content/StartNow";
    for (bool roundEnds : {false, true}) {
        SCOPED_TRACE(roundEnds ? "daubed as the round ends: no tip" : "daubed in play: the tip first");
        PlayerGlobalData::gameNowPlayLevel = 1;
        PlayerDataMannager::PlayerGetFirstGetGameDiamonTime("");
        PlayerDataMannager::playerGameDiamonCount(0);
        OpenRound();
        Advance(ToFirstBall);
        EXPECT_FALSE(Reading()->isShowBunsTime());
        BingoGirdNode* cell = FindCell(0, false);
        ASSERT_NE(cell, nullptr);
        cell->SetNodeItemType(BingoNodeType::Diamond, true);
        Card(0)->AutoSelectNode(BingoGamePlaneCtrl::ToolDaub, cell, false);
        ASSERT_EQ(PlayerDataMannager::playerGameDiamonCount(), 1);
        // Set after the daub but before the reward's step at 1.5 s, so that step finds the round
        // already over.
        if (roundEnds) PlayerDataMannager::gameState(GameState::GameOver);
        Advance(1.6);  // the reward's step, 1.5 s after the daub
        if (!roundEnds) {
            EXPECT_EQ(PlayerDataMannager::gameState(), GameState::Stop) << "the tip holds the round";
            ASSERT_TRUE(Tap(startNow));
            Advance(0.3);  // the tip's close
        }
        // The tip may not be found at all, as well as being hidden; both count as gone.
        engine::GameObject* tip = engine::GameObject::Find(startNow);
        EXPECT_FALSE(tip && tip->activeInHierarchy()) << "the tip has gone";
        // When the round has ended, the flight runs from 1.5 s to 2.5 s after the daub. This check
        // falls at 2.4 s and the next at 2.7 s, one on each side of the landing.
        Advance(0.8);  // the diamond's flight to its slot lasts 1 s
        EXPECT_FALSE(SlotOn(0));
        EXPECT_FALSE(Reading()->isShowBunsTime()) << "nothing counts while the diamond is on its way";
        Advance(0.3);
        EXPECT_TRUE(SlotOn(0));
        EXPECT_TRUE(Reading()->isShowBunsTime()) << "the window runs from the diamond's arrival";
        Advance(1.1);
        // A little over a second has gone since the landing, so 23:59:5 is the part that holds
        // whatever the last digit is.
        EXPECT_EQ(PoolTime().substr(0, 7), "23:59:5") << PoolTime();
        // The clock is the harness's: an hour on, the countdown shows an hour less.
        clock->Advance(engine::TimeSpan::FromHours(1));
        // The label is read after another second of frames and not straight after the clock's
        // jump.
        Advance(1.1);
        EXPECT_EQ(PoolTime().substr(0, 7), "22:59:5") << PoolTime();
        UIManager::instance()->CloseAll();
        Step(2);
    }
}

// Guards a charge in progress: a tool picked anew here would cost the player the daubs already
// counted.
TEST_F(PowerMeterTest, AStockChangeWhileChargingKeepsTheToolAndItsCharge) {
    PlayerDataMannager::PlayerGameToolsData(R"({"AddCoin": 1})");
    OpenRound();
    Advance(ToFirstBall);
    Charge();
    Expect(PowerTipType::Charging, 1);
    ASSERT_EQ(Meter().currentUseToolsType(), BingoNodeType::Coin);
    // The shop sells another tool and the coin tool's stock changes: only a meter without a tool picks anew.
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Coin, -1, true);
    PlayerDataMannager::ChangeToolsCount(BingoNodeType::Box, 2, true);
    // The same message made the meter pick a tool when it had none; here it must change nothing,
    // even with the coin tool's stock at 0 and the box available.
    MessageManger::SendMessage(ProjectMessage::PlayerPowerDataChange, std::int32_t{1});
    Step(3);
    EXPECT_EQ(Meter().currentUseToolsType(), BingoNodeType::Coin);
    Expect(PowerTipType::Charging, 1);
}

TEST_F(PowerMeterTest, AToolThatFindsNoFreeCellKeepsItsStock) {
    PlayerDataMannager::PlayerGameToolsData(R"({"AddCoin": 1, "AutoSelect1": 1})");
    OpenRound();
    Advance(ToFirstBall);
    // All five lines in one direction cover the whole card, so neither card has a cell left for
    // the coin.
    for (int card = 0; card < 2; ++card) DaubCells(card, Lines({0, 1, 2, 3, 4}, {}));
    Step(2);
    Screen()->GameUseTool(BingoNodeType::Coin);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::Coin), 1) << "no card took it";
    // An automatic daub is paid for whether or not a cell is left.
    Screen()->GameUseTool(BingoNodeType::AutoSelect1);
    EXPECT_EQ(PlayerDataMannager::GetToolsCount(BingoNodeType::AutoSelect1), 0);
}

// The button must put the round back in play only from Stop. If it did so always, a round that
// ended under the tip would start again.
TEST_F(BonusPoolTest, StartNowResumesOnlyAPausedRound) {
    const char* startNow = "Canvas/UIRoot/VdioBingoGame/Reading/BounsPoolTip/Content/StartNow";
    for (bool endsUnderTheTip : {false, true}) {
        SCOPED_TRACE(endsUnderTheTip ? "the round ended under the tip" : "paused by the tip");
        OpenRound();
        Advance(ToFirstBall);
        Reading()->ShowBoundPoolTip({});
        ASSERT_EQ(PlayerDataMannager::gameState(), GameState::Stop);
        // Replaces the tip's Stop while the tip is still open, so the click finds GameOver.
        if (endsUnderTheTip) PlayerDataMannager::gameState(GameState::GameOver);
        Advance(0.5);
        ASSERT_TRUE(Tap(startNow));
        Advance(0.4);
        EXPECT_EQ(PlayerDataMannager::gameState(), endsUnderTheTip ? GameState::GameOver : GameState::PlayIng);
        UIManager::instance()->CloseAll();
        Step(2);
    }
}
