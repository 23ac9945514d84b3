// Instantiating a template of 200 objects with a few settings each.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/testing/Harness.h"

namespace {

// The template names this component by the string "Tile" and its values by the names in
// ENGINE_FIELDS, so renaming a field here means renaming its key in BoardJson too.
class Tile : public engine::Component {
public:
    int number = 0;
    float scale = 1;
    engine::Color tint;
    engine::Ref<engine::GameObject> label;
    ENGINE_FIELDS(Tile, number, scale, tint, label)
    void Awake() override { benchmark::DoNotOptimize(number); }
};

// A root with 20 rows of 9 tiles, each tile with a label child that its Tile points at: 1 + 20 + 180 = 201.
nlohmann::json BoardJson() {
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < 20; ++r) {
        nlohmann::json tiles = nlohmann::json::array();
        for (int t = 0; t < 9; ++t) {
            std::string name = "Tile" + std::to_string(t);
            // The number runs on across rows, and the label is a path from the root down to the
            // tile: r = 3, t = 4 gives number 31 and "Row3/Tile4".
            tiles.push_back({{"name", name},
                             {"components", {{{"type", "Tile"}, {"number", r * 9 + t}, {"scale", 1.5},
                                              {"tint", "#ff8000ff"},
                                              {"label", "Row" + std::to_string(r) + "/" + name}}}}});
        }
        rows.push_back({{"name", "Row" + std::to_string(r)}, {"children", tiles}});
    }
    return {{"name", "Board"}, {"children", rows}};
}

void BM_Instantiate200Objects(benchmark::State& state) {
    engine::Harness harness;
    // Comes before the template is parsed and instantiated, since the JSON refers to the class by
    // this name alone.
    engine::ComponentRegistry::Register<Tile>("Tile");
    std::string error;
    auto board = engine::Template::FromJson(BoardJson(), "Bench/Board", error);
    // A board that fails to parse ends the run with the parser's message, before the loop would
    // dereference it.
    if (!board) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        engine::GameObject* root = engine::Instantiate(*board);
        // The copy is destroyed in each iteration so that the scene doesn't grow by a board a
        // time, and with the clock stopped so that the figure is instantiation alone.
        state.PauseTiming();
        engine::DestroyImmediate(root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
