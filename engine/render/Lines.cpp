/*
 * Collects line segments in one list while drawing from another. Add fills pending, EndFrame turns
 * it into latest, and DrawLatest reads latest without consuming it, so the same frame can be drawn
 * again.
 */
#include "engine/render/Lines.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

struct Segment {
    Vector3 from, to;
    Color color;
    float width;
};

struct LineState {
    std::vector<Segment> pending;  // this frame's
    std::vector<Segment> latest;   // the last finished frame's, for its drawing and screenshots
};

LineState& State() {
    static LineState state;
    return state;
}

}  // namespace

void Lines::Add(Vector3 from, Vector3 to, Color color, float widthPixels) {
    Renderer::Install();
    State().pending.push_back({from, to, color, widthPixels});
}

int Lines::Count() { return static_cast<int>(State().pending.size()); }

void Lines::DrawLatest(RenderTarget& target) {
    Camera* camera = Camera::main();
    Matrix2D toScreen = camera ? camera->WorldToScreenMatrix() : Matrix2D::Identity();
    for (const Segment& s : State().latest)
        target.DrawLine(toScreen.MultiplyPoint(s.from.ToVector2()), toScreen.MultiplyPoint(s.to.ToVector2()), s.width,
                        s.color);
}

// Swapping before clearing drops the previous frame's segments and lets both vectors keep their
// storage. After a frame without Add, latest becomes empty, so a lasting line must be added every
// frame.
void Lines::EndFrame() {
    LineState& s = State();
    s.latest.swap(s.pending);
    s.pending.clear();
}

void Lines::Clear() {
    State().pending.clear();
    State().latest.clear();
}

}  // namespace engine
