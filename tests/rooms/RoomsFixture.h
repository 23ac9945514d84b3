#pragma once
// The fixture of the rooms tests: the player layer's UI fixture (clean statics, fake clock, the scene's
// Canvas/UIRoot) with every component type up to this layer registered, served from the build's assets, and the
// rule table forgotten before and after each test.

#include <filesystem>
#include <string>

#include "player/PlayerFixture.h"
#include "rooms/RoomsComponents.h"
#include "rooms/RulerBingoDataManager.h"

class RoomsUiFixture : public playertest::PlayerUiFixture {
protected:
    RoomsUiFixture() {
        RegisterRoomsComponents();
        RulerBingoDataManager::ResetForTests();
    }
    ~RoomsUiFixture() override { RulerBingoDataManager::ResetForTests(); }

    // Where screenshots go, for a person to look at.
    static std::filesystem::path ScreenshotPath(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        return dir / (name + ".png");
    }
    bool Shoot(const std::string& name) { return Screenshot(ScreenshotPath(name)); }
};
