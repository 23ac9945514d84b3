/*
 * Runs the winner list panel against a live local game server and checks which players it lists,
 * what each row shows and where the rows come to rest. The fixture points the client's static
 * settings at the server, OpenList builds the panel under a screen object, and Connected pumps
 * frames until the login has arrived. Winners then come in by two routes: relays that the server
 * sends, and the local HavePlayerGetBingo message. Tests read the outcome from bingoPlayers, which
 * holds the listed players, and from bingoPlayerItems, which holds one row per occupied slot.
 */
#include "round/WinPlayerListUICtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ProjectExtent.h"
#include "framework/ProjectMessage.h"
#include "net/NetClock.h"
#include "net/NetworkManager.h"
#include "player/PlayerData.h"
#include "player/PlayerFixture.h"
#include "round/RoundComponents.h"
#include "support/GameServerFixture.h"

namespace {

using PlayerCenter::UserBaseInfo;

// The winner list in a game screen of its own, talking to a real game server on 127.0.0.1. The socket threads
// run in real time, so waits on them are bounded frame loops, never sleeps; the panel's own timing runs on
// the fixture's frames.
class WinPlayerListTest : public playertest::PlayerUiFixture {
protected:
    // All of this has to be set before OpenList, because the panel connects and logs in by itself
    // once its screen is stepping. The id "me-1" and picture "03" are the values that later tests
    // expect to find in the login and the broadcast.
    WinPlayerListTest() {
        RegisterRoundComponents();
        NetClock::Set(beatClock);
        AppConst::ServerIp = "127.0.0.1";
        // The server is a member, so it already exists when this body runs and can give its port.
        AppConst::ServerPort = server.Port();
        // Tests pick messages by position, the first as the login and the last as the broadcast,
        // so periodic traffic in between would upset them.
        AppConfigs::OpenHeartBet = false;
        NetworkManager::AutoConnectServer = true;
        PlayerData::w().GameId = "me-1";
        PlayerData::w().Name = "G_123456";
        PlayerData::w().HeadPic = "03";
    }
    // Undoes the process-wide state a test leaves behind. The network manager is destroyed while
    // the manual clock is still set and, since members are destroyed after this body, while the
    // server still exists.
    ~WinPlayerListTest() override {
        WinPlayerListUICtrl::callNumberIsFinish = nullptr;
        if (auto* manager = NetworkManager::Existing()) engine::DestroyImmediate(&manager->gameObject());
        NetClock::Set(nullptr);
    }

    // Gives null when the template can't be loaded, so callers assert on the result before using
    // it. The single step gives the new objects a frame to start in before the panel is looked up.
    WinPlayerListUICtrl* OpenList() {
        auto source = engine::Resources::LoadTemplate("Prefabs/Bingo2/OtherUI/WinPlayerList");
        if (!source) return nullptr;
        screen = &CreateRect("GameScreen", *uiRoot, {0, 0}, {1280, 720});
        engine::Instantiate(*source, screen);
        Step(1);
        return screen->GetComponentInChildren<WinPlayerListUICtrl>();
    }
    // Waits for the login message rather than for an open socket, so that a relay sent afterwards
    // goes to a client that has already logged in.
    bool Connected(WinPlayerListUICtrl*) {
        return PumpUntil([this] { return server.ReceivedCount(NetMessage::Login) > 0; });
    }
    // A relay of another player's bingo, as the server sends it.
    void Relay(const UserBaseInfo& info, int state = 2) {
        // The player is encoded twice: ToJson gives text, which is stored as a string under "A"
        // inside the outer object. State 2 is the one the panel lists; other values are passed
        // only to show that they are ignored.
        nlohmann::ordered_json note = {
            {"SC", state}, {"EC", 0}, {"EM", nullptr}, {"A", ClientServerLib::JsonHelper::ToJson(info)}};
        std::string text = note.dump();
        server.Send(MsgBase(NetMessage::BroadcastMessage, 0, 0, 0,
                            std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    // Each number gives its own GameId, which matters because the panel lists an id only once.
    static UserBaseInfo Player(int n, std::string headPic = "02") {
        UserBaseInfo info;
        info.GameId = "p-" + std::to_string(n);
        info.Name = "Player " + std::to_string(n);
        info.HeadPic = std::move(headPic);
        info.Level = 3;
        return info;
    }
    // Gives null for a slot beyond the list or one whose object is gone. Shown turns that into
    // "none", so a missing row fails as a readable mismatch instead of a crash.
    static std::shared_ptr<WinPlayerListCtrl_Base::PlayerItem_IC> Row(WinPlayerListUICtrl* list,
                                                                      std::size_t slot) {
        if (slot >= list->bingoPlayerItems.size() || !list->bingoPlayerItems[slot]) return nullptr;
        return ProjectExtent::GetItemCtrl<WinPlayerListCtrl_Base::PlayerItem_IC>(
            list->bingoPlayerItems[slot].Get());
    }
    // What a row shows: "name badgeN" or "name #rank".
    static std::string Shown(const std::shared_ptr<WinPlayerListCtrl_Base::PlayerItem_IC>& row) {
        // Badges and rank are appended independently: a row that wrongly had both switched on
        // would read like "Player 4 badge1 #4" and fail the comparison. Badge numbers are child
        // positions plus one.
        if (!row) return "none";
        std::string shown = row->name->text;
        if (row->preOrder->activeSelf()) {
            for (int i = 0; i < row->preOrder->childCount(); ++i)
                if (row->preOrder->GetChild(i)->activeSelf()) shown += " badge" + std::to_string(i + 1);
        }
        if (row->lastOrder->activeSelf()) shown += " #" + row->lastOrderText->text;
        return shown;
    }

    GameServerFixture server;
    std::shared_ptr<ManualNetClock> beatClock = std::make_shared<ManualNetClock>();
    engine::GameObject* screen = nullptr;
};

TEST_F(WinPlayerListTest, ConnectsLogsInAndHidesItsContentUntilAWinnerComes) {
    auto* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Connected(list));
    // Connected has already seen a login, so the list of messages can't be empty here; parsing the
    // first entry also shows that nothing was sent ahead of the login.
    const auto first = server.Received().front();
    auto login = ClientServerLib::JsonHelper::FromJson<PlayerCenter::Login_C2S>(
        std::string(first.Data.begin(), first.Data.end()));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->GameId, "me-1");
    Advance(0.8);
    EXPECT_FALSE(list->content()->activeSelf()) << "the empty list slides away";
    EXPECT_TRUE(list->IsEmpty());
}

TEST_F(WinPlayerListTest, FiveWinnersKeepThreeBadgesAndTheLatestInTheFourthSlot) {
    auto* list = OpenList();
    ASSERT_TRUE(list && Connected(list));
    struct Step {
        int player;
        std::vector<std::string> slots;  // what each slot shows afterwards
    };
    // The first three winners keep their badge slots for good. The fourth slot holds the latest
    // winner after them, so player 5 replaces player 4 and there are still four slots.
    const Step steps[] = {
        {1, {"Player 1 badge1"}},
        {2, {"Player 1 badge1", "Player 2 badge2"}},
        {3, {"Player 1 badge1", "Player 2 badge2", "Player 3 badge3"}},
        {4, {"Player 1 badge1", "Player 2 badge2", "Player 3 badge3", "Player 4 #4"}},
        {5, {"Player 1 badge1", "Player 2 badge2", "Player 3 badge3", "Player 5 #5"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.player);
        Relay(Player(step.player));
        // The relay crosses a socket thread, so the test waits for its effect. bingoPlayers counts
        // every winner and reaches 5 even though only four rows remain.
        ASSERT_TRUE(
            PumpUntil([&] { return list->bingoPlayers.size() == static_cast<std::size_t>(step.player); }));
        std::vector<std::string> shown;
        for (std::size_t slot = 0; slot < list->bingoPlayerItems.size(); ++slot)
            shown.push_back(Shown(Row(list, slot)));
        EXPECT_EQ(shown, step.slots);
    }
    EXPECT_TRUE(list->content()->activeSelf()) << "a winner while balls are called brings the list in";
    Advance(5.0);  // every row has reached its slot; the fourth winner has shrunk away
    auto* rows = list->transform().Find("Content/PlayerList");
    // The row of player 4 must really have left the hierarchy, not just have been replaced in
    // bingoPlayerItems.
    EXPECT_EQ(rows->childCount(), 4);
    auto* slots = list->transform().Find("Content/PlayerListPos");
    for (std::size_t slot = 0; slot < 4; ++slot) {
        engine::Vector3 at = list->bingoPlayerItems[slot]->position();
        engine::Vector3 marker = slots->GetChild(static_cast<int>(slot))->position();
        EXPECT_NEAR(at.y, marker.y, 0.5f) << slot;
    }
}

// Once the balls are all called a winner no longer brings the list in: the rows made while it is away must
// still take their own slots, as they do while it is shown.
TEST_F(WinPlayerListTest, WinnersRelayedWhileTheListIsAwayTakeTheirOwnSlots) {
    // Makes the panel believe that the balls are all called. It is set before OpenList, so it
    // holds from the panel's first frame, and the fixture's destructor clears it.
    WinPlayerListUICtrl::callNumberIsFinish = [] { return true; };
    auto* list = OpenList();
    ASSERT_TRUE(list && Connected(list));
    // The list has to finish sliding away first, otherwise the winners below would arrive while it
    // is still shown.
    Advance(1.0);
    ASSERT_FALSE(list->content()->activeSelf());
    for (int player = 1; player <= 3; ++player) {
        Relay(Player(player));
        ASSERT_TRUE(
            PumpUntil([&] { return list->bingoPlayers.size() == static_cast<std::size_t>(player); }));
        // Spaces the winners out, so that each row is made and starts moving on its own while the
        // content is inactive.
        Advance(0.3);
    }
    EXPECT_FALSE(list->content()->activeSelf()) << "no ball left: the list stays away";
    Advance(5.0);
    // Nothing brings the list in by itself in this state, so the test shows it by hand, then gives
    // the slide time to end before it measures positions.
    list->ShowAndHidden(true);
    Advance(1.5);
    ASSERT_TRUE(list->content()->activeSelf());
    ASSERT_EQ(list->bingoPlayerItems.size(), 3u);
    auto* slots = list->transform().Find("Content/PlayerListPos");
    for (std::size_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Shown(Row(list, slot)), "Player " + std::to_string(slot + 1) + " badge" +
                                              std::to_string(slot + 1));
        engine::Vector3 at = list->bingoPlayerItems[slot]->position();
        engine::Vector3 marker = slots->GetChild(static_cast<int>(slot))->position();
        EXPECT_NEAR(at.x, marker.x, 0.5f);
        EXPECT_NEAR(at.y, marker.y, 0.5f);
    }
}

TEST_F(WinPlayerListTest, TwoBingosWithinASecondSendOneBroadcastAndListThePlayerOnceAsYou) {
    server.SetEchoToSender(true);  // the player's own broadcast comes back as a relay
    auto* list = OpenList();
    ASSERT_TRUE(list && Connected(list));
    MessageManger::SendMessage(ProjectMessage::HavePlayerGetBingo);
    // Five frames keep the second bingo well inside the one-second limit on broadcasts.
    Step(5);
    MessageManger::SendMessage(ProjectMessage::HavePlayerGetBingo);
    ASSERT_TRUE(PumpUntil([&] { return server.ReceivedCount(NetMessage::BroadcastMessage) >= 1; }));
    // Runs past that second, so a broadcast that was merely delayed would be counted below.
    Advance(1.5);
    ASSERT_TRUE(PumpUntil([&] { return server.ReceivedCount(NetMessage::BroadcastMessage) >= 1; }));
    EXPECT_EQ(server.ReceivedCount(NetMessage::BroadcastMessage), 1);
    // The player is added locally and also comes back in the echo, yet is listed once and shown as
    // "You" instead of by the configured name.
    ASSERT_EQ(list->bingoPlayers.size(), 1u);
    EXPECT_EQ(Shown(Row(list, 0)), "You badge1");
    auto sent = server.Received().back();
    auto info =
        ClientServerLib::JsonHelper::FromJson<UserBaseInfo>(std::string(sent.Data.begin(), sent.Data.end()));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GameId, "me-1");
    EXPECT_EQ(info->HeadPic, "03");
    // A later bingo is broadcast again; the echo of the player's own relay adds nothing.
    MessageManger::SendMessage(ProjectMessage::HavePlayerGetBingo);
    // More than a second has passed since the first broadcast, so this bingo is sent and the count
    // goes from 1 to 2.
    ASSERT_TRUE(PumpUntil([&] { return server.ReceivedCount(NetMessage::BroadcastMessage) >= 2; }));
    Advance(0.5);
    EXPECT_EQ(list->bingoPlayers.size(), 1u);
}

TEST_F(WinPlayerListTest, ARelayWithAMalformedOrHostileHeadPictureShowsTheDefault) {
    auto* list = OpenList();
    ASSERT_TRUE(list && Connected(list));
    auto defaultPicture = engine::Sprite::Load("Sprite/BingoZizuZir/HeadPic/1");
    ASSERT_TRUE(defaultPicture);
    // The codes are malformed in different ways: parent-directory steps, too many digits, no text
    // at all, and a long name with an extension. They must all fall back to the default picture.
    const char* codes[] = {"1../../x", "0../7", "099", "", "10123456789abcdef0123456789ABCDEF.jpg"};
    int n = 0;
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        Relay(Player(++n, code));
        ASSERT_TRUE(PumpUntil([&] { return list->bingoPlayers.size() == static_cast<std::size_t>(n); }));
        Step(1);
        // From the fourth winner on, the latest one is in slot index 3, so n = 5 gives min(4, 3) =
        // 3.
        auto row = Row(list, std::min<std::size_t>(static_cast<std::size_t>(n - 1), 3));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->headpic->sprite, defaultPicture);
    }
    // A code used as a path as it stands could have created a file named "x" in the data
    // directory.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "x"));
}

TEST_F(WinPlayerListTest, IgnoresOtherStatesAndASecondRelayOfTheSamePlayer) {
    auto* list = OpenList();
    ASSERT_TRUE(list && Connected(list));
    // The ignored states go first. One connection delivers in order, so once player 3 is listed
    // these two have already been handled.
    Relay(Player(1), 1);
    Relay(Player(2), 0);
    Relay(Player(3));
    Relay(Player(3));
    ASSERT_TRUE(PumpUntil([&] { return list->bingoPlayers.size() == 1; }));
    // The wait above can end on the first relay of player 3; this leaves time for the second to
    // arrive and be dropped.
    Advance(0.5);
    ASSERT_EQ(list->bingoPlayers.size(), 1u);
    EXPECT_EQ(list->bingoPlayers[0].GameId, "p-3");
}

TEST_F(WinPlayerListTest, TheConnectionClosesWithoutReconnectWhenTheScreenGoes) {
    auto* list = OpenList();
    ASSERT_TRUE(list && Connected(list));
    // The session must be seen open first, otherwise the later wait for zero sessions could
    // succeed before the server had counted it.
    ASSERT_TRUE(server.WaitFor([&] { return server.OpenSessions() == 1; }));
    engine::Destroy(screen);
    Step(2);
    EXPECT_TRUE(server.WaitFor([&] { return server.OpenSessions() == 0; }));
    // Automatic connecting is switched on in the fixture, so time must pass for an unwanted
    // reconnect to show up as a second accepted connection.
    Advance(3.0);
    EXPECT_EQ(server.Accepted(), 1) << "no reconnect";
    EXPECT_FALSE(NetworkManager::Connected());
}

TEST_F(WinPlayerListTest, WithNoServerTheListStaysHiddenAndALocalBingoIsStillListed) {
    // Refusal comes before the panel opens, so its first attempt already fails. Connected is not
    // used here because no login can arrive.
    server.RefuseConnections();
    auto* list = OpenList();
    ASSERT_TRUE(list);
    Advance(1.0);
    EXPECT_FALSE(list->content()->activeSelf());
    MessageManger::SendMessage(ProjectMessage::HavePlayerGetBingo);
    Advance(1.5);
    EXPECT_EQ(list->bingoPlayers.size(), 1u);
}

TEST(WinPlayerListThrottle, NeverDividesByAZeroFrameTime) {
    struct Case {
        float frameTime;
        int frames;
    };
    // Ordinary frame times give the rounded rate. Zero, negative, infinite and NaN times fall back
    // to 30, and a 2 second frame, which would give 0.5, is raised to 1.
    for (auto c : {Case{1.0f / 30, 30}, Case{1.0f / 60, 60}, Case{0.0f, 30}, Case{-1.0f, 30}, Case{2.0f, 1},
                   Case{std::numeric_limits<float>::infinity(), 30},
                   Case{std::numeric_limits<float>::quiet_NaN(), 30}}) {
        SCOPED_TRACE(c.frameTime);
        EXPECT_EQ(WinPlayerListUICtrl::FramesPerSecond(c.frameTime), c.frames);
    }
}

TEST_F(WinPlayerListTest, ScreenshotWithThreeWinners) {
    auto* list = OpenList();
    ASSERT_TRUE(list && Connected(list));
    MessageManger::SendMessage(ProjectMessage::HavePlayerGetBingo);
    Relay(Player(7, "05"));
    Relay(Player(8, "09"));
    // Only the number of rows is awaited, since the local bingo and the two relays travel by
    // different routes.
    ASSERT_TRUE(PumpUntil([&] { return list->bingoPlayers.size() == 3; }));
    Advance(5.0);
    std::filesystem::path dir = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Screenshot(dir / "winner-list-three-rows.png"));
}

}  // namespace
