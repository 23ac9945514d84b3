#pragma once
// A connectionless channel to one server: a UDP socket bound to a local port, a background receive thread
// that takes in at most one datagram per 100 ms from that server, and a queue the owner empties on the main
// thread (Update). Built, never started by the game.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/ByteBuffer.h"

class MyUdpClient {
public:
    struct RecevePkg {
        std::string romte;  // sender address:port
        std::vector<std::uint8_t> data;
    };
    using ReceiveHandler = engine::Delegate<void(int id, ByteBuffer& rest)>;

    MyUdpClient();
    ~MyUdpClient();  // Release

    // False (with a warning) when the address does not parse or the local port cannot be bound.
    bool Init(const std::string& serverAddress, int serverPort, int localPort);
    void SendMessage(const ByteBuffer* buffer);
    void Update();  // main thread: every queued datagram
    void Release();
    int LocalPort() const;  // the bound port (useful with local port 0)

    std::vector<ReceiveHandler> onReceveData;

private:
    void HandleMessage(const RecevePkg& pkg);
    void ReadThread(std::stop_token stop);

    struct Socket;
    std::unique_ptr<Socket> udpClient;
    std::jthread readThread;
    std::mutex receveMessageQueLock;
    std::deque<RecevePkg> receveMessageQue;
};
