#pragma once
// The fixtures of the meta-layer tests: the player layer's fixtures (clean statics, temporary data folder,
// fake clock, the UI root) with this layer's components registered and the quest table read from the build's
// assets, plus screenshots into the build folder.

#include <filesystem>
#include <string>

#include "engine/core/Resources.h"
#include "framework/GameAsset.h"
#include "framework/TableDataMannager.h"
#include "framework/ui/UIManager.h"
#include "meta/MetaComponents.h"
#include "player/PlayerFixture.h"

namespace metatest {

inline void ReadTables() {
    auto schema = engine::Resources::LoadText(ProjectAssetDefine::ExcelTableConfig.assetName);
    if (schema) TableDataMannager::Instance()->InitConfig(*schema, TableDataMannager::ResourceTableLoader());
}

class MetaUiFixture : public playertest::PlayerUiFixture {
protected:
    MetaUiFixture() {
        RegisterMetaComponents();
        ReadTables();
    }
    bool Shoot(const std::string& name) {
        const auto folder = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        return Screenshot(folder / ("meta-" + name + ".png"));
    }
    static engine::GameObject* Window(const GameAsset& asset) {
        return UIManager::instance()->FindWindow(asset);
    }
    static bool IsShown(const GameAsset& asset) {
        engine::GameObject* window = Window(asset);
        return window && window->activeInHierarchy();
    }
};

}  // namespace metatest
