#include "NetTestSupport.h"

#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "net/HeartBet.h"
#include "net/NetworkManager.h"

NetWorld::NetWorld() {
    NetClock::Set(beatClock);
    AppConst::ServerIp = "127.0.0.1";
    AppConst::ServerPort = server.Port();
    AppConfigs::OpenHeartBet = true;
    AppConfigs::IsTestBadNet = false;
    NetworkManager::AutoConnectServer = true;
}

NetWorld::~NetWorld() {
    if (auto* manager = NetworkManager::Existing()) engine::DestroyImmediate(&manager->gameObject());
    HeartBet::Instance()->StopHeartBet();
    NetClock::Set(nullptr);
    AppConfigs::OpenHeartBet = false;
}

bool NetWorld::StepUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step(1);
    }
    return true;
}

NetProbe& NetWorld::Probe() {
    if (!probe) {
        // Bus messages left by an earlier world are delivered to nobody first.
        MessageManger::instance();
        StepUntil([] { return MessageManger::QueuedCount() == 0; });
        probe = &engine::GameObject::Create("probe").AddComponent<NetProbe>();
        MessageManger::instance()->AddEvent(probe);
        NetworkManager::AddEvent(probe);
    }
    return *probe;
}

bool NetWorld::Connect() {
    auto& p = Probe();
    std::size_t before = p.states.size();
    const int acceptedBefore = server.Accepted();
    NetworkManager::instance()->SendConnect({}, true);
    if (!StepUntil([&] { return p.states.size() > before && p.states.back() == "9:true"; })) return false;
    // The client sees its connect done once the kernel has the connection, which can be before the server's
    // accept handler has run: until then the server has no session to send to, and a Send would reach no one.
    // An open session is not enough: the last connection's may not have been seen closing yet.
    return server.WaitFor([&] { return server.Accepted() > acceptedBefore; });
}
