/*
 * Tests UdpNetWorkManager against a bare UDP socket on the loopback address, down to the single
 * byte. SendMessage puts a datagram on the wire, while incoming datagrams reach their callbacks as
 * frames are stepped, so a test sends first and then steps until something has arrived. A datagram
 * starts with a two-byte id and a one-byte kind, and kind 1 carries a string with a two-byte
 * length. The manager is a singleton, so the fixture destroys it after each test.
 */
#include "net/UdpNetWorkManager.h"

#include <gtest/gtest.h>

#include "engine/testing/Fixture.h"
#include "net/Asio.h"

namespace {

using asio::ip::udp;

// The server side: a plain UDP socket on 127.0.0.1 the test reads and writes directly.
class UdpNetWorkManagerTest : public engine::Fixture {
protected:
    // Port 0 lets the system pick a free port, which Manager reads back for Init.
    UdpNetWorkManagerTest() : socket(io, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}
    ~UdpNetWorkManagerTest() override {
        // Existing is asked so that tearing down does not create a manager only to destroy it.
        if (auto* m = UdpNetWorkManager::Existing()) engine::DestroyImmediate(&m->gameObject());
    }
    UdpNetWorkManager& Manager() {
        auto* m = UdpNetWorkManager::instance();
        // Init runs only while there is no client, so repeated calls within a test, including
        // those from SendToClient, keep the same socket and local port.
        if (!m->Client()) {
            EXPECT_TRUE(m->Init("127.0.0.1", socket.local_endpoint().port(), 0));
        }
        return *m;
    }
    void SendToClient(const ByteBuffer& b) {
        auto bytes = b.ToBytes();
        socket.send_to(asio::buffer(bytes),
                       udp::endpoint(asio::ip::make_address("127.0.0.1"),
                                     static_cast<std::uint16_t>(Manager().Client()->LocalPort())));
    }
    // The deadline uses real time, because the datagrams travel through the system's network
    // stack. The condition is checked once more at the end, so a success in the last step still
    // counts.
    bool StepUntil(const std::function<bool()>& pred) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!pred() && std::chrono::steady_clock::now() < deadline) Step(1);
        return pred();
    }
    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context io;
    udp::socket socket;
};

}  // namespace

TEST_F(UdpNetWorkManagerTest, SendsTextAsIdKindAndStringAndDeliversTextToTheFirstCallbackOfItsId) {
    auto& m = Manager();
    m.SendMessage(9, std::string("hello"));
    std::array<std::uint8_t, 64> in{};
    udp::endpoint from;
    std::size_t n = socket.receive_from(asio::buffer(in), from);
    // Numbers go low byte first: id 9 is 9, 0, then kind 1, then length 5 as 5, 0, then the five
    // letters, ten bytes in all.
    EXPECT_EQ(std::vector<std::uint8_t>(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n)),
              (std::vector<std::uint8_t>{9, 0, 1, 5, 0, 'h', 'e', 'l', 'l', 'o'}));

    std::vector<std::string> first, second;
    m.AddStringEvent(
        7, UdpNetWorkManager::TextHandler::Function([&](const std::string& t) { first.push_back(t); }));
    // A second callback for the same id does not replace the first and is not called beside it;
    // the text goes to the first alone.
    m.AddStringEvent(
        7, UdpNetWorkManager::TextHandler::Function([&](const std::string& t) { second.push_back(t); }));
    ByteBuffer text;
    text.WriteShort(7);
    text.WriteByte(1);
    text.WriteString("hi there");
    SendToClient(text);
    ByteBuffer bytes;  // kind 2 reaches no text callback
    bytes.WriteShort(7);
    bytes.WriteByte(2);
    bytes.WriteBytes(std::vector<std::uint8_t>{1, 2});
    SendToClient(bytes);
    ASSERT_TRUE(StepUntil([&] { return !first.empty(); }));
    EXPECT_EQ(first, std::vector<std::string>{"hi there"});
    EXPECT_TRUE(second.empty());
}

TEST_F(UdpNetWorkManagerTest, ShortDatagramsAreDroppedAndNothingIsSentWhileDisabled) {
    auto& m = Manager();
    std::vector<std::string> got;
    m.AddStringEvent(
        1, UdpNetWorkManager::TextHandler::Function([&](const std::string& t) { got.push_back(t); }));
    // One byte cannot hold the two-byte id, so there is nothing to dispatch on.
    ByteBuffer oneByte;
    oneByte.WriteByte(1);
    SendToClient(oneByte);
    ByteBuffer idOnly;  // reading its kind fails: dropped with a warning
    idOnly.WriteShort(1);
    SendToClient(idOnly);
    // Sent last, so its arrival shows that the two bad datagrams did not stop the receiving.
    ByteBuffer good;
    good.WriteShort(1);
    good.WriteByte(1);
    good.WriteString("ok");
    SendToClient(good);
    ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, std::vector<std::string>{"ok"});
    EXPECT_TRUE(console.Contains("ends after its id"));

    m.networkEnable = false;
    // The warning about the short datagram has to go first, because the check is that a disabled
    // send logs nothing at all.
    console.Clear();
    m.SendMessage(1, std::string("silent"));
    EXPECT_EQ(console.Count(), 0);
    // A blocking receive would wait forever when nothing was sent; in this mode an empty queue
    // comes back as would_block.
    socket.non_blocking(true);
    std::array<std::uint8_t, 8> in{};
    udp::endpoint from;
    std::error_code ec;
    socket.receive_from(asio::buffer(in), from, 0, ec);
    EXPECT_EQ(ec, asio::error::would_block);
}
