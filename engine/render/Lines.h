#pragma once
// Immediate-mode line drawing: segments added during a frame (world space, through the main camera; screen
// pixels without a camera) are drawn with that frame and then dropped. Main thread.

#include "engine/core/Math.h"

namespace engine {

class RenderTarget;

class Lines {
public:
    static void Add(Vector3 from, Vector3 to, Color color = Color::White(), float widthPixels = 1);
    static int Count();  // segments waiting for this frame's drawing

    // Renderer side: draws the segments of the latest finished frame; the draw phase moves them there.
    static void DrawLatest(RenderTarget& target);
    static void EndFrame();
    static void Clear();
};

}  // namespace engine
