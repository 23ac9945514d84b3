#pragma once
// What the network manager's tests share: a headless world pointed at a live game-server fixture, a manual
// heartbeat clock, and a probe component that records bus messages and socket messages.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/GameServerFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Fixture.h"
#include "net/NetClock.h"
#include "shared/HandlerAttribute.h"

class NetProbe : public engine::Component {
public:
    std::vector<std::string> states;  // "9:true", "9:false", "8:true" in arrival order
    std::vector<std::pair<int, std::string>> texts;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> bytes;
    bool throwOnText = false;

    void OnState(int id, bool value) { states.push_back(std::to_string(id) + (value ? ":true" : ":false")); }
    void OnText(int code, const std::string& text) {
        texts.emplace_back(code, text);
        if (throwOnText) throw std::runtime_error("probe fails on purpose");
    }
    void OnBytes(int code, const std::vector<std::uint8_t>& data) { bytes.emplace_back(code, data); }

    static void DeclareHandlers(engine::HandlerList<NetProbe>& list) {
        using ClientServerLib::ApiMsgHandlerAttribute;
        using ClientServerLib::InnerMsgHanderAttribute;
        list.Public("OnState", &NetProbe::OnState, InnerMsgHanderAttribute(std::vector{8, 9}));
        list.Public("OnText", &NetProbe::OnText, ApiMsgHandlerAttribute(2), ApiMsgHandlerAttribute(37, 40),
                    ApiMsgHandlerAttribute(5));
    }
};

// A probe whose handler takes bytes, for byte messages of code 41.
class ByteProbe : public engine::Component {
public:
    std::vector<std::vector<std::uint8_t>> received;
    void OnBytes(int, const std::vector<std::uint8_t>& data) { received.push_back(data); }
    static void DeclareHandlers(engine::HandlerList<ByteProbe>& list) {
        list.Public("OnBytes", &ByteProbe::OnBytes, ClientServerLib::ApiMsgHandlerAttribute(41));
    }
};

class NetWorld : public engine::Fixture {
protected:
    NetWorld();
    ~NetWorld() override;

    // Runs frames until pred holds; real time bounds the wait (the socket threads run in real time).
    bool StepUntil(const std::function<bool()>& pred,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));
    NetProbe& Probe();  // made and registered with the bus and the network manager on first use
    bool Connect();     // SendConnect and frames until message 9 true and the server holds the session

    GameServerFixture server;
    std::shared_ptr<ManualNetClock> beatClock = std::make_shared<ManualNetClock>();
    NetProbe* probe = nullptr;
};
