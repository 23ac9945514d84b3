#pragma once
// The top bar's mode: the lobby shows Settings, the bet screen and the summary show Home.

#include <cstdint>

#include "engine/core/Fields.h"

enum class TopBarType : std::int32_t { Dating = 0, BingoTime = 1 };
ENGINE_ENUM(TopBarType, Dating, BingoTime)
