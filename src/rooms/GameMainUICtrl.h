#pragma once
// The root of the video-bingo game screen's window: builds the tools overlay and then the reading overlay
// under itself when the window is created, so the screen finds both when it starts. Owned by its window.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

class GameMainUICtrl : public engine::Component {
public:
    std::string readingUIPath = "Prefabs/Bingo2/OtherUI/Reading";
    std::string toolsUIPath = "Prefabs/Bingo2/OtherUI/ToolsUI";
    ENGINE_FIELDS(GameMainUICtrl, readingUIPath, toolsUIPath)

    void Awake() override;
};
