// Opening and closing a window of 300 objects: template copy with wake-ups, show, close callbacks, destroy, free.

#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/MediaSetup.h"
#include "framework/ui/UIKitSetup.h"
#include "framework/ui/UIManager.h"

namespace {

// 1 root, 20 rows of 1 row object + 13 images and texts: 300 objects.
std::string BigWindow() {
    // Rows and cells are joined as plain JSON text; each item but the first gets a leading comma,
    // which keeps the arrays well formed.
    std::string rows;
    for (int r = 0; r < 20; ++r) {
        std::string cells;
        for (int c = 0; c < 13; ++c) {
            // Odd cells are texts and even ones images, so a row has 7 images and 6 texts. Their x
            // runs from -360 to 360 in steps of 60, which leaves 4 between cells 56 wide.
            bool text = c % 2 == 1;
            cells += std::string(c ? "," : "") + R"({"name": "Cell)" + std::to_string(c) + R"(", "rect": {"position": [)" +
                     std::to_string(c * 60 - 360) + R"(, 0], "size": [56, 40]}, "components": [)" +
                     (text ? R"({"type": "Text", "text": "123", "fontSize": 20})" : R"({"type": "Image", "color": "#336699ff"})") +
                     "]}";
        }
        rows += std::string(r ? "," : "") + R"({"name": "Row)" + std::to_string(r) + R"(", "rect": {"position": [0, )" +
                std::to_string(300 - r * 30) + R"(], "size": [800, 28]}, "children": [)" + cells + "]}";
    }
    return R"({"name": "Big", "rect": {"size": [900, 640]}, "components": [{"type": "Image"}], "children": [)" + rows + "]}";
}

}  // namespace

static void BM_OpenAndCloseA300ObjectWindow(benchmark::State& state) {
    engine::Harness harness;
    RegisterUIKit();
    std::filesystem::path root = harness.dataDir / "bench-assets";
    std::filesystem::create_directories(root / "Windows");
    // The temporary stream closes at the end of this statement, so the whole template is on disk
    // before the loop first opens it.
    std::ofstream(root / "Windows/Big.tpl.json") << BigWindow();
    engine::Resources::SetRoot(root);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::GameObject::Create("UIRoot", &canvas);
    const GameAsset big{"Common", "Windows/Big"};
    int objects = 0;
    for (auto _ : state) {
        // No frame is stepped in the loop, so the time is what OpenUI and Close do within their
        // own calls, the component count in the callback included.
        UIManager::instance()->OpenUI(big, {}, [&objects](engine::GameObject* window) {
            objects = static_cast<int>(window->GetComponentsInChildren<engine::Component>(true).size());
        });
        UIManager::instance()->Close(big);
    }
    // Set anew by the callback, not summed, so this is the count of the last window opened.
    state.counters["components"] = objects;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenAndCloseA300ObjectWindow)->Unit(benchmark::kMillisecond);
