#pragma once
// Developer test components for test scenes: grid lines after each frame, a two-point line, a task that the
// scheduler finishes, and an orthographic camera fitted to a 1334 x 750 reference area. They act only while
// DeveloperTools::enabled is set and are never registered for templates. BingoTest has its own header.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/CTask.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

class SuperGirdBase;

// Draws every card grid of the scene in blue, each frame, from 0.2 s after it starts.
class GlTest : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Ref<SuperGirdBase>> myGeirds;
    bool collected = false;
};

class LinRenderTest : public engine::Component {
public:
    void Start() override;
};

class OderTest : public engine::Component {
public:
    // Logs "DealyDebug start", waits for DoSomeThing, then logs "DealyDebug".
    void DealyDebug();
    CTask DoSomeThing();  // finished by the scheduler 5 s later
};

class CameraTest : public engine::Component {
public:
    float m_RefenceWidth = 1334;
    float m_RefenceHeight = 750;

    void Start() override;
    void Update() override;

private:
    float m_OldScreenWidth = 0;
    float m_OldScreenHeight = 0;
    engine::Ref<engine::Camera> m_Camera;
    float m_CameraOldorthographicSize = 0;
};
