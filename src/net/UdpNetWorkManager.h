#pragma once
// A small message layer over MyUdpClient: a 16-bit id, a kind byte (1 text, 2 bytes) and the payload, each
// received text handed to the one callback of its id. Scene singleton; nothing in the game calls Init, so the
// channel never opens. Main thread.

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/SingleObject.h"
#include "net/MyUdpClient.h"

class UdpNetWorkManager : public SingleObject<UdpNetWorkManager> {
public:
    using TextHandler = engine::Delegate<void(const std::string& text)>;

    bool Init(const std::string& serverAddress, int serverPort, int localPort);
    void AddStringEvent(int id, TextHandler callback);  // the first registration of an id stays
    void RemoveStringEvent(int id);
    void SendMessage(int id, const std::string& text);
    void SendMessage(int id, std::span<const std::uint8_t> bytes);
    void BoradCastStringMessage(int id, const std::string& text);
    void InitNetworkState();
    MyUdpClient* Client() { return client.get(); }

    bool networkEnable = true;

    void Update() override;
    void OnDestroy() override;

private:
    void OnReveMessage(int id, ByteBuffer& rest);

    std::unique_ptr<MyUdpClient> client;
    std::map<int, TextHandler> stringMesageEvent;
};
