#include "engine/platform/TestAdNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine::ads {

namespace {

struct Pending {
    double due;
    std::function<void()> call;
    std::weak_ptr<void> token;
    bool hasToken;
};

struct NetworkState {
    TestAdSettings settings;
    std::vector<Pending> pending;
    std::unique_ptr<AdOverlay> overlay;
    double now = 0;
    int loads = 0;
    int shows = 0;
    std::vector<std::function<void()>> resetHooks;
    bool hooked = false;
};

NetworkState& N() {
    static NetworkState state;
    return state;
}

void HookFrame() {
    if (N().hooked) return;
    N().hooked = true;
    Engine::AddPhaseHook(FramePhase::Input, [] { TestAdNetwork::Update(Time::unscaledTime); });
}

}  // namespace

double AdOverlay::Remaining() const {
    return std::max(0.0, length - (now - startedAt));
}

bool AdOverlay::CanClose() const {
    if (state == OverlayState::Closed) return false;
    return kind == OverlayKind::RewardedVideo || state == OverlayState::Finished;
}

void AdOverlay::Close() {
    if (!CanClose()) return;
    bool finished = state == OverlayState::Finished;
    state = OverlayState::Closed;
    auto closed = std::move(onClosed);
    if (closed) closed(finished);
}

TestAdSettings& TestAdNetwork::Settings() {
    return N().settings;
}

AdOverlay* TestAdNetwork::Overlay() {
    auto& o = N().overlay;
    return o && o->state != OverlayState::Closed ? o.get() : nullptr;
}

double TestAdNetwork::Now() {
    return N().now;
}

void TestAdNetwork::Update(double nowSeconds) {
    auto& n = N();
    n.now = std::max(n.now, nowSeconds);
    if (n.overlay) {
        n.overlay->now = n.now;
        if (n.overlay->state == OverlayState::Playing && n.overlay->Remaining() <= 0) {
            n.overlay->state = OverlayState::Finished;
            if (auto finished = std::move(n.overlay->onFinished)) finished();
        }
        if (n.overlay && n.overlay->state == OverlayState::Closed) n.overlay.reset();
    }
    // Due calls run in the order they were asked for; calls they add wait for a later Update.
    std::vector<Pending> due;
    auto split = std::stable_partition(n.pending.begin(), n.pending.end(),
                                       [&](const Pending& p) { return p.due > n.now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(n.pending.end()));
    n.pending.erase(split, n.pending.end());
    for (auto& p : due) {
        if (p.hasToken && p.token.expired()) continue;
        p.call();
    }
}

int TestAdNetwork::LoadRequests() {
    return N().loads;
}
int TestAdNetwork::Shows() {
    return N().shows;
}

void TestAdNetwork::Reset() {
    auto hooks = N().resetHooks;
    bool hooked = N().hooked;
    N() = NetworkState{};
    N().resetHooks = hooks;
    N().hooked = hooked;
    for (auto& h : hooks) h();
}

void TestAdNetwork::After(double delaySeconds, std::function<void()> call) {
    HookFrame();
    N().pending.push_back(Pending{N().now + std::max(0.0, delaySeconds), std::move(call), {}, false});
}

void TestAdNetwork::After(double delaySeconds, std::function<void()> call, std::weak_ptr<void> token) {
    HookFrame();
    N().pending.push_back(
        Pending{N().now + std::max(0.0, delaySeconds), std::move(call), std::move(token), true});
}

void TestAdNetwork::CountLoad() {
    ++N().loads;
}

bool TestAdNetwork::Show(OverlayKind kind, double length, std::function<void()> onFinished,
                         std::function<void(bool finished)> onClosed) {
    HookFrame();
    if (Overlay()) return false;
    auto o = std::make_unique<AdOverlay>();
    o->kind = kind;
    o->startedAt = o->now = N().now;
    o->length = length;
    o->onFinished = std::move(onFinished);
    o->onClosed = std::move(onClosed);
    N().overlay = std::move(o);
    ++N().shows;
    return true;
}

void TestAdNetwork::AddResetHook(std::function<void()> hook) {
    N().resetHooks.push_back(std::move(hook));
}

}  // namespace engine::ads
