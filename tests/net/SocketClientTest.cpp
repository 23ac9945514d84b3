/*
 * Runs SocketClient against a game server on the loopback address and checks the exact sequence of
 * events it reports. The client calls its sink from pool threads, so a test waits on EventLog for
 * a number of events before it reads them. Code 100 reports an open link, 101 a failed connect,
 * 103 a link the client itself gave up, and 104 one lost to the server. Comparing the whole list
 * of codes also catches events that should not have come.
 */
#include "net/SocketClient.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "support/GameServerFixture.h"
#include "engine/core/Console.h"
#include "net/MsgPackerBase.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// Collects the socket's events as the pool threads hand them over.
class EventLog {
public:
    // The returned function keeps a pointer to this log, so the log must outlive the client; the
    // tests declare it first, which destroys it last. The lock is released before the notify so
    // that a woken waiter can take it straight away.
    SocketClient::EventSink Sink() {
        return [this](int code, Bytes data) {
            {
                std::lock_guard guard(lock);
                events.emplace_back(code, std::move(data));
            }
            changed.notify_all();
        };
    }
    // Events that arrived before the call count too, so no wake-up can be missed. It returns true
    // as soon as n events are there and false once the timeout has passed.
    bool WaitForCount(std::size_t n, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, timeout, [&] { return events.size() >= n; });
    }
    // Returns a copy made under the lock, because a pool thread may append to the list while the
    // caller is still looking at it.
    std::vector<int> Codes() const {
        std::lock_guard guard(lock);
        std::vector<int> codes;
        for (const auto& e : events) codes.push_back(e.first);
        return codes;
    }
    // An index past the end throws, so callers wait for the event first.
    Bytes Data(std::size_t i) const {
        std::lock_guard guard(lock);
        return events.at(i).second;
    }

private:
    // Mutable so that the const readers can lock it as well.
    mutable std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<int, Bytes>> events;
};

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

Bytes Packed(const MsgBase& msg) {
    MsgPackerBase packer;
    return *packer.Pack(msg);
}

}  // namespace

TEST(ThreadedSocketClient, ConnectsSendsAndQueuesEachReplyFrame) {
    GameServerFixture server;
    EventLog log;
    SocketClient client(log.Sink());
    client.ConnectServer("127.0.0.1", server.Port());
    ASSERT_TRUE(log.WaitForCount(1));
    EXPECT_EQ(log.Codes(), std::vector<int>{100});
    EXPECT_TRUE(client.Connected());

    client.WriteMessage(Packed(MsgBase(2, 0, 7, 0, Text(R"({"GameId":"g1","AppId":"a"})"))));
    ASSERT_TRUE(log.WaitForCount(2));
    MsgPackerBase packer;
    auto reply = packer.UnPack(log.Data(1));
    ASSERT_TRUE(reply);
    // The reply repeats the code and message id of the request, which is how an answer can be
    // matched to what was sent.
    EXPECT_EQ(reply->Code, 2);
    EXPECT_EQ(reply->MsgId, 7);
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].Data, Text(R"({"GameId":"g1","AppId":"a"})"));
}

TEST(ThreadedSocketClient, TwoFramesInOneWriteBecomeTwoEventsInOrder) {
    GameServerFixture server;
    EventLog log;
    SocketClient client(log.Sink());
    client.ConnectServer("127.0.0.1", server.Port());
    ASSERT_TRUE(log.WaitForCount(1));
    // The client's event does not prove that the server already holds the session, and raw bytes
    // sent before that would have no one to go to.
    ASSERT_TRUE(server.WaitFor([&] { return server.OpenSessions() == 1; }));
    Bytes both = GameServerFixture::FrameOf(MsgBase(40, 0, 1, 0, Text("first")));
    Bytes second = GameServerFixture::FrameOf(MsgBase(41, 0, 2, 0, Bytes(3000, 'z')));  // gzipped
    both.insert(both.end(), second.begin(), second.end());
    // Both frames leave in one write and may arrive in one read, so the client has to cut them
    // apart by their own bounds. Three events are expected: the connect and one for each frame.
    server.SendRaw(both);
    ASSERT_TRUE(log.WaitForCount(3));
    MsgPackerBase packer;
    EXPECT_EQ(packer.UnPack(log.Data(1))->Code, 40);
    EXPECT_EQ(packer.UnPack(log.Data(2))->Data, Bytes(3000, 'z'));
}

TEST(ThreadedSocketClient, EachWayOfLosingTheServerEndsWithItsEvent) {
    struct Case {
        const char* name;
        std::function<void(GameServerFixture&)> misbehave;
        int event;
    };
    // Each case gets its own server, log and client, so events of one cannot count for the next.
    for (const auto& [name, misbehave, event] :
         {Case{"closed by the peer", [](GameServerFixture& s) { s.DropAll(); }, 104},
          Case{"closed mid-frame", [](GameServerFixture& s) { s.CloseMidFrame(); }, 104}}) {
        SCOPED_TRACE(name);
        GameServerFixture server;
        EventLog log;
        SocketClient client(log.Sink());
        client.ConnectServer("127.0.0.1", server.Port());
        ASSERT_TRUE(log.WaitForCount(1));
        ASSERT_TRUE(server.WaitFor([&] { return server.OpenSessions() == 1; }));
        misbehave(server);
        ASSERT_TRUE(log.WaitForCount(2));
        EXPECT_EQ(log.Codes(), (std::vector<int>{100, event}));  // half a frame is never queued
        EXPECT_FALSE(client.Connected());
    }
}

TEST(ThreadedSocketClient, AConnectThatCannotSucceedReportsFailure) {
    struct Case {
        const char* name;
        std::string host;
        bool refuse;
    };
    for (const auto& [name, host, refuse] :
         // A label over 63 bytes cannot be put in a query: the resolver refuses it without asking a server.
         {Case{"refused", "127.0.0.1", true},
          Case{"unresolvable host", std::string(64, 'a') + ".invalid", false}}) {
        SCOPED_TRACE(name);
        GameServerFixture server;
        if (refuse) server.RefuseConnections();
        EventLog log;
        SocketClient client(log.Sink());
        client.ConnectServer(host, server.Port());
        ASSERT_TRUE(log.WaitForCount(1));
        // The single code also shows that no 100 was reported before the failure.
        EXPECT_EQ(log.Codes(), std::vector<int>{101});
        EXPECT_FALSE(client.Connected());
    }
}

TEST(ThreadedSocketClient, CloseEndsAConnectInProgressOrTheOpenLink) {
    GameServerFixture server;
    EventLog log;
    SocketClient client(log.Sink());
    client.ConnectServer("127.0.0.1", server.Port());
    // Called without waiting for the connect, so either side may win the race and both outcomes
    // are accepted below.
    client.Close();
    ASSERT_TRUE(log.WaitForCount(1));
    auto codes = log.Codes();
    // Either the connect was still under way (101) or it had just opened (100, then 103 for the close).
    EXPECT_TRUE(codes == std::vector<int>{101} ||
                (log.WaitForCount(2) && log.Codes() == std::vector<int>{100, 103}))
        << codes.size();
    EXPECT_FALSE(client.Connected());

    // One or two events may have come by now, so the wait counts from here. The same client must
    // be able to connect again after Close.
    std::size_t before = log.Codes().size();
    client.ConnectServer("127.0.0.1", server.Port());
    ASSERT_TRUE(log.WaitForCount(before + 1));
    EXPECT_EQ(log.Codes().back(), 100);
    EXPECT_TRUE(client.Connected());
}

TEST(ThreadedSocketClient, ALateFailureOfTheOldConnectionLeavesTheNewOneUp) {
    GameServerFixture server;
    EventLog log;
    SocketClient client(log.Sink());
    client.ConnectServer("127.0.0.1", server.Port());
    ASSERT_TRUE(log.WaitForCount(1));
    // Connecting again without Close gives up the first link, which adds 103 before the new link's
    // 100.
    client.ConnectServer("127.0.0.1", server.Port());  // the first link's read is aborted after this
    ASSERT_TRUE(log.WaitForCount(3));
    client.WriteMessage(Packed(MsgBase(5, 0, 1, 0, {})));
    ASSERT_TRUE(log.WaitForCount(4));
    // If the aborted read of the old link were taken for a loss of the new one, a 104 would show
    // up in this list. The message that reaches the server confirms that the new link really
    // carries data.
    EXPECT_EQ(log.Codes(), (std::vector<int>{100, 103, 100, 105}));
    EXPECT_TRUE(client.Connected());
    EXPECT_TRUE(server.WaitFor([&] { return server.ReceivedCount(5) == 1; }));
}

TEST(ThreadedSocketClient, WritingWhileNotConnectedDropsTheMessageWithAWarning) {
    EventLog log;
    SocketClient client(log.Sink());
    // The capture has to exist before the write, since the warning is the only trace the dropped
    // message leaves.
    engine::ConsoleCapture capture;
    client.WriteMessage(Packed(MsgBase(5)));
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "client.connected----->>false"));
    EXPECT_TRUE(log.Codes().empty());
}
