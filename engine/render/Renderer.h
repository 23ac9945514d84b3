#pragma once
// Draws whole frames with the software renderer: clears to the main camera's background (or clearColor without
// a camera), then draws the registered layers in order (world lines, then the UI canvases). In the frame's draw
// phase it draws into the presentation target when a window backend set one; screenshots draw the current
// state into an off-screen target of the screen's size. Each frame is batched on its target (RenderTarget's
// BeginBatch): recorded, then replayed in bands on the raster threads. Main thread.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class RenderTarget;

class Renderer {
public:
    static constexpr int WorldLayer = 0;
    static constexpr int UiLayer = 100;
    static inline Color clearColor{0.10f, 0.11f, 0.14f, 1};

    // Layers with equal order draw in the order added. Returns an id for RemoveLayer.
    static int AddLayer(int order, std::function<void(RenderTarget& target)> draw);
    static void RemoveLayer(int id);

    static void DrawFrame(RenderTarget& target);
    // Draws the current frame off screen at the screen's size and writes it as PNG (Backend's screenshot).
    static bool SaveScreenshot(const std::string& pngPath);

    // Where the draw phase draws each frame (the window's canvas); null for none (headless).
    static void SetPresentTarget(RenderTarget* target);
    static RenderTarget* PresentTarget();

    // Installs the draw phase and the screenshot function; the media set-up calls it.
    static void Install();
};

}  // namespace engine
