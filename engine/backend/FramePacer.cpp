#include "engine/backend/FramePacer.h"

#include <cmath>

namespace engine::FramePacer {

namespace {
constexpr int UnknownRefreshRate = 60;
constexpr double VsyncMargin = 0.9;
}  // namespace

double MinFrameSeconds(int targetFrameRate, int refreshRate) {
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    return VsyncMargin / (refreshRate > 0 ? refreshRate : UnknownRefreshRate);
}

unsigned SleepMilliseconds(double spentSeconds, double minFrameSeconds) {
    // Also refuses NaN: a clock read that went wrong never turns into a long sleep.
    if (!(spentSeconds >= 0) || !(minFrameSeconds > spentSeconds)) return 0;
    return static_cast<unsigned>(std::floor((minFrameSeconds - spentSeconds) * 1000.0));
}

}  // namespace engine::FramePacer
