#pragma once
// The game-server TCP connection: asynchronous connect, read and write on a small pool of threads, frames cut
// by a FrameReassembler. Owned by NetworkManager. Pool threads only hand events to the sink (the manager's
// locked queue); every other call comes from the main thread or the heartbeat thread.
// Each connect makes a new connection with its own identity: failures of an older one are logged and dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

enum class DisType { Exception = 0, Disconnect = 1 };

class SocketClient {
public:
    // (event code, packed message or empty): 100 connected, 101 connect failed, 103 lost through an error,
    // 104 closed by the peer, 105 one received packed message. Called on pool threads and by Close.
    using EventSink = std::function<void(int code, std::vector<std::uint8_t> data)>;
    static constexpr std::size_t MAX_READ = 8192;

    explicit SocketClient(EventSink sink, int poolThreads = 2);
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    void OnRegister();  // before each connect; each connection has a fresh reassembly buffer anyway
    void OnRemove();    // Close, then stop the pool threads
    // A connection being made ends with 101, an open one with 103; nothing to close queues nothing.
    void Close();
    void SendConnect(const std::string& address, int port) { ConnectServer(address, port); }
    void ConnectServer(const std::string& host, int port);
    void SendMessage(std::span<const std::uint8_t> message) { WriteMessage(message); }
    void SessionSend(std::span<const std::uint8_t> message) { WriteMessage(message); }
    void WriteMessage(std::span<const std::uint8_t> message);  // frames one packed message and sends it
    bool Connected() const;

private:
    struct Connection;
    enum class State { Connecting, Open, Closed };

    void OnConnect(const std::shared_ptr<Connection>& c, std::error_code ec);
    void StartRead(const std::shared_ptr<Connection>& c);
    void OnRead(const std::shared_ptr<Connection>& c, std::error_code ec, std::size_t n);
    void WriteNext(const std::shared_ptr<Connection>& c);
    void OnDisconnected(const std::shared_ptr<Connection>& c, DisType type, const std::string& why);
    // Ends the connection if it is still the current one and in the given state; false for a stale one.
    bool EndIfCurrent(const std::shared_ptr<Connection>& c, State expected, int event,
                      const std::string& why);
    void ShutDown(const std::shared_ptr<Connection>& c);  // closes the socket on the connection's strand
    void Emit(int code, std::vector<std::uint8_t> data = {});
    void RunPool();

    struct Pool;
    std::unique_ptr<Pool> pool;
    EventSink sink;
    mutable std::mutex lock;              // current and the state of every connection
    std::shared_ptr<Connection> current;  // the latest connection, open or not
    std::uint64_t nextId = 1;
    std::vector<std::thread> threads;
};
