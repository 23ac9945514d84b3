#pragma once
// Watches the Back key (Escape) for single and double presses, and tells idle watches when the player has been
// idle for their time and when the player acts again. A scene singleton; each frame, the idle check then the Back
// check, on engine time (seconds since start).

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/SingleObject.h"
#include "engine/ui/UiEvent.h"

class PlayerInputManager : public SingleObject<PlayerInputManager> {
public:
    // 1: idle for outTime; 2: the player is active again.
    using LeisureCallback = engine::Delegate<void(std::uint8_t)>;

    engine::UiEvent<> onAnglePress;   // a single press of Back, reported a little more than 0.2 s after its release
    engine::UiEvent<> onDoublePrss;   // two releases less than 0.2 s apart
    bool canUseEscapeBack = true;
    float doublePressInterval = 0.2f;

    void CheckLeisure(LeisureCallback otcb, float outTime);
    void RemoveLeisure(const LeisureCallback& otcb);
    void Init() {}

    // One frame of both checks, from what the input said this frame; Update feeds it.
    void Step(double now, bool playerActed, bool backReleased);

    void Update() override;

private:
    struct OutTimeItem {
        LeisureCallback otcb;
        float outTime = 0;  // seconds of idleness
        bool isDestroy = false;
    };
    void CheckIdle(double now, bool playerActed);
    void CheckBack(double now, bool backReleased);
    static void SafeCall(const LeisureCallback& callback, std::uint8_t state);

    double lastPressEscape = 0;
    bool isWaitEscape = false;
    double lastOprationTime = 0;
    std::vector<OutTimeItem> waitOutTimes;
    std::vector<OutTimeItem> outTimeds;
};
