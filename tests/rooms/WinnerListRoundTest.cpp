// The winner list inside the game screen, over whole rounds: with a real game server on 127.0.0.1 started by
// the test the round connects, logs in, lists a relayed winner in place of the board and disconnects when
// its screen goes; with no server the list stays hidden and the round plays on to its summary.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "VdioRoundFixture.h"
#include "engine/core/Time.h"
#include "framework/AppConfigs.h"
#include "framework/ui/UIType.h"
#include "framework/AppConst.h"
#include "net/NetClock.h"
#include "net/NetworkManager.h"
#include "player/PlayerData.h"
#include "round/WinPlayerListUICtrl.h"
#include "shared/JsonHelper.h"
#include "support/GameServerFixture.h"

namespace {

class WinnerListRoundTest : public VdioRoundFixture {
protected:
    WinnerListRoundTest() {
        NetClock::Set(beatClock);
        AppConst::ServerIp = "127.0.0.1";
        AppConst::ServerPort = server.Port();
        AppConfigs::OpenHeartBet = false;
        PlayerData::w().GameId = "me-1";
        PlayerData::w().Name = "G_123456";
    }
    ~WinnerListRoundTest() override {
        UIManager::instance()->CloseAll();
        Step(2);
        if (auto* manager = NetworkManager::Existing()) engine::DestroyImmediate(&manager->gameObject());
        NetClock::Set(nullptr);
    }
    // The socket threads run in real time: bounded frame loops, never sleeps. The round's clock stands still
    // meanwhile, so a slow machine's wait does not call balls (and run them out, which brings the rocket).
    bool StepUntil(const std::function<bool()>& pred) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const float scale = engine::Time::timeScale;
        engine::Time::timeScale = 0;
        bool met = true;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) {
                met = false;
                break;
            }
            Step(1);
        }
        engine::Time::timeScale = scale;
        return met;
    }
    void Relay(const std::string& gameId, const std::string& name) {
        PlayerCenter::UserBaseInfo info;
        info.GameId = gameId;
        info.Name = name;
        info.HeadPic = "05";
        nlohmann::ordered_json note = {
            {"SC", 2}, {"EC", 0}, {"EM", nullptr}, {"A", ClientServerLib::JsonHelper::ToJson(info)}};
        const std::string text = note.dump();
        server.Send(MsgBase(NetMessage::BroadcastMessage, 0, 0, 0,
                            std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    static WinPlayerListUICtrl* List() { return WinPlayerListUICtrl::instance.Get(); }

    GameServerFixture server;
    std::shared_ptr<ManualNetClock> beatClock = std::make_shared<ManualNetClock>();
};

}  // namespace

TEST_F(WinnerListRoundTest, ARoundConnectsListsARelayedWinnerInPlaceOfTheBoardAndDisconnectsWhenItGoes) {
    OpenRound(2, 1);
    WinPlayerListUICtrl* list = List();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(list->transform().parent(), &Screen()->transform()) << "the list is part of the game screen";
    ASSERT_TRUE(StepUntil([&] { return server.ReceivedCount(NetMessage::Login) > 0; }));
    Advance(ToFirstBall);
    EXPECT_FALSE(list->content()->activeSelf()) << "empty, it stays out of the way";
    EXPECT_TRUE(Reading()->panelNumberIsShow());

    Relay("p-7", "Player 7");
    ASSERT_TRUE(StepUntil([&] { return list->bingoPlayers.size() == 1; }));
    Advance(5);
    EXPECT_FALSE(Reading()->panelNumberIsShow()) << "a winner while balls are called pushes the board out";
    EXPECT_TRUE(list->content()->activeSelf());
    ASSERT_EQ(list->bingoPlayerItems.size(), 1u);
    EXPECT_TRUE(Shoot("rooms-winner-list-in-round"));

    // The board's toggle brings the board back and sends the list away.
    Reading()->OnClickPanelShowAndHidden();
    Advance(1.5);
    EXPECT_TRUE(Reading()->panelNumberIsShow());
    EXPECT_FALSE(list->content()->activeSelf());

    UIManager::instance()->CloseAll();
    Step(2);
    EXPECT_TRUE(server.WaitFor([&] { return server.OpenSessions() == 0; }));
    Advance(3);
    EXPECT_EQ(server.Accepted(), 1) << "no reconnect once the screen is gone";
}

TEST_F(WinnerListRoundTest, WithNoServerTheListStaysHiddenAndTheRoundPlaysToItsSummary) {
    server.RefuseConnections();
    OpenRound(2, 1);
    ASSERT_NE(List(), nullptr);
    Advance(ToFirstBall);
    for (int i = 0; i < 10; ++i) {
        Caller().DoCallNumber();
        Advance(0.6);
    }
    EXPECT_FALSE(List()->content()->activeSelf());
    EXPECT_TRUE(List()->IsEmpty());
    EXPECT_FALSE(NetworkManager::Connected());
    CallAllBalls();
    Advance(50);
    EXPECT_EQ(PlayerDataMannager::gameState(), GameState::GameOver);
    Advance(5);
    EXPECT_TRUE(UIManager::instance()->FindWindow(UIType::BingoTimeSumary));
}
