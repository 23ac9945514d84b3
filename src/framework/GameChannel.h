#pragma once
// The store channel a build is made for; start-up sets AppConst::Channel, the registration request sends its name.

#include "engine/core/Fields.h"

enum class GameChannel { Amazon = 0, Google = 1, AppleStore = 2, None = 3 };
ENGINE_ENUM(GameChannel, Amazon, Google, AppleStore, None)
