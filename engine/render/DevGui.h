#pragma once
// Dear ImGui for developer tools (the game's consoles): panels that components add, built once a frame and
// drawn by the software renderer over the UI, so they show in the window and in its screenshots. Headless
// nothing is built or drawn and no panel runs. Input is the engine's: the mouse (or the first touch) and the
// wheel. Main thread; the media set-up installs the draw layer.

#include <functional>

namespace engine {

class Component;

class DevGui {
public:
    static constexpr int Layer = 1000;    // above the UI canvases
    using Panel = std::function<void()>;  // ImGui:: calls

    // Runs panel in every drawn frame while owner is active and enabled; dropped when owner is destroyed.
    // Returns an id for Remove.
    static int Add(const Component& owner, Panel panel);
    static void Remove(int id);
    static int PanelCount();
    // True while a window backend presents frames; false headless, where panels are not run.
    static bool IsDrawing();

    static void Install();  // the renderer layer; RegisterMedia calls it
};

}  // namespace engine
