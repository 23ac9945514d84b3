#pragma once
// SDL key codes to the engine's KeyCode. Internal to the window backend.

#include "engine/input/KeyCode.h"

namespace engine::detail {

KeyCode KeyFromSdl(int sdlKeycode);

}  // namespace engine::detail
