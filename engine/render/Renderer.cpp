/*
 * Keeps an ordered list of draw callbacks and runs them over a freshly cleared target, as one
 * batch per frame. The layer list and the presentation target sit in one function-local state.
 * Install hooks this into the engine's Draw phase, while a screenshot runs the same DrawFrame on a
 * temporary target, without the phase hook's Lines::EndFrame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

struct Layer {
    int id;
    int order;
    std::function<void(RenderTarget&)> draw;
};

struct RendererState {
    std::vector<Layer> layers;
    int nextId = 0;
    RenderTarget* present = nullptr;
    bool installed = false;
};

RendererState& State() {
    static RendererState state;
    return state;
}

}  // namespace

int Renderer::AddLayer(int order, std::function<void(RenderTarget&)> draw) {
    RendererState& s = State();
    int id = ++s.nextId;
    s.layers.push_back({id, order, std::move(draw)});
    // The new layer was appended last, and a stable sort leaves it behind its equals: orders 0,
    // 100 plus a new 0 give 0, new 0, 100.
    std::stable_sort(s.layers.begin(), s.layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemoveLayer(int id) {
    std::erase_if(State().layers, [id](const Layer& l) { return l.id == id; });
}

void Renderer::DrawFrame(RenderTarget& target) {
    // A target large enough to be spread is recorded, then replayed in bands once every layer has drawn.
    struct Batch {
        explicit Batch(RenderTarget& t) : target(t) { target.BeginBatch(); }
        // Ending the batch in the destructor replays it even when a layer throws.
        ~Batch() { target.EndBatch(); }
        RenderTarget& target;
    } batch(target);
    Camera* camera = Camera::main();
    // Clearing comes first because a damage-tracking target redraws whole any batch that begins
    // otherwise.
    target.Clear(camera ? camera->backgroundColor : clearColor);
    // A copy: a layer may add or remove layers.
    std::vector<Layer> layers = State().layers;
    for (const Layer& layer : layers) layer.draw(target);
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
    RenderTarget target(Screen::width, Screen::height);
    DrawFrame(target);
    return target.SavePngInPlace(pngPath);
}

void Renderer::SetPresentTarget(RenderTarget* target) { State().present = target; }
RenderTarget* Renderer::PresentTarget() { return State().present; }

void Renderer::Install() {
    RendererState& s = State();
    // A second run would draw the world lines twice and double both hooks.
    if (s.installed) return;
    s.installed = true;
    AddLayer(WorldLayer, [](RenderTarget& target) { Lines::DrawLatest(target); });
    // Frame order: see engine/README.md, "One frame" (drawing is the last phase).
    Engine::AddPhaseHook(FramePhase::Draw, [] {
        // Runs without a presentation target too, so headless frames also end for Lines.
        Lines::EndFrame();
        if (RenderTarget* target = State().present) DrawFrame(*target);
    });
    Engine::AddResetHook([] { Lines::Clear(); });
    Backend::SetScreenshotFunction([](const std::string& path) { return SaveScreenshot(path); });
}

}  // namespace engine
