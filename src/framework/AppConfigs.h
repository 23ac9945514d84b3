#pragma once
// Static switches set at start-up: the heartbeat switch and the bad-network test. Main thread.

#include "framework/MyLogLevel.h"

struct AppConfigs {
    static inline bool OpenHeartBet = false;  // the heartbeat thread starts only when true
    static inline bool IsTestBadNet = false;  // delays each ordinary socket message by NetDealy()
    static inline bool IsOpenLevel = false;
    static inline bool IsCloseAds = false;
    static inline MyLogLevel logLevel = MyLogLevel::Log;

    // A uniformly random delay of 0 to 5 seconds (both ends possible), from the engine's generator.
    static float NetDealy();
};
