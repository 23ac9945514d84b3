#pragma once
// The window backend: an SDL2 window sized from the UI's reference resolution (1280x720, scaled to fit the
// display, or --window-size WxH), real time, vsync when the driver gives it and frames paced to the display's
// rate when it does not (FramePacer). Each frame it feeds SDL's events to Input (the mouse doubles as a touch;
// Escape and the phone's back button are the same key), lets the frame draw into its software canvas and
// presents it. Sound goes through SDL_mixer when a device opens.
// Created by Backend::Create through the factory Register() installs. Main thread.

#include <cstdint>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/render/RenderTarget.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class SdlWindowBackend final : public Backend {
public:
    // Null (and one warning) when SDL's video or the window cannot start.
    static std::unique_ptr<Backend> Create();
    static void Register();  // makes Create the window factory

    ~SdlWindowBackend() override;

    Kind GetKind() const override { return Kind::Window; }
    bool BeginFrame() override;
    float NextDeltaTime() override;
    void EndFrame() override;

private:
    SdlWindowBackend() : canvas(1, 1) {}
    void HandleEvent(const SDL_Event& event);
    void UpdateScreenSize();
    void UpdateRefreshRate();
    void PresentToWindowSurface();
    void PresentThroughRenderer();
    Vector2 ToScreen(float windowX, float windowY) const;

    SDL_Window* window = nullptr;
    SDL_Surface* windowSurface = nullptr;  // the window's own pixels (SDL's); null when a renderer presents
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    RenderTarget canvas;
    int textureWidth = 0, textureHeight = 0;
    bool uploadAll = true;     // the texture does not hold the canvas (new, or its device was reset)
    bool presentAgain = true;  // the window lost what was presented (exposed)
    std::uint64_t lastCounter = 0;
    int refreshRate = 0;  // Hz; 0 when the display does not say
    bool quit = false;
};

}  // namespace engine
