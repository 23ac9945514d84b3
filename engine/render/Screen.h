#pragma once
// The size of the drawn frame in pixels: the window's drawable size, or the off-screen frame of a headless run
// (1280x720, the UI's reference resolution, unless set). Written by the backend, read by canvases and cameras.

namespace engine {

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;

    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }
};

}  // namespace engine
