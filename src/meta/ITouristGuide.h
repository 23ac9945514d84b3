#pragma once
// What a screen that hosts tutorial steps implements: it is told when a step's overlay has started and when
// the player has finished the step (-1 when the tutorial was declined). Hosts are components (the lobby, the
// bet screen, the round, the rule pop-up); overlays keep them as a TouristGuideHost, which reads none once
// the host is destroyed. Main thread only.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class ITouristGuide {
public:
    virtual ~ITouristGuide() = default;
    virtual void StartGuide(int index) = 0;
    virtual void EndGuide(int index) = 0;
};

// A host kept past the current call. A host that is not an engine::Object has no lifetime to follow and is
// not kept (none), so nothing is ever called on a destroyed screen.
class TouristGuideHost {
public:
    TouristGuideHost() = default;
    TouristGuideHost(ITouristGuide* host) : host(host), life(dynamic_cast<engine::Object*>(host)) {}

    ITouristGuide* Get() const { return life ? host : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    ITouristGuide* host = nullptr;
    engine::Ref<engine::Object> life;
};
