#pragma once
// The game side of the game-server socket: owns the one SocketClient and MsgPackerBase, connects and closes,
// packs and sends text, and brings what the socket threads queue onto the main thread: each frame (Update) it
// handles at most deliverPerfarme events, turning connection changes into bus messages 8 and 9 and handing
// each received message to the ApiMsgHandlerAttribute methods registered for its code, the latest first.
// Scene singleton. Sending text and Close may come from the heartbeat thread too; AddMessage from any thread.

#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/SingleObject.h"
#include "net/MsgPackerBase.h"
#include "net/SocketClient.h"
#include "shared/HandlerAttribute.h"
#include "shared/MethodInfoAction.h"
#include "shared/ObjectHelper.h"

class NetworkManager : public SingleObject<NetworkManager> {
public:
    using ConnectCallback = engine::Delegate<void(bool)>;
    using ReplyCallback = engine::Delegate<void(int code, const std::string& text)>;

    static bool Connected();

    // Socket handlers: methods of T's handler table marked with ApiMsgHandlerAttribute, taking (int code,
    // text) for text messages or (int code, std::vector<std::uint8_t>) for byte messages.
    template <class T>
    static void AddEvent(T* instance);
    template <class T>
    static void RemoveEvent(T* instance);
    static std::size_t HandlerCount(int code);

    static void AddMessage(int code, std::vector<std::uint8_t> data = {});  // any thread
    static std::size_t QueuedCount();

    void SendConnect(ConnectCallback callback, bool autoConnect);
    void InterConnect();
    void SendStringMessage(int code, const std::string& text);
    // Waits outTime seconds for the first text reply carrying the request's message id.
    void SendStringMessage(int code, const std::string& text, ReplyCallback callback, float outTime);
    static void StaticSendStringMessage(int code, const std::string& text, int msgId);  // any thread
    static void SendMessage(std::span<const std::uint8_t> packed);                      // any thread
    static void Close(bool autoConnect);                                                // any thread

    static MsgPackerBase& msgPacker();
    static inline std::atomic<bool> AutoConnectServer{true};  // permission to retry a failed connect

    int deliverPerfarme = 10;
    int nowDeliver = 0;
    int reconnectTime = 0;
    int reconnectMaxTimes = 0;
    bool IsConnecting() const { return _isConnecting; }
    int ConnectAttempts() const { return connectAttempts; }  // connects started, retries included

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Handler {
        std::string methodName;
        std::shared_ptr<ClientServerLib::MethodInfoAction> action;
    };
    struct OnceEvent {
        ReplyCallback callback;
        std::uint64_t serial;  // tells a reused id apart, so an old time-out cannot answer a newer request
    };

    void Init();
    void DoSendConnect();
    void DoConnectFinish(bool isOk);
    void DeliverSocketMessage(int code);
    void DeliverMessagae(int code, const std::vector<std::uint8_t>& bytes);
    void OnConect();
    void OnConnectError();
    void OnDisconect();
    void OnException();
    void AddOnceEvent(int code, int msgId, ReplyCallback callback, float outTime);
    void EexcuteOneceMessage(int msgId, int code, const std::string& text);
    static void DoMessageFailCallback(int code, const ReplyCallback& callback);
    static void ExecuteMessage(int code, const std::any& payload);
    static void File(int code, Handler handler);
    static void Unfile(int code, const void* instance, const std::string& methodName);
    std::string ServerText() const;

    std::vector<ConnectCallback> onConnectFinishs;
    bool _isConnecting = false;
    int connectAttempts = 0;
    std::map<int, OnceEvent> onceEvents;
    std::uint64_t onceSerial = 0;

    static std::mutex& lockobj();  // the event queue's lock
    static std::deque<std::pair<int, std::vector<std::uint8_t>>>& messages();
    static std::mutex& messageEventsLock();  // registration
    static std::map<int, std::vector<Handler>>& messageEvents();
    static std::recursive_mutex& socketLock();  // the lock of socket: connect, close, send, removal
    static std::unique_ptr<SocketClient>& socket();
};

template <class T>
void NetworkManager::AddEvent(T* instance) {
    ClientServerLib::ObjectHelper::OprationMethsAttribute<T, ClientServerLib::ApiMsgHandlerAttribute>(
        [&](const engine::HandlerMethod& method, const ClientServerLib::ApiMsgHandlerAttribute& mark) {
            for (int code : mark.Codes)
                File(code, Handler{method.Name(),
                                   std::make_shared<ClientServerLib::MethodInfoAction>(&method, instance)});
        });
}

template <class T>
void NetworkManager::RemoveEvent(T* instance) {
    ClientServerLib::ObjectHelper::OprationMethsAttribute<T, ClientServerLib::ApiMsgHandlerAttribute>(
        [&](const engine::HandlerMethod& method, const ClientServerLib::ApiMsgHandlerAttribute& mark) {
            for (int code : mark.Codes) Unfile(code, static_cast<const void*>(instance), method.Name());
        });
}
