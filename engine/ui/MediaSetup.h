#pragma once
// The media layer's one entry point: registers its component types with ComponentRegistry (RectTransform, so
// templates' "rect" works, and every UI, animation, audio, camera and line type), the UI's draw layer, the
// screenshot function (both backends) and the SDL window backend's factory. Start-up code and test fixtures call
// it once before building a scene; calling it again does nothing. Main thread.

namespace engine {

void RegisterMedia();

}  // namespace engine
