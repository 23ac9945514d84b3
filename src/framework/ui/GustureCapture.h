#pragma once
// Turns a swipe that starts on its screen area into one signed distance in screen pixels along its axis (positive
// right or up). Swipes shorter than missRate of the screen are dropped; after a report it ignores the pointer for
// oprationRate seconds. The press must start on a UI object that has a GustureCapture on it or above it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

class GustureCapture : public engine::Component {
public:
    enum class GustureDir { Hori = 0, Vert = 1 };

    GustureDir dir = GustureDir::Hori;
    std::function<void(float)> onGustureEnd;
    float missRate = 0.05f;     // share of the screen's size along dir
    float oprationRate = 0.3f;  // seconds of cool-down after a report
    ENGINE_FIELDS(GustureCapture, dir, missRate, oprationRate)

    void Start() override;
    void Update() override;

private:
    engine::Vector2 _preeDowPos;
    bool _isWaitPreeUp = false;
    engine::Vector2 _screenSize;
    double _lastOpationTime = -1e9;
};
ENGINE_ENUM(GustureCapture::GustureDir, Hori, Vert)
