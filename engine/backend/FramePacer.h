#pragma once
// How long a window frame waits before the next one starts. A display that does not block on its vertical
// sync (a virtual X server, a software GL driver, vsync turned off in the driver) would otherwise be redrawn
// as fast as the CPU allows, while the renderer reports vsync all the same; so the window always paces, with
// a shortest frame a working vsync never reaches. Pure functions; the window backend calls them each frame.

namespace engine::FramePacer {

// The shortest time between frame starts, in seconds: the period of `targetFrameRate` when one is set (> 0);
// otherwise nine tenths of the display's refresh period (`refreshRate` in Hz, 60 when unknown, <= 0), so
// frames that vsync paces never wait here and frames that nothing paces stay near the display's rate.
double MinFrameSeconds(int targetFrameRate, int refreshRate);

// Whole milliseconds to sleep after `spentSeconds` of a frame whose shortest length is `minFrameSeconds`:
// rounded down, so a sleep never makes a frame late for the next vertical sync.
unsigned SleepMilliseconds(double spentSeconds, double minFrameSeconds);

}  // namespace engine::FramePacer
