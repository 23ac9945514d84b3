#pragma once
// Log levels of the log queue and the log file; their names are written into the log file's lines.

#include "engine/core/Fields.h"

enum class MyLogLevel : int { Log = 0, Warning = 1, Exception = 2, Assert = 3, Error = 4 };
ENGINE_ENUM(MyLogLevel, Log, Warning, Exception, Assert, Error)
