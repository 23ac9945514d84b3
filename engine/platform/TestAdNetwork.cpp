/*
 * Runs a simulated ad network on one clock that Update moves forward. SDK code queues delayed
 * calls with After and puts an ad on screen with Show. Update, hooked into the engine's Input
 * phase on first use, advances the clock, ends the countdown, refreshes or removes the widgets and
 * then runs the calls that are due. The AdOverlay model decides when an ad may close, while the
 * widgets mirror it and may be absent. A closed ad stays in the state until the next Update, or
 * until another Show replaces it.
 */
#include "engine/platform/TestAdNetwork.h"

#include <algorithm>

#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::ads {

namespace {

// A call waiting for the clock. An empty weak_ptr also counts as expired, so hasToken tells a call
// made without a token from one whose owner has gone.
struct Pending {
    double due;
    std::function<void()> call;
    std::weak_ptr<void> token;
    bool hasToken;
};

// What a person sees of the ad on screen: a full-screen canvas above every other, the ad's kind, its countdown
// and the close button, which is the player's Close. Built from the media layer's widgets when they are
// registered (the game and the UI tests); without them the ad stays a model only.
constexpr const char* OverlayTemplate = R"({
  "name": "TestAdOverlay",
  "components": [{"type": "Canvas", "sortingOrder": 30000}],
  "children": [
    {"name": "Shade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "Image", "color": [0.07, 0.08, 0.12, 0.97]}]},
    {"name": "Frame", "rect": {"size": [760, 300]},
     "components": [{"type": "Image", "sprite": "Sprites/Demo/Panel", "imageType": "Sliced"}]},
    {"name": "Title", "rect": {"position": [0, 70], "size": [720, 70]},
     "components": [{"type": "Text", "text": "Test ad", "fontSize": 44, "alignment": "MiddleCenter",
                     "color": [1, 1, 1, 1]}]},
    {"name": "Countdown", "rect": {"position": [0, -40], "size": [720, 60]},
     "components": [{"type": "Text", "text": "", "fontSize": 30, "alignment": "MiddleCenter",
                     "color": [0.85, 0.9, 1, 1]}]},
    {"name": "Close", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": [-24, -24],
                               "size": [180, 64]},
     "components": [{"type": "Image", "sprite": "Sprites/Demo/Button", "imageType": "Sliced"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                   "components": [{"type": "Text", "text": "Close", "fontSize": 30, "alignment": "MiddleCenter",
                                   "color": [1, 1, 1, 1]}]}]}
  ]
})";

struct OverlayView {
    Ref<GameObject> root;
    Ref<Text> countdown;
    Ref<GameObject> close;
};

struct NetworkState {
    TestAdSettings settings;
    OverlayView view;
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
    // The flag keeps a second hook from being added, which would run Update twice a frame.
    if (N().hooked) return;
    N().hooked = true;
    Engine::AddPhaseHook(FramePhase::Input, [] { TestAdNetwork::Update(Time::unscaledTime); });
}

void DestroyView(OverlayView& view) {
    if (GameObject* root = view.root.Get()) DestroyImmediate(root);
    view = {};
}

void BuildView(AdOverlay& overlay, OverlayView& view) {
    DestroyView(view);
    // All four widget types must be registered; otherwise the view stays empty and RefreshView
    // finds nothing to update.
    for (const char* type : {"Canvas", "Image", "Text", "Button"})
        if (!ComponentRegistry::Find(type)) return;
    std::string error;
    static const auto source = Template::Parse(OverlayTemplate, "TestAd/Overlay", error);
    if (!source) return;
    GameObject* root = Instantiate(*source);
    if (!root) return;
    view.root = Ref<GameObject>(root);
    Transform& tf = root->transform();
    if (Transform* title = tf.Find("Title"))
        if (auto* text = title->gameObject().GetComponent<Text>())
            text->text = overlay.Kind() == OverlayKind::Interstitial ? "Test interstitial" : "Test rewarded video";
    if (Transform* countdown = tf.Find("Countdown")) view.countdown = Ref<Text>(countdown->gameObject().GetComponent<Text>());
    if (Transform* close = tf.Find("Close")) {
        view.close = Ref<GameObject>(&close->gameObject());
        if (auto* button = close->gameObject().GetComponent<Button>())
            button->onClick.AddListener([] {
                // Looked up at the click, not captured, so a click after the ad has closed finds
                // null and does nothing.
                if (AdOverlay* shown = TestAdNetwork::Overlay()) shown->Close();
            });
    }
}

void RefreshView(const AdOverlay& overlay, OverlayView& view) {
    // Rounded up, so 2.1 seconds left reads 3, and 0 is reached only when the countdown is over.
    const int seconds = static_cast<int>(std::ceil(overlay.Remaining()));
    if (Text* countdown = view.countdown.Get()) {
        if (overlay.Kind() == OverlayKind::Interstitial)
            countdown->text = seconds > 0 ? "You can close it in " + std::to_string(seconds) + " s" : "";
        else
            countdown->text = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
    }
    if (GameObject* close = view.close.Get()) close->SetActive(overlay.CanClose());
}

}  // namespace

double AdOverlay::Remaining() const {
    // Started at 10 with length 15, an ad has 4 seconds left at 21 and 0 from 25 on.
    return std::max(0.0, length - (now - startedAt));
}

bool AdOverlay::CanClose() const {
    if (state == OverlayState::Closed) return false;
    return kind == OverlayKind::RewardedVideo || state == OverlayState::Finished;
}

void AdOverlay::Close() {
    if (!CanClose()) return;
    // All is settled before the callback runs: the state blocks a second Close, and Overlay()
    // already returns null, so the callback may show another ad. That replaces this object, which
    // is why no member is touched afterwards.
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
    // An earlier time does not turn the clock back: after 5, a call with 4 leaves it at 5.
    n.now = std::max(n.now, nowSeconds);
    if (n.overlay) {
        n.overlay->now = n.now;
        if (n.overlay->state == OverlayState::Playing && n.overlay->Remaining() <= 0) {
            n.overlay->state = OverlayState::Finished;
            // Moved into a local first, so the function stays alive even if it calls Reset and
            // destroys the overlay. For the same reason the overlay is checked again below.
            if (auto finished = std::move(n.overlay->onFinished)) finished();
        }
        if (n.overlay && n.overlay->state == OverlayState::Closed) n.overlay.reset();
    }
    if (n.overlay)
        RefreshView(*n.overlay, n.view);
    else if (n.view.root.Get())
        DestroyView(n.view);
    // Due calls run in the order they were asked for; calls they add wait for a later Update.
    std::vector<Pending> due;
    // Calls not yet due move to the front, and both groups keep their order. At time 5, calls due
    // at 4, 7 and 5 split into 7, which stays, and 4 and 5, which run.
    auto split = std::stable_partition(n.pending.begin(), n.pending.end(),
                                       [&](const Pending& p) { return p.due > n.now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(n.pending.end()));
    n.pending.erase(split, n.pending.end());
    for (auto& p : due) {
        // Checked right before each call, since an earlier one in this batch may have reset the
        // owner.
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
    DestroyView(N().view);
    // The hooks and the hooked flag outlive the reset, because the SDKs and the frame hook are
    // registered only once. The hooks run last, from a copy, when the network is already back at
    // its defaults.
    auto hooks = N().resetHooks;
    bool hooked = N().hooked;
    N() = NetworkState{};
    N().resetHooks = hooks;
    N().hooked = hooked;
    for (auto& h : hooks) h();
}

void TestAdNetwork::After(double delaySeconds, std::function<void()> call) {
    HookFrame();
    // A negative delay counts as zero; even then the call waits for an Update.
    N().pending.push_back(Pending{N().now + std::max(0.0, delaySeconds), std::move(call), {}, false});
}

void TestAdNetwork::After(double delaySeconds, std::function<void()> call, std::weak_ptr<void> token) {
    HookFrame();
    N().pending.push_back(
        Pending{N().now + std::max(0.0, delaySeconds), std::move(call), std::move(token), true});
}

void TestAdNetwork::CountLoad() {
    // Counted apart from After, which also carries initialisation reports that are not loads.
    ++N().loads;
}

bool TestAdNetwork::Show(OverlayKind kind, double length, std::function<void()> onFinished,
                         std::function<void(bool finished)> onClosed) {
    HookFrame();
    if (Overlay()) return false;
    auto o = std::make_unique<AdOverlay>();
    o->kind = kind;
    // Both times start equal, so the whole length remains until a later Update moves the clock.
    o->startedAt = o->now = N().now;
    o->length = length;
    o->onFinished = std::move(onFinished);
    o->onClosed = std::move(onClosed);
    N().overlay = std::move(o);
    ++N().shows;
    BuildView(*N().overlay, N().view);
    RefreshView(*N().overlay, N().view);
    return true;
}

void TestAdNetwork::AddResetHook(std::function<void()> hook) {
    N().resetHooks.push_back(std::move(hook));
}

}  // namespace engine::ads
