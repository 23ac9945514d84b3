#include "rooms/GameMainUICtrl.h"

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

void GameMainUICtrl::Awake() {
    // Tools first, then reading: the reading overlay draws over the tools.
    for (const std::string& path : {toolsUIPath, readingUIPath}) {
        if (!engine::Instantiate(path, &gameObject()))
            engine::Console::Warning(Describe() + ": the overlay '" + path +
                                     "' could not be built; check the path");
    }
}
