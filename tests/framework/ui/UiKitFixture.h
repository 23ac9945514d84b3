#pragma once
// The UI kit's test fixture: the engine's UI fixture, the kit's components registered, and the scene's
// "Canvas" with its "UIRoot" under which windows open. Templates of a test can be written to a folder of its own.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIKitSetup.h"

class UiKitFixture : public engine::UiFixture {
protected:
    UiKitFixture() {
        RegisterUIKit();
        engine::Canvas& canvas = CreateCanvas("Canvas");
        uiRoot = &CreateRect("UIRoot", canvas.gameObject(), {0, 0}, {1280, 720});
    }

    // Serves templates from a fresh folder (real assets are then out of reach) and writes one there.
    void WriteTemplate(const std::string& path, const std::string& json) {
        std::filesystem::path root = dataDir / "test-assets";
        if (engine::Resources::Root() != root) engine::Resources::SetRoot(root);
        std::filesystem::path file = root / (path + ".tpl.json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // Where screenshots of the kit's windows go, for a person to look at.
    static std::filesystem::path ScreenshotPath(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        return dir / (name + ".png");
    }

    engine::GameObject* uiRoot = nullptr;
};
