/*
 * Drives the network manager against a live local server and checks what the game sees of it.
 * Socket events arrive on other threads and gather in a queue, and message handlers run when the
 * test steps a frame. The tests therefore wait in two ways: server.WaitFor for what the server has
 * received, and StepUntil for what the client has handled. Heartbeats follow a manual clock that
 * the test advances, and Connect also registers the probe whose lists the checks read.
 */
#include "net/NetworkManager.h"

#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "engine/core/Application.h"
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "net/HeartBet.h"
#include "net/NetMessage.h"
#include "net/ServerTime.h"
#include "shared/JsonHelper.h"
#include "shared/MessageItem.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ClientServerLib::JsonHelper;
using ClientServerLib::MessageItem;

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

class NetworkManagerTest : public NetWorld {
protected:
    NetworkManager& Net() { return *NetworkManager::instance(); }
    // The callback keeps a reference to the list, so the list must outlive the request: a reply or
    // a timeout may add to it many frames later.
    NetworkManager::ReplyCallback Reply(std::vector<std::pair<int, std::string>>& into) {
        return NetworkManager::ReplyCallback::Function(
            [&into](int code, const std::string& text) { into.emplace_back(code, text); });
    }
};

}  // namespace

TEST_F(NetworkManagerTest, LogsInAndBroadcastsBingoBothWays) {
    ASSERT_TRUE(Connect());
    PlayerCenter::Login_C2S login{"g-42", engine::Application::identifier};
    Net().SendStringMessage(NetMessage::Login, JsonHelper::ToJson(login));
    PlayerCenter::UserBaseInfo me{"u", "g-42", "G_123456", "05", 7, 1};
    Net().SendStringMessage(NetMessage::BroadcastMessage, JsonHelper::ToJson(me));
    // One connection keeps its messages in order, so once the broadcast is in, the heartbeat and
    // the login stand before it and the indexes below are fixed.
    ASSERT_TRUE(server.WaitFor([&] { return server.ReceivedCount(37) == 1; }));
    auto received = server.Received();
    EXPECT_EQ(received[1].Code, 2);  // [0] is the first heartbeat
    EXPECT_EQ(received[1].Data,
              Text(R"({"GameId":"g-42","AppId":")" + engine::Application::identifier + R"("})"));
    EXPECT_EQ(
        received[2].Data,
        Text(R"({"UniqueId":"u","GameId":"g-42","Name":"G_123456","HeadPic":"05","Level":7,"UserType":1})"));

    PlayerCenter::UserBaseInfo other{"v", "g-7", "G_777777", "03", 2, 1};
    auto note = MessageItem<>::Create(NetMsgState::ServerNotifi, JsonHelper::ToJson(other));
    server.Send(MsgBase(37, 0, 0, 0, Text(JsonHelper::ToJson(note))));
    // This is the probe that Connect registered, so it gets the login reply as well as the note.
    auto& p = Probe();
    ASSERT_TRUE(StepUntil([&] { return p.texts.size() == 2; }));
    EXPECT_EQ(p.texts[0].first, 2);  // the login reply
    // The text is JSON within JSON: the envelope carries the player as a string in A, which needs
    // a second parse.
    auto got = JsonHelper::FromJson<MessageItem<std::string>>(p.texts[1].second);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->SC, NetMsgState::ServerNotifi);
    EXPECT_EQ(JsonHelper::FromJson<PlayerCenter::UserBaseInfo>(got->A)->GameId, "g-7");
}

TEST_F(NetworkManagerTest, SendsAHeartbeatEveryFiveSecondsAndTheRepliesMoveOnlyTheServerClock) {
    auto& p = Probe();
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(server.WaitFor([&] { return server.ReceivedCount(5) == 1; }));  // sent on connect
    for (int beat = 2; beat <= 4; ++beat) {
        SCOPED_TRACE(beat);
        // A new time for each beat tells its reply from the one before: the value ends in 002 on
        // the first round and in 004 on the last.
        std::int64_t serverNow = 1'700'000'000'000 + beat;
        server.SetServerTime(serverNow);
        // The heartbeat must already be waiting on the clock, so that the full 4999 + 1 = 5000 ms
        // count towards it.
        ASSERT_TRUE(beatClock->WaitForWaiters(1));
        beatClock->Advance(4999);
        beatClock->Advance(1);
        ASSERT_TRUE(server.WaitFor([&] { return server.ReceivedCount(5) == beat; }));
        ASSERT_TRUE(StepUntil([&] { return ServerTime::LongTime() == serverNow; }));
    }
    EXPECT_TRUE(NetworkManager::Connected());
    // The probe does declare a handler for code 5, so finding none here shows that the manager
    // keeps these replies from the handlers.
    for (const auto& [code, text] : p.texts) EXPECT_NE(code, 5);  // replies of code 5 reach no handler
}

TEST_F(NetworkManagerTest, ASilentServerIsCutOffByTheHeartbeatTimeout) {
    auto& p = Probe();
    server.SetServerTime(1'700'000'000'123);
    ASSERT_TRUE(Connect());
    // The reply to the first heartbeat must be in before the server goes quiet.
    ASSERT_TRUE(StepUntil([&] { return ServerTime::LongTime() == 1'700'000'000'123; }));
    // The server goes on receiving and counting, as the count of 2 below needs, but stops
    // replying.
    server.GoSilent(true);
    ASSERT_TRUE(beatClock->WaitForWaiters(1));
    beatClock->Advance(5000);  // a heartbeat goes out, nothing comes back
    ASSERT_TRUE(server.WaitFor([&] { return server.ReceivedCount(5) == 2; }))
        << server.ReceivedCount(5) << " waiters " << beatClock->Waiters() << " running "
        << HeartBet::Instance()->IsRunning() << " connected " << NetworkManager::Connected();
    ASSERT_TRUE(beatClock->WaitForWaiters(1));
    beatClock->Advance(5000);  // 10 s without a frame
    ASSERT_TRUE(StepUntil([&] { return p.states.back() == "9:false"; }));
    EXPECT_FALSE(NetworkManager::Connected());
    EXPECT_TRUE(console.Contains("Close net work by HeartBet time out!"));
}

TEST_F(NetworkManagerTest, WithHeartbeatsOffNoneIsSent) {
    // Must come before Connect: the fixture turns heartbeats on, and the first one goes out on
    // connecting.
    AppConfigs::OpenHeartBet = false;
    ASSERT_TRUE(Connect());
    // The marker travels behind any heartbeat sent on connecting, so once it arrives a count of 0
    // is final and no fixed delay is needed.
    Net().SendStringMessage(40, "marker");
    ASSERT_TRUE(server.WaitFor([&] { return server.ReceivedCount(40) == 1; }));
    EXPECT_EQ(server.ReceivedCount(5), 0);
}

TEST_F(NetworkManagerTest, HandlesAtMostTenEventsAFrame) {
    AppConfigs::OpenHeartBet = false;  // no heartbeat reply in the queue
    auto& p = Probe();
    ASSERT_TRUE(Connect());
    Bytes burst;
    for (int i = 0; i < 25; ++i) {
        auto frame = GameServerFixture::FrameOf(MsgBase(40, 0, 0, 0, Text(std::to_string(i))));
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    server.SendRaw(burst);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits without stepping, because a step would already take events off the queue. The deadline
    // keeps a lost message from hanging the test.
    while (NetworkManager::QueuedCount() < 25 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(NetworkManager::QueuedCount(), 25u);
    std::vector<std::size_t> perFrame;
    for (int f = 0; f < 3; ++f) {
        Step(1);
        // These are running totals: two full frames of 10, then the 5 that are left.
        perFrame.push_back(p.texts.size());
    }
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{10, 20, 25}));
    EXPECT_EQ(p.texts[24].second, "24");
}

TEST_F(NetworkManagerTest, AMessageThatDoesNotUnpackEndsThatFramesDispatch) {
    AppConfigs::OpenHeartBet = false;
    auto& p = Probe();
    ASSERT_TRUE(Connect());
    server.SendGarbage();
    server.Send(MsgBase(40, 0, 0, 0, Text("after")));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Both messages must be queued before a frame runs; otherwise the bad one could be handled
    // alone, and the check that the second waits would prove nothing.
    while (NetworkManager::QueuedCount() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(NetworkManager::QueuedCount(), 2u);
    Step(1);
    EXPECT_TRUE(p.texts.empty()) << "the message behind the bad one waits for the next frame";
    EXPECT_EQ(NetworkManager::QueuedCount(), 1u);
    Step(1);
    ASSERT_EQ(p.texts.size(), 1u);
    EXPECT_EQ(p.texts[0].second, "after");
}

TEST_F(NetworkManagerTest, HandlersRunLatestFirstAndAFailingOneDoesNotStopTheOthers) {
    auto& first = Probe();
    // OnText records the text before it throws, so the wait below can still see the failing call.
    first.throwOnText = true;
    auto& second = engine::GameObject::Create("second").AddComponent<NetProbe>();
    NetworkManager::AddEvent(&second);
    ASSERT_TRUE(Connect());
    server.Send(MsgBase(40, 0, 0, 0, Text("hello")));
    ASSERT_TRUE(StepUntil([&] { return first.texts.size() == 1; }));
    EXPECT_EQ(second.texts.size(), 1u);
    EXPECT_TRUE(console.Contains("Networkmanager Execute Message 40 Error"));
    NetworkManager::RemoveEvent(&second);
    // Both probes declare code 40, so removing one leaves a count of 1.
    EXPECT_EQ(NetworkManager::HandlerCount(40), 1u);
}

TEST_F(NetworkManagerTest, OneShotRepliesMatchTheirIdTimeOutOrFailWhenOffline) {
    std::vector<std::pair<int, std::string>> offline, answered, timedOut;
    // There is no connection yet, so the callback gets its error reply inside this call, before
    // any frame runs.
    Net().SendStringMessage(40, "q", Reply(offline), 3);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0].second, R"({"SC":0,"EC":1,"EM":"dont connect to server"})");

    auto& p = Probe();
    ASSERT_TRUE(Connect());
    Net().SendStringMessage(40, "ping", Reply(answered), 1000);  // frames run far faster than real time
    ASSERT_TRUE(StepUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered[0].second, R"({"SC":1,"EC":0,"EM":null,"A":"ping"})");

    server.GoSilent(true);
    Net().SendStringMessage(40, "lost", Reply(timedOut), 3);
    // The offline "q" never reached the server, so the two are "ping" and "lost".
    ASSERT_TRUE(server.WaitFor([&] { return server.ReceivedCount(40) == 2; }));
    // The heartbeat clock stands still, so no later heartbeat can take the last place and have its
    // id picked up instead.
    int lostId = server.Received().back().MsgId;
    // Just past the 3 second limit. The timeout reply has EC 0, unlike the offline reply with EC 1
    // and a message.
    Advance(3.1);
    ASSERT_EQ(timedOut.size(), 1u);
    EXPECT_EQ(timedOut[0], (std::pair<int, std::string>{40, R"({"SC":0,"EC":0,"EM":null})"}));
    // The late reply is not delivered to the callback again, but still reaches the code's handlers.
    std::size_t before = p.texts.size();
    // Carries the id of the lost request, so a callback still registered after its timeout would
    // fire a second time. A silent server still sends what the test tells it to.
    server.Send(MsgBase(40, 0, lostId, 0, Text("late")));
    ASSERT_TRUE(StepUntil([&] { return p.texts.size() > before; }));
    EXPECT_EQ(timedOut.size(), 1u);
}

TEST_F(NetworkManagerTest, ByteMessagesReachByteHandlersAndAnswerNoOneShot) {
    auto& bytesProbe = engine::GameObject::Create("bytes").AddComponent<ByteProbe>();
    NetworkManager::AddEvent(&bytesProbe);
    ASSERT_TRUE(Connect());
    std::vector<std::pair<int, std::string>> replies;
    Net().SendStringMessage(42, "x", Reply(replies), 30);
    ASSERT_TRUE(server.WaitFor([&] { return server.ReceivedCount(42) == 1; }));
    // With the id of the text request, the byte message below could pass for its reply.
    int id = server.Received().back().MsgId;
    // The second argument is the type: 1 here for bytes, 0 in the text messages of the other
    // tests.
    server.Send(MsgBase(41, 1, id, 0, Bytes{0, 1, 2, 255}));
    ASSERT_TRUE(StepUntil([&] { return !bytesProbe.received.empty(); }));
    EXPECT_EQ(bytesProbe.received[0], (Bytes{0, 1, 2, 255}));
    ASSERT_TRUE(StepUntil([&] { return !replies.empty(); }));  // the text echo of 42 answers it
    // The callback is given 42, the code of the text echo, and not the 41 of the byte message.
    EXPECT_EQ(replies[0].first, 42);
}

TEST_F(NetworkManagerTest, ConnectCallbacksFollowTheConnectRules) {
    std::vector<std::string> calls;
    auto cb = [&](const char* name) {
        // The name is copied into the callback, because cb has returned by the time it runs.
        return NetworkManager::ConnectCallback::Function(
            [&calls, name](bool ok) { calls.push_back(std::string(name) + (ok ? ":true" : ":false")); });
    };
    Net().SendConnect(cb("first"), true);
    // No frame has run since the first call, so that connect is still open. This callback is
    // dropped, not queued: it is missing from the list below.
    Net().SendConnect(cb("ignored"), true);  // a connect is under way
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    Net().SendConnect(cb("again"), true);  // connected: answered at once
    // No frame runs after the last SendConnect, so "again:true" must have been added inside that
    // call.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:true", "again:true"}));
}

TEST_F(NetworkManagerTest, RefusedConnectsAreRetriedOnlyWithinTheLimitAndPermission) {
    server.RefuseConnections();
    struct Case {
        int maxTimes;
        bool autoConnect;
        int attempts;
    };
    // Retries come on top of the first try and need autoConnect: a limit of 2 gives 1 + 2 = 3
    // attempts with it and 1 without.
    for (auto [maxTimes, autoConnect, attempts] : {Case{0, true, 1}, Case{2, true, 3}, Case{2, false, 1}}) {
        SCOPED_TRACE(maxTimes * 10 + autoConnect);
        auto& p = Probe();
        p.states.clear();
        Net().reconnectMaxTimes = maxTimes;
        // The counter runs on from case to case, so only the difference is compared.
        int attemptsBefore = Net().ConnectAttempts();
        std::vector<bool> results;
        Net().SendConnect(NetworkManager::ConnectCallback::Function([&](bool ok) { results.push_back(ok); }),
                          autoConnect);
        ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
        // Two more frames give a second callback or a further state message the chance to show up,
        // as exactly one of each is expected.
        Step(2);
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(p.states, std::vector<std::string>{"8:true"});
        EXPECT_FALSE(Net().IsConnecting());
        // One warning for the whole series, not one per attempt. Clearing the console at the end
        // of each round keeps the count to a single case.
        EXPECT_EQ(console.Count(engine::LogType::Warning, "conect server error"), 1);
        EXPECT_EQ(Net().ConnectAttempts() - attemptsBefore, attempts);
        console.Clear();
    }
}

TEST_F(NetworkManagerTest, ACloseDuringAConnectEndsItSoALaterConnectWorks) {
    std::vector<bool> results;
    Net().SendConnect(NetworkManager::ConnectCallback::Function([&](bool ok) { results.push_back(ok); }),
                      false);
    // No frame runs between the two calls, so the close comes before the test has let the manager
    // finish the connect.
    NetworkManager::Close(false);
    // Both must be false before the next try: a connect under way makes SendConnect ignore the
    // call, and an open link is answered without a new connection, which Connect waits for.
    ASSERT_TRUE(StepUntil([&] { return !Net().IsConnecting() && !NetworkManager::Connected(); }));
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(NetworkManager::Connected());
}

TEST_F(NetworkManagerTest, EveryMisbehaviourLeavesTheGameRunningInTheStateItCalls) {
    struct Case {
        const char* name;
        std::function<void(GameServerFixture&)> misbehave;
        bool staysConnected;
    };
    std::vector<Case> cases = {
        {"closes mid-frame", [](GameServerFixture& s) { s.CloseMidFrame(); }, false},
        {"drops the link", [](GameServerFixture& s) { s.DropAll(); }, false},
        {"sends garbage", [](GameServerFixture& s) { s.SendGarbage(); }, true},
        {"sends a frame longer than announced",
         [](GameServerFixture& s) { s.SendOverlongFrame(MsgBase(40, 0, 0, 0, Text("long"))); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& p = Probe();
        ASSERT_TRUE(Connect());
        // Drops the "9:true" of this round's Connect. The list may now be empty, so the waits
        // below check that before they call back().
        p.states.clear();
        ASSERT_TRUE(server.WaitFor([&] { return server.OpenSessions() >= 1; }));
        c.misbehave(server);
        if (c.staysConnected) {
            // No frame has run since the misbehaviour, so texts it put in the queue are not
            // counted yet and will show as growth from here.
            std::size_t before = p.texts.size();
            server.Send(MsgBase(40, 0, 0, 0, Text("after")));
            if (std::string(c.name) == "sends garbage") {
                ASSERT_TRUE(StepUntil([&] { return p.texts.size() > before; }));
                EXPECT_EQ(p.texts.back().second, "after");
                EXPECT_TRUE(console.Contains("dropped a message that does not unpack"));
            } else {
                ASSERT_TRUE(StepUntil([&] { return p.texts.size() > before; }));
                // The first text to come through is that of the over-long frame itself, not the
                // "after" sent behind it.
                EXPECT_EQ(p.texts.back().second, "long");
            }
            EXPECT_TRUE(NetworkManager::Connected());
            // The link must be down before the next round, or its SendConnect would be answered at
            // once without making the new connection that Connect waits for.
            NetworkManager::Close(false);
            ASSERT_TRUE(StepUntil([&] { return !p.states.empty() && p.states.back() == "9:false"; }));
        } else {
            ASSERT_TRUE(StepUntil([&] { return !p.states.empty() && p.states.back() == "9:false"; }));
            EXPECT_FALSE(NetworkManager::Connected());
        }
        // Keeps the log check of a later round from matching lines of this one.
        console.Clear();
    }
}
