/*
 * Moves traffic between the socket's threads and the game's main thread. Incoming events enter a
 * locked queue through AddMessage; Update takes them out and either reports a connection change or
 * unpacks a message, runs the handlers filed for its code and then the one-shot callback waiting
 * for its message id. Outgoing text is packed and written under the socket lock. The queue, the
 * handler table and the socket each have their own lock, while the connect callbacks and one-shot
 * replies have none and belong to the main thread. A connect ends in DoConnectFinish, which
 * reports the result to the waiting callbacks.
 */
#include "net/NetworkManager.h"

#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "net/HeartBet.h"
#include "net/NetLog.h"
#include "net/NetMessage.h"
#include "shared/IdGenerater.h"
#include "shared/JsonHelper.h"
#include "shared/MessageItem.h"
#include "shared/StringHelper.h"
#include "shared/TimeHelper.h"

using ClientServerLib::IdGenerater;
using ClientServerLib::JsonHelper;
using ClientServerLib::MessageItem;
using ClientServerLib::StringHelper;

namespace {

constexpr int OnConnectServerError = 8;  // ProjectMessage ids posted here
constexpr int OnNetConnectStateChange = 9;

// Keeps the low 16 bits, so ids run from 0 to 65535 and then repeat: 65537 becomes 1. The result
// is not negative, which leaves -1 free as the mark for "no id given" in StaticSendStringMessage.
int FreshMsgId() {
    return static_cast<int>(IdGenerater::GetCirculationId() & 0xFFFF);
}

// Runs foreign callbacks so that an exception ends in the log instead of leaving Update, where it
// would cut short the frame's delivery and skip the callbacks that follow.
template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Util::LogException(std::string(what) + ": " + Util::ExceptionText(e));
    } catch (...) {
        Util::LogException(std::string(what) + ": unknown failure");
    }
}

}  // namespace

// ---- shared state ----

std::mutex& NetworkManager::lockobj() {
    // A function-local static is built on first use and its construction is thread-safe, so the
    // lock exists whichever thread or static initialiser asks first. The other accessors below
    // rely on the same rule.
    static std::mutex lock;
    return lock;
}

std::deque<std::pair<int, std::vector<std::uint8_t>>>& NetworkManager::messages() {
    static std::deque<std::pair<int, std::vector<std::uint8_t>>> queue;
    return queue;
}

std::mutex& NetworkManager::messageEventsLock() {
    static std::mutex lock;
    return lock;
}

std::map<int, std::vector<NetworkManager::Handler>>& NetworkManager::messageEvents() {
    static std::map<int, std::vector<Handler>> events;
    return events;
}

// Recursive because DoSendConnect holds it while calling Init, which locks it again; a plain mutex
// would deadlock there.
std::recursive_mutex& NetworkManager::socketLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::unique_ptr<SocketClient>& NetworkManager::socket() {
    static std::unique_ptr<SocketClient> client;
    return client;
}

MsgPackerBase& NetworkManager::msgPacker() {
    static MsgPackerBase packer;
    return packer;
}

// The answer can be out of date as soon as the lock is released, so the senders check the socket
// again under the lock in SendMessage.
bool NetworkManager::Connected() {
    std::lock_guard guard(socketLock());
    return socket() && socket()->Connected();
}

void NetworkManager::AddMessage(int code, std::vector<std::uint8_t> data) {
    // Noted on arrival, on the calling thread, so a slow frame or a long queue does not make a
    // live connection look silent.
    if (code == NetWorkProtocal::NetMessage) HeartBet::Instance()->NoteFrameReceived();
    std::lock_guard guard(lockobj());
    messages().emplace_back(code, std::move(data));
}

std::size_t NetworkManager::QueuedCount() {
    std::lock_guard guard(lockobj());
    return messages().size();
}

// ---- handlers ----

void NetworkManager::File(int code, Handler handler) {
    std::lock_guard guard(messageEventsLock());
    messageEvents()[code].push_back(std::move(handler));
}

// Takes out one entry per call: a method filed twice for a code needs two calls. Instance and
// method name are both compared, since one object may file several methods for the same code.
void NetworkManager::Unfile(int code, const void* instance, const std::string& methodName) {
    std::lock_guard guard(messageEventsLock());
    auto it = messageEvents().find(code);
    if (it == messageEvents().end()) return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const Handler& h) {
        return h.action->methInstance == instance && h.methodName == methodName;
    });
    if (found != list.end()) list.erase(found);
    // An empty list is removed with its key, and the reference list is invalid from here on.
    if (list.empty()) messageEvents().erase(it);
}

std::size_t NetworkManager::HandlerCount(int code) {
    std::lock_guard guard(messageEventsLock());
    auto it = messageEvents().find(code);
    if (it == messageEvents().end()) return 0;
    // Handlers whose object is gone stay in the table until the next ExecuteMessage for this code,
    // so they are left out of the count.
    return std::count_if(it->second.begin(), it->second.end(),
                         [](const Handler& h) { return h.action->IsAlive(); });
}

void NetworkManager::ExecuteMessage(int code, const std::any& payload) {
    // Handlers run from a copy with the lock released, so they may add or remove handlers
    // themselves. A handler added during the round waits for the next message, and one removed
    // during it still runs if its object is alive.
    std::vector<Handler> snapshot;
    {
        std::lock_guard guard(messageEventsLock());
        auto it = messageEvents().find(code);
        if (it == messageEvents().end()) return;
        snapshot = it->second;
    }
    bool anyDead = false;
    for (auto h = snapshot.rbegin(); h != snapshot.rend(); ++h) {
        if (!h->action->IsAlive()) {
            anyDead = true;
            continue;
        }
        // Each handler has its own try block, so one that throws does not keep the message from
        // the others.
        try {
            h->action->Invoke(code, payload);
        } catch (const std::exception& e) {
            Util::LogWarning("Networkmanager Execute Message " + std::to_string(code) + " Error ----->>> " +
                             Util::ExceptionText(e));
        } catch (...) {
            Util::LogWarning("Networkmanager Execute Message " + std::to_string(code) +
                             " Error ----->>> unknown");
        }
    }
    if (!anyDead) return;
    // Handlers of destroyed objects are dropped, so components need not unregister.
    std::lock_guard guard(messageEventsLock());
    // Looked up again because the lock was released while the handlers ran and the entry may have
    // been erased since.
    auto it = messageEvents().find(code);
    if (it == messageEvents().end()) return;
    std::erase_if(it->second, [](const Handler& h) { return !h.action->IsAlive(); });
    if (it->second.empty()) messageEvents().erase(it);
}

// ---- life ----

void NetworkManager::Awake() {
    Init();
}

void NetworkManager::Init() {
    std::lock_guard guard(socketLock());
    // The old socket is told to stop before the assignment destroys it.
    if (socket()) socket()->OnRemove();
    socket() = std::make_unique<SocketClient>(
        [](int code, std::vector<std::uint8_t> data) { AddMessage(code, std::move(data)); });
}

void NetworkManager::OnDestroy() {
    // The heartbeat also sends through the socket, so it is stopped before the socket goes. The
    // queue is emptied last, after the socket that fills it has been removed.
    HeartBet::Instance()->StopHeartBet();
    {
        std::lock_guard guard(socketLock());
        if (socket()) {
            socket()->OnRemove();
            socket().reset();
        }
    }
    std::lock_guard guard(lockobj());
    messages().clear();  // events of the removed socket
}

void NetworkManager::Update() {
    {
        std::lock_guard guard(lockobj());
        if (messages().empty()) return;
    }
    // Restarts the frame's budget. DeliverMessagae may raise nowDeliver to the limit, which ends
    // the loop below early.
    nowDeliver = 0;
    while (nowDeliver < deliverPerfarme) {
        std::pair<int, std::vector<std::uint8_t>> event;
        {
            // The lock covers just the removal of one event. Handlers run without it, so socket
            // threads can keep queuing and a handler may call AddMessage itself.
            std::lock_guard guard(lockobj());
            if (messages().empty()) return;
            event = std::move(messages().front());
            messages().pop_front();
        }
        ++nowDeliver;
        // Connection changes are handled at once even when a bad network is simulated; only
        // packets are delayed. Each delayed packet asks for its own delay and is captured by
        // value, because event ends with this pass of the loop.
        if (NetWorkProtocal::isNetProtocal(event.first)) {
            DeliverSocketMessage(event.first);
        } else if (AppConfigs::IsTestBadNet) {
            auto delayed = engine::Delegate<void()>::Function(
                [this, event] { DeliverMessagae(event.first, event.second); }, this);
            SchudleManger::instance()->Schudle(delayed, AppConfigs::NetDealy());
        } else {
            DeliverMessagae(event.first, event.second);
        }
    }
}

// ---- connecting ----

std::string NetworkManager::ServerText() const {
    return "ip:" + AppConst::ServerIp + " port:" + std::to_string(AppConst::ServerPort);
}

// Stores the retry permission first, whatever follows. If connected, the callback runs before this
// returns; if a connect is already under way, the call changes nothing but that permission, and
// its callback is not kept.
void NetworkManager::SendConnect(ConnectCallback callback, bool autoConnect) {
    AutoConnectServer.store(autoConnect);
    if (Connected()) {
        if (callback) Guarded("NetworkManager connect callback", [&] { callback(true); });
        return;
    }
    if (_isConnecting) return;
    _isConnecting = true;
    if (callback) onConnectFinishs.push_back(std::move(callback));
    DoSendConnect();
}

// Used for retries: it skips the _isConnecting check of SendConnect, since the flag stays set
// through a whole series of attempts, and the waiting callbacks stay in place.
void NetworkManager::InterConnect() {
    if (Connected())
        DoConnectFinish(true);
    else
        DoSendConnect();
}

// Only starts the attempt. Its outcome arrives later as a queued Connect or ConnectError event,
// handled in Update.
void NetworkManager::DoSendConnect() {
    ++connectAttempts;
    std::lock_guard guard(socketLock());
    // OnDestroy resets the socket, so one may have to be built here.
    if (!socket()) Init();
    socket()->OnRegister();
    socket()->SendConnect(AppConst::ServerIp, AppConst::ServerPort);
}

void NetworkManager::DoConnectFinish(bool isOk) {
    // Cleared before the calls, so a callback may connect again.
    auto callbacks = std::move(onConnectFinishs);
    onConnectFinishs.clear();
    _isConnecting = false;
    for (auto& callback : callbacks)
        if (callback) Guarded("NetworkManager connect callback", [&] { callback(isOk); });
}

void NetworkManager::DeliverSocketMessage(int code) {
    switch (code) {
        case NetWorkProtocal::Connect:
            OnConect();
            break;
        case NetWorkProtocal::ConnectError:
            OnConnectError();
            break;
        case NetWorkProtocal::Exception:
            OnException();
            break;
        case NetWorkProtocal::Disconnect:
            OnDisconect();
            break;
    }
}

// The retry count returns to 0 so that the next failure has all its retries again. The heartbeat
// and the state message come before the connect callbacks, which therefore run with both already
// done.
void NetworkManager::OnConect() {
    reconnectTime = 0;
    HeartBet::Instance()->Start();
    MessageManger::SendMessage(OnNetConnectStateChange, true);
    DoConnectFinish(true);
    Util::LogWarning("networkMessage ---->>> conect server sucess " + ServerText());
}

void NetworkManager::OnConnectError() {
    // With reconnectMaxTimes at 2, the first and second failures start new attempts and the third
    // gives up, three attempts in all. With the default 0, the first failure is final. Callbacks
    // hear nothing until then, and Close(false) ends the series at the next failure.
    if (reconnectTime < reconnectMaxTimes && AutoConnectServer.load()) {
        ++reconnectTime;
        InterConnect();
        return;
    }
    reconnectTime = 0;
    MessageManger::SendMessage(OnConnectServerError, true);
    DoConnectFinish(false);
    Util::LogWarning("networkMessage ---->>> conect server error " + ServerText());
}

// Reports the loss but starts no new connect. One-shot requests still open are answered by their
// time-outs.
void NetworkManager::OnDisconect() {
    HeartBet::Instance()->StopHeartBet();
    MessageManger::SendMessage(OnNetConnectStateChange, false);
    Util::LogWarning("networkMessage ---->>> disconect server " + ServerText());
}

void NetworkManager::OnException() {
    HeartBet::Instance()->StopHeartBet();
    MessageManger::SendMessage(OnNetConnectStateChange, false);
    Util::LogWarning("networkMessage ---->>> receive exception " + ServerText());
}

// The socket object stays, so a later connect can use it again. The flag is stored before closing,
// so that an error event caused by the close already meets the new permission.
void NetworkManager::Close(bool autoConnect) {
    AutoConnectServer.store(autoConnect);
    std::lock_guard guard(socketLock());
    if (socket()) socket()->Close();
}

// ---- receiving ----

void NetworkManager::DeliverMessagae(int, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    auto msg = msgPacker().UnPack(bytes, &error);
    if (!msg) {
        NetLog::Warning("NetworkManager: dropped a message that does not unpack: " + error);
        nowDeliver = deliverPerfarme;  // the events behind it wait for the next frame
        return;
    }
    // Comes before the heartbeat check, so heartbeat replies also bring the server time up to
    // date; they then go no further.
    HeartBet::Instance()->UpdateSeverTime(msg->Time);
    if (msg->Code == NetMessage::HeartBet) return;
    // Any type other than 0 is handed on as raw bytes and does not look for a one-shot callback,
    // so a request answered in bytes ends in its time-out.
    if (msg->Type != 0) {
        NetLog::Warning("network  recive ByteMessage Id:" + std::to_string(msg->Code) +
                        "  Length:" + std::to_string(msg->Data.size()));
        ExecuteMessage(msg->Code, std::any(msg->Data));
        return;
    }
    std::string text = StringHelper::Utf8ToString(msg->Data);
    NetLog::Warning("network  recive StringMessage Id:" + std::to_string(msg->Code) +
                    "  Length:" + std::to_string(msg->Data.size()) + "<<<<<------ " + text);
    // The registered handlers see the reply before the callback of the request that caused it, so
    // the callback can count on state they have updated.
    ExecuteMessage(msg->Code, std::any(text));
    EexcuteOneceMessage(msg->MsgId, msg->Code, text);
}

// ---- sending ----

void NetworkManager::SendStringMessage(int code, const std::string& text) {
    NetLog::RememberPlayerSecrets();
    if (!Connected()) return;
    StaticSendStringMessage(code, text, -1);
}

// Without a connection the callback gets a failure before this returns. Otherwise it is filed
// before the send, so a packet the packer refuses is still answered, by the time-out.
void NetworkManager::SendStringMessage(int code, const std::string& text, ReplyCallback callback,
                                       float outTime) {
    NetLog::RememberPlayerSecrets();
    if (!Connected()) {
        DoMessageFailCallback(code, callback);
        return;
    }
    int msgId = FreshMsgId();
    if (callback) AddOnceEvent(code, msgId, std::move(callback), outTime);
    StaticSendStringMessage(code, text, msgId);
}

void NetworkManager::StaticSendStringMessage(int code, const std::string& text, int msgId) {
    if (!Connected()) return;
    if (msgId == -1) msgId = FreshMsgId();
    // The second argument is the message type: 0 marks text, the value DeliverMessagae tests on
    // the way in.
    auto packed = msgPacker().Pack(
        MsgBase(code, 0, msgId, ClientServerLib::TimeHelper::NowMillisecond(), StringHelper::ToUtf8(text)));
    if (!packed) return;  // too large for a frame: refused, logged by the packer
    SendMessage(*packed);
    if (code != NetMessage::HeartBet)
        NetLog::Warning("network Send StringMessage Id:" + std::to_string(code) + " Length:" +
                        std::to_string(StringHelper::CodePoints(text).size()) + " success ----->>> " + text);
}

void NetworkManager::SendMessage(std::span<const std::uint8_t> packed) {
    // Held across both the check and the send, so OnDestroy on another thread cannot reset the
    // socket in between.
    std::lock_guard guard(socketLock());
    if (socket()) socket()->SendMessage(packed);
}

// ---- one-shot replies ----

void NetworkManager::AddOnceEvent(int code, int msgId, ReplyCallback callback, float outTime) {
    std::uint64_t serial = ++onceSerial;
    onceEvents[msgId] = OnceEvent{std::move(callback), serial};
    auto timeout = engine::Delegate<void()>::Function(
        [this, code, msgId, serial] {
            auto it = onceEvents.find(msgId);
            // If id 7 was filed with serial 1, answered, and filed again with serial 5, the first
            // time-out finds 5 instead of 1 and leaves the newer request alone.
            if (it == onceEvents.end() || it->second.serial != serial) return;
            auto callback = std::move(it->second.callback);
            // Erased before the call, so the callback runs once at most and may send a new request
            // that changes onceEvents.
            onceEvents.erase(it);
            std::string failed = JsonHelper::NewToJson(MessageItem<>::Create(0));
            Guarded("NetworkManager reply callback", [&] { callback(code, failed); });
        },
        this);
    SchudleManger::instance()->Schudle(timeout, outTime);
}

// Messages the server sends on its own normally match no waiting id and end here. The callback
// receives the code of the reply, while a time-out passes the code of the request.
void NetworkManager::EexcuteOneceMessage(int msgId, int code, const std::string& text) {
    auto it = onceEvents.find(msgId);
    if (it == onceEvents.end()) return;
    auto callback = std::move(it->second.callback);
    onceEvents.erase(it);
    Guarded("NetworkManager reply callback", [&] { callback(code, text); });
}

void NetworkManager::DoMessageFailCallback(int code, const ReplyCallback& callback) {
    if (!callback) return;
    std::string failed = JsonHelper::NewToJson(MessageItem<>::CreateError(0, 1, "dont connect to server"));
    Guarded("NetworkManager reply callback", [&] { callback(code, failed); });
}
