/*
 * Turns a press and its later release into at most one onGustureEnd call, polling the pointer each
 * frame. A press whose topmost hit has a capture on or above it arms _isWaitPreeUp; the next
 * release disarms it and is measured along dir.
 */
#include "framework/ui/GustureCapture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

void GustureCapture::Start() {
    _screenSize = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
}

void GustureCapture::Update() {
    double now = engine::Time::time;
    // A press made during the cool-down is never armed, so its release reports nothing even after
    // the cool-down ends.
    if (now - _lastOpationTime < oprationRate) return;
    engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (engine::EventSystem::IsPressOnGone()) return;  // the press was the pop-up's that has just closed
        auto hits = engine::EventSystem::RaycastAll(pointer);
        if (!hits.empty() && hits.front().IsValid() && hits.front().gameObject->GetComponentInParent<GustureCapture>()) {
            _isWaitPreeUp = true;
            _preeDowPos = pointer;
        }
        return;
    }
    if (!_isWaitPreeUp || !engine::Input::GetMouseButtonUp(0)) return;
    _isWaitPreeUp = false;
    bool horizontal = dir == GustureDir::Hori;
    float d = horizontal ? pointer.x - _preeDowPos.x : pointer.y - _preeDowPos.y;
    float screen = horizontal ? _screenSize.x : _screenSize.y;
    // On a screen 1000 wide with missRate 0.05, 50 pixels is dropped and 51 is reported.
    if (std::fabs(d) <= screen * missRate) return;
    _lastOpationTime = now;
    if (onGustureEnd) onGustureEnd(d);
}
