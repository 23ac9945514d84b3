// The engine's per-frame costs that grow with the scene: selectables asking the canvas groups above them, the
// per-frame call lists after a structure change, and component look-ups.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

class Ticker : public engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// A canvas with 5 panels, each 6 levels deep with a CanvasGroup on every other level, and 10 buttons at the
// bottom of each: 50 selectables whose colour transition runs every frame. Nothing else changes.
void BM_FrameWith50SelectablesUnderNestedGroups(benchmark::State& state) {
    engine::Harness harness;
    engine::Console::SetEcho(false);
    engine::RegisterMedia();
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int p = 0; p < 5; ++p) {
        engine::GameObject* level = &canvas;
        for (int d = 0; d < 6; ++d) {
            level = &engine::GameObject::Create("Level" + std::to_string(d), level);
            level->AddComponent<engine::RectTransform>();
            if (d % 2 == 0) level->AddComponent<engine::CanvasGroup>();
        }
        for (int b = 0; b < 10; ++b) {
            auto& button = engine::GameObject::Create("Button" + std::to_string(b), level);
            button.AddComponent<engine::RectTransform>();
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
        }
    }
    harness.Step(2);
    for (auto _ : state) engine::Engine::Frame(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 50);
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_FrameWith50SelectablesUnderNestedGroups)->Unit(benchmark::kMicrosecond);

// A scene of 20 panels of 100 objects (one in ten with an Update); each frame makes a label with an Update in
// one panel and destroys the one made the frame before, so every frame's call lists see a structure change.
void BM_FrameWithALabelMadeAndDestroyed(benchmark::State& state) {
    engine::Harness harness;
    std::vector<engine::GameObject*> panels;
    for (int p = 0; p < 20; ++p) {
        auto& panel = engine::GameObject::Create("Panel" + std::to_string(p));
        panels.push_back(&panel);
        for (int i = 0; i < 100; ++i) {
            auto& item = engine::GameObject::Create("Item", &panel);
            if (i % 10 == 0) item.AddComponent<Ticker>();
        }
    }
    harness.Step(2);
    engine::GameObject* last = nullptr;
    std::size_t frame = 0;
    for (auto _ : state) {
        if (last) engine::Destroy(last);
        last = &engine::GameObject::Create("Label", panels[frame++ % panels.size()]);
        last->AddComponent<Ticker>();
        engine::Engine::Frame(1.0f / 30.0f);
    }
}
BENCHMARK(BM_FrameWithALabelMadeAndDestroyed)->Unit(benchmark::kMicrosecond);

// Look-ups on an object with a RectTransform, an Image, a Button and a CanvasGroup: a final type
// present, a final type absent, a base type (Graphic), and the vector form.
void BM_GetComponentLookups(benchmark::State& state) {
    engine::Harness harness;
    engine::RegisterMedia();
    auto& object = engine::GameObject::Create("Object");
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    object.AddComponent<engine::CanvasGroup>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.GetComponent<engine::CanvasGroup>());
        benchmark::DoNotOptimize(object.GetComponent<engine::Text>());
        benchmark::DoNotOptimize(object.GetComponent<engine::Graphic>());
        benchmark::DoNotOptimize(object.GetComponents<engine::CanvasGroup>().size());
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_GetComponentLookups);

}  // namespace
