/*
 * Exchanges datagrams with one server over a non-blocking UDP socket. Init binds the socket and
 * starts the reader thread, which puts datagrams into a queue. Update takes them out on the
 * owner's thread, and HandleMessage passes the leading id and the buffer to the handlers in
 * onReceveData. The mutex guards the queue alone; the reader uses the socket object without it, so
 * Release joins that thread before it destroys the socket.
 */
#include "net/MyUdpClient.h"

#include <condition_variable>

#include "framework/Util.h"
#include "net/Asio.h"

using asio::ip::udp;

// Defined here so that the header needs no asio types. io stands before socket because the socket
// is constructed from it and must be destroyed first.
struct MyUdpClient::Socket {
    asio::io_context io;
    udp::socket socket{io};
    udp::endpoint server;
};

MyUdpClient::MyUdpClient() = default;
MyUdpClient::~MyUdpClient() {
    Release();
}

bool MyUdpClient::Init(const std::string& serverAddress, int serverPort, int localPort) {
    // Ends the previous thread and socket, even if the new address is then refused.
    Release();
    auto s = std::make_unique<Socket>();
    std::error_code ec;
    auto address = asio::ip::make_address(serverAddress, ec);
    if (ec || serverPort < 1 || serverPort > 65535) {
        Util::LogWarning("MyUdpClient.Init: '" + serverAddress + ":" + std::to_string(serverPort) +
                         "' is not a server address");
        return false;
    }
    s->server = udp::endpoint(address, static_cast<std::uint16_t>(serverPort));
    s->socket.open(s->server.protocol(), ec);
    // Each step runs only if the one before succeeded, so ec keeps the first failure. Local port 0
    // lets the system choose a port, which LocalPort then reports.
    if (!ec) s->socket.bind(udp::endpoint(s->server.protocol(), static_cast<std::uint16_t>(localPort)), ec);
    if (!ec) s->socket.non_blocking(true, ec);
    if (ec) {
        Util::LogWarning("MyUdpClient.Init: cannot use local port " + std::to_string(localPort) + ": " +
                         ec.message());
        return false;
    }
    // Must be set before the thread starts, because ReadThread uses udpClient straight away.
    udpClient = std::move(s);
    readThread = std::jthread([this](std::stop_token stop) { ReadThread(stop); });
    return true;
}

int MyUdpClient::LocalPort() const {
    std::error_code ec;
    return udpClient ? udpClient->socket.local_endpoint(ec).port() : 0;
}

void MyUdpClient::ReadThread(std::stop_token stop) {
    std::mutex waitLock;
    std::condition_variable_any wake;
    std::array<std::uint8_t, 65536> buffer{};
    while (!stop.stop_requested()) {
        try {
            udp::endpoint from;
            std::error_code ec;
            // With nothing waiting this returns would_block at once, which the code below does not
            // log as a failure.
            std::size_t n = udpClient->socket.receive_from(asio::buffer(buffer), from, 0, ec);
            // One datagram at most per pass; short ones and those of other senders are dropped unlogged.
            if (!ec && n >= 2 && from == udpClient->server) {
                // At least two bytes are present here, enough for the id that HandleMessage reads.
                std::lock_guard guard(receveMessageQueLock);
                receveMessageQue.push_back(
                    RecevePkg{from.address().to_string() + ":" + std::to_string(from.port()),
                              std::vector<std::uint8_t>(buffer.begin(),
                                                        buffer.begin() + static_cast<std::ptrdiff_t>(n))});
            } else if (ec && ec != asio::error::would_block) {
                Util::LogException("MyUdpClient receive: " + ec.message());
            }
        } catch (const std::exception& e) {
            Util::LogException(e);
        }
        // The predicate is constantly false, so the pause ends after 100 ms or as soon as a stop
        // is requested. Without it the loop would spin on the non-blocking socket.
        std::unique_lock guard(waitLock);
        wake.wait_for(guard, stop, std::chrono::milliseconds(100), [] { return false; });
    }
}

void MyUdpClient::SendMessage(const ByteBuffer* buffer) {
    if (!buffer || !udpClient) return;
    auto bytes = buffer->ToBytes();
    if (bytes.empty()) return;
    std::error_code ec;
    udpClient->socket.send_to(asio::buffer(bytes), udpClient->server, 0, ec);
    if (ec) Util::LogWarning("MyUdpClient send: " + ec.message());
}

void MyUdpClient::Update() {
    for (;;) {
        // Moved out under the lock but handled after it is released, so a slow handler does not
        // hold up the reader.
        RecevePkg pkg;
        {
            std::lock_guard guard(receveMessageQueLock);
            if (receveMessageQue.empty()) return;
            pkg = std::move(receveMessageQue.front());
            receveMessageQue.pop_front();
        }
        HandleMessage(pkg);
    }
}

void MyUdpClient::HandleMessage(const RecevePkg& pkg) {
    if (pkg.data.empty()) return;
    ByteBuffer buffer(pkg.data);
    int id = buffer.ReadShort();
    Util::LogWarning("recve message message <<<<----- [id:" + std::to_string(id) +
                     "] [length:" + std::to_string(pkg.data.size()) + "]");
    // Loops over a copy, so a handler may add to or remove from onReceveData while it runs. The
    // handlers all receive the same ByteBuffer by reference.
    auto handlers = onReceveData;
    for (auto& handler : handlers) handler(id, buffer);
}

void MyUdpClient::Release() {
    if (readThread.joinable()) {
        // The join waits for one pass of the reader at most, as the stop request also cuts its
        // pause short.
        readThread.request_stop();
        readThread.join();
    }
    readThread = std::jthread();
    if (udpClient) {
        std::error_code ignored;
        udpClient->socket.close(ignored);
        udpClient.reset();
    }
    std::lock_guard guard(receveMessageQueLock);
    receveMessageQue.clear();
}
