/*
 * Frames outgoing texts and byte blocks into a ByteBuffer for the UDP client and routes received
 * texts to callbacks. Init attaches OnReveMessage to the client's receive delegate; from there a
 * text goes through BoradCastStringMessage to the callback of its id. Sending needs a client and
 * networkEnable, which InitNetworkState sets from the engine's reachability; receiving does not
 * look at the flag.
 */
#include "net/UdpNetWorkManager.h"

#include "engine/core/Application.h"
#include "framework/Util.h"
#include "shared/StringHelper.h"

bool UdpNetWorkManager::Init(const std::string& serverAddress, int serverPort, int localPort) {
    client = std::make_unique<MyUdpClient>();
    // A failed start drops the client, so later sends, Update and OnDestroy find null and do
    // nothing.
    if (!client->Init(serverAddress, serverPort, localPort)) {
        client.reset();
        return false;
    }
    client->onReceveData.push_back(MyUdpClient::ReceiveHandler(this, &UdpNetWorkManager::OnReveMessage));
    return true;
}

void UdpNetWorkManager::AddStringEvent(int id, TextHandler callback) {
    stringMesageEvent.try_emplace(id, callback);
}

void UdpNetWorkManager::RemoveStringEvent(int id) {
    stringMesageEvent.erase(id);
}

void UdpNetWorkManager::SendMessage(int id, const std::string& text) {
    if (!client || !networkEnable) return;
    ByteBuffer buffer;
    // Only the low 16 bits travel: id 65537 would be written as 1, so ids have to stay within 0 to
    // 65535.
    buffer.WriteShort(static_cast<std::uint16_t>(id));
    buffer.WriteByte(1);
    if (!buffer.WriteString(text)) return;
    Util::LogWarning(" ----->>>>send data to server id:" + std::to_string(id) +
                     " length:" + std::to_string(ClientServerLib::StringHelper::CodePoints(text).size()) +
                     "  content:" + text);
    client->SendMessage(&buffer);
}

void UdpNetWorkManager::SendMessage(int id, std::span<const std::uint8_t> bytes) {
    if (!client || !networkEnable) return;
    ByteBuffer buffer;
    buffer.WriteShort(static_cast<std::uint16_t>(id));
    buffer.WriteByte(2);
    if (!buffer.WriteBytes(bytes)) return;
    Util::LogWarning("----->>>>send binary data to server id:" + std::to_string(id) +
                     " length:" + std::to_string(bytes.size()));
    client->SendMessage(&buffer);
}

void UdpNetWorkManager::OnReveMessage(int id, ByteBuffer& rest) {
    int kind = rest.ReadByte();
    if (rest.Failed()) {
        Util::LogWarning("UdpNetWorkManager: message " + std::to_string(id) + " ends after its id; dropped");
        return;
    }
    if (kind != 1) return;  // byte messages are only sent, never delivered
    std::string text = rest.ReadString();
    if (rest.Failed()) {
        Util::LogWarning("UdpNetWorkManager: message " + std::to_string(id) + " has a cut text; dropped");
        return;
    }
    Util::LogWarning("recive string message <<<<<<------- id:" + std::to_string(id) + "  content:" + text);
    BoradCastStringMessage(id, text);
}

void UdpNetWorkManager::BoradCastStringMessage(int id, const std::string& text) {
    auto it = stringMesageEvent.find(id);
    if (it == stringMesageEvent.end()) return;
    // An empty delegate is erased, since try_emplace would otherwise keep it and ignore a new
    // callback for the id.
    if (!it->second) {
        stringMesageEvent.erase(it);
        return;
    }
    // Called through a copy, because the handler may call RemoveStringEvent for its own id and
    // destroy the map entry while it runs.
    auto handler = it->second;
    handler(text);
}

void UdpNetWorkManager::InitNetworkState() {
    networkEnable = engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
}

void UdpNetWorkManager::Update() {
    if (client) client->Update();
}

void UdpNetWorkManager::OnDestroy() {
    if (client) client->Release();
}
