#pragma once
// The test ad network behind the three ad SDK stand-ins (MobileAdsSdk.h, SecondAdSdk.h, ThirdAdSdk.h): loads
// complete after a set delay or fail with no fill, and ads play as a full-screen overlay with a countdown and
// a close button. Tests choose fill, delays and the player's choice. Main thread only; results and SDK events
// run in Update, which the frame loop calls once a frame (Input phase) with the unscaled time.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine::ads {

struct TestAdSettings {
    bool fill = true;                   // loads succeed; false: they fail with "No fill"
    double loadDelaySeconds = 1;        // unscaled seconds from a load to its result
    double initDelaySeconds = 0;        // from an SDK's initialisation to its report
    double interstitialCloseDelay = 3;  // seconds before an interstitial's close button shows
    double videoLengthSeconds = 15;     // a rewarded video's countdown; the reward comes when it ends
};

enum class OverlayKind { Interstitial, RewardedVideo };
enum class OverlayState { Playing, Finished, Closed };

// The ad on screen. Finished: the countdown has ended (a video has paid its reward). Closed: gone.
class AdOverlay {
public:
    OverlayKind Kind() const { return kind; }
    OverlayState State() const { return state; }
    double Remaining() const;  // countdown seconds left
    bool CanClose() const;     // an interstitial after its close delay; a video at any time (early forfeits)
    void Close();              // the player's close button; ignored while CanClose is false

private:
    friend class TestAdNetwork;
    OverlayKind kind = OverlayKind::Interstitial;
    OverlayState state = OverlayState::Playing;
    double startedAt = 0;
    double length = 0;
    double now = 0;
    std::function<void()> onFinished;
    std::function<void(bool finished)> onClosed;
};

// A list of delegates raised together; each dies with its target.
template <class... Args>
class AdEvent {
public:
    void Add(Delegate<void(Args...)> handler) { handlers.push_back(std::move(handler)); }
    void Remove(const Delegate<void(Args...)>& handler) { std::erase(handlers, handler); }
    void Clear() { handlers.clear(); }
    void Raise(Args... args) const {
        auto snapshot = handlers;  // a handler may add or remove others
        for (const auto& h : snapshot) h(args...);
    }

private:
    std::vector<Delegate<void(Args...)>> handlers;
};

class TestAdNetwork {
public:
    static TestAdSettings& Settings();
    static AdOverlay* Overlay();  // the ad on screen, or null
    static void Update(double nowSeconds);
    static double Now();  // the time of the latest Update

    static int LoadRequests();  // loads asked of the network since Reset
    static int Shows();         // overlays shown since Reset
    static void Reset();        // settings, pending results, the overlay, counters and every SDK's state

    // For the SDK stand-ins: run the call delaySeconds after now (in a later Update); a dead token drops it.
    static void After(double delaySeconds, std::function<void()> call);
    static void After(double delaySeconds, std::function<void()> call, std::weak_ptr<void> token);
    static void CountLoad();
    // Shows an overlay; false when one is on screen already.
    static bool Show(OverlayKind kind, double length, std::function<void()> onFinished,
                     std::function<void(bool finished)> onClosed);
    static void AddResetHook(std::function<void()> hook);  // each SDK clears its state on Reset
};

}  // namespace engine::ads
