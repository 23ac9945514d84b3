#pragma once
// The fixture of the rooms tests: the player layer's UI fixture (clean statics, fake clock, the scene's
// Canvas/UIRoot) with every component type up to this layer registered, served from the build's assets.

#include <filesystem>
#include <string>

#include "player/PlayerFixture.h"
#include "rooms/RoomsComponents.h"

class RoomsUiFixture : public playertest::PlayerUiFixture {
protected:
    RoomsUiFixture() { RegisterRoomsComponents(); }

    // Where screenshots go, for a person to look at.
    static std::filesystem::path ScreenshotPath(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(BINGO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        return dir / (name + ".png");
    }
    bool Shoot(const std::string& name) { return Screenshot(ScreenshotPath(name)); }
};
