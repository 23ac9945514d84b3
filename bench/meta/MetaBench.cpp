// The meta layer's costs on the paths the game runs often: a daub's quest report (every correct daub reports
// one tile), the frame that writes the quest progress after a round's reports, and a top bar counting a
// change.
#include <benchmark/benchmark.h>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MediaSetup.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameAsset.h"
#include "framework/MessageManger.h"
#include "framework/ProjectMessage.h"
#include "framework/SchudleManger.h"
#include "framework/TableDataMannager.h"
#include "framework/ui/UIKitSetup.h"
#include "meta/GameTaskMananger.h"
#include "meta/MetaComponents.h"
#include "meta/TopBarCtrl.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGD.h"
#include "player/PlayerGlobalData.h"
#include "player/PlayerMemory.h"
#include "player/TouristGuideStateStore.h"

namespace {

// A headless world with the scheduler running, the quest table read and the quests started.
struct World {
    World() : harness(BINGO_ASSETS_DIR) {
        PlayerMemory::Forget();
        SchudleManger::instance();
        auto schema = engine::Resources::LoadText(ProjectAssetDefine::ExcelTableConfig.assetName);
        if (schema)
            TableDataMannager::Instance()->InitConfig(*schema, TableDataMannager::ResourceTableLoader());
        GameTaskMananger::instance()->OutInit();
        harness.Step(2);
    }
    ~World() { PlayerMemory::Forget(); }
    engine::Harness harness;
};

void BM_QuestReportOfOneDaub(benchmark::State& state) {
    World world;
    GameTaskMananger& quests = *GameTaskMananger::instance();
    for (auto _ : state) quests.UpdateByTaskType(QuestType::DaubTiles, 1);
}
BENCHMARK(BM_QuestReportOfOneDaub);

// A round's five end reports and the next frame, which writes the progress once.
void BM_RoundEndReportsAndTheirWrite(benchmark::State& state) {
    World world;
    GameTaskMananger& quests = *GameTaskMananger::instance();
    for (auto _ : state) {
        quests.UpdateByTaskType(QuestType::SingleBingo, 1);
        quests.UpdateByTaskType(QuestType::DoubleBingo, 1);
        quests.UpdateByTaskType(QuestType::TripleBingo, 1);
        quests.UpdateByTaskType(QuestType::PlayAnyRound, 1);
        quests.UpdateByTaskType(QuestType::PlayJackpotRound, 1);
        world.harness.Step(2);
    }
}
BENCHMARK(BM_RoundEndReportsAndTheirWrite)->Unit(benchmark::kMicrosecond);

// A frame of the lobby's top bar while it counts a coin change and floats its "+n".
void BM_TopBarFrameWhileCounting(benchmark::State& state) {
    World world;
    engine::RegisterMedia();
    RegisterUIKit();
    RegisterMetaComponents();
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& root = engine::GameObject::Create("UIRoot", &canvasObject);
    root.AddComponent<engine::RectTransform>();
    TopBarCtrl* bar = engine::Instantiate("Prefabs/Common/TopBar", &root)->GetComponent<TopBarCtrl>();
    world.harness.Step(1);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) bar->LerpAddCoin(25, 1);
        world.harness.Step(1);
    }
}
BENCHMARK(BM_TopBarFrameWhileCounting)->Unit(benchmark::kMicrosecond);

}  // namespace
