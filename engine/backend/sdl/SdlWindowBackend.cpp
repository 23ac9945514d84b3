#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/backend/FramePacer.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr float MaxStep =
    0.1f;  // seconds; a stall (a dragged window, a breakpoint) is not replayed as one jump

// The reference resolution scaled to fit 90% of the display, in quarter steps above 1.
void PickWindowSize(int& width, int& height) {
    width = static_cast<int>(Canvas::ReferenceResolution.x);
    height = static_cast<int>(Canvas::ReferenceResolution.y);
    if (const auto& size = CommandLine::Current().windowSize) {  // checked with the other flags
        width = size->width;
        height = size->height;
        return;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    float s = std::min(0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                       0.9f * static_cast<float>(usable.h) / static_cast<float>(height));
    s = s >= 1 ? std::min(2.0f, std::floor(s * 4) / 4) : std::max(0.25f, s);
    width = static_cast<int>(std::lround(static_cast<float>(width) * s));
    height = static_cast<int>(std::lround(static_cast<float>(height) * s));
}

}  // namespace

void SdlWindowBackend::Register() {
    Backend::RegisterWindowFactory([] { return Create(); });
}

std::unique_ptr<Backend> SdlWindowBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Console::Warning(std::string("Window: SDL video did not start: ") + SDL_GetError());
        return nullptr;
    }
    // Touches arrive as touches; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
    int width = 0, height = 0;
    PickWindowSize(width, height);
    backend->window =
        SDL_CreateWindow(Application::productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->window) {
        Console::Warning(std::string("Window: could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    // The canvas is drawn in software, so its changed boxes are copied straight into the window's own pixels
    // and only those are sent to the display; a GPU renderer would only copy the canvas again, and its driver
    // (a software one under a virtual X server) costs memory and threads of its own. A renderer presents
    // only where the window has no surface. Left to itself SDL backs that surface with a GL texture, which
    // under a virtual X server starts a software GL driver of a dozen threads and tens of megabytes to copy
    // the pixels once more; the display's own shared memory takes them as they are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    backend->windowSurface = SDL_GetWindowSurface(backend->window);
    if (!backend->windowSurface) {
        backend->renderer =
            SDL_CreateRenderer(backend->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!backend->renderer)
            backend->renderer = SDL_CreateRenderer(backend->window, -1, SDL_RENDERER_SOFTWARE);
        if (!backend->renderer) {
            Console::Warning(std::string("Window: no renderer: ") + SDL_GetError());
            return nullptr;
        }
    }
    // Only what changed is redrawn, uploaded and presented; BINGO_FULL_REDRAW=1 redraws every frame whole
    // (to compare the cost).
    const char* full = std::getenv("BINGO_FULL_REDRAW");
    backend->canvas.TrackDamage(!(full && std::strcmp(full, "1") == 0));
    backend->UpdateScreenSize();
    backend->UpdateRefreshRate();
    Renderer::Install();
    Renderer::SetPresentTarget(&backend->canvas);
    AudioMixer::Open();  // a missing device warns once; the game runs silent
    SDL_StartTextInput();
    backend->lastCounter = SDL_GetPerformanceCounter();
    return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
    if (Renderer::PresentTarget() == &canvas) Renderer::SetPresentTarget(nullptr);
    AudioMixer::Close();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowBackend::UpdateScreenSize() {
    int w = 0, h = 0;
    if (!renderer) {
        // A resize replaces the window's surface.
        windowSurface = SDL_GetWindowSurface(window);
        uploadAll = true;
        if (windowSurface) w = windowSurface->w, h = windowSurface->h;
    } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        w = h = 0;
    }
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    Screen::SetSize(w, h);
    canvas.Resize(Screen::width, Screen::height);
}

Vector2 SdlWindowBackend::ToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = static_cast<float>(Screen::width) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(Screen::height) / static_cast<float>(std::max(wh, 1));
    return {x * sx, static_cast<float>(Screen::height) - y * sy};  // window y runs down, screen y up
}

void SdlWindowBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                UpdateScreenSize();
            else if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                UpdateRefreshRate();
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                presentAgain = true;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Application::SetFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Application::SetFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                Input::FeedMouseLeave();  // the next motion brings it back
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedMouseMove(
                    ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                   ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        }
        case SDL_MOUSEWHEEL: {
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::FeedScroll({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            Vector2 p(e.tfinger.x * static_cast<float>(Screen::width),
                      (1 - e.tfinger.y) * static_cast<float>(Screen::height));
            Input::FeedTouch(static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF), phase, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            if (KeyCode key = detail::KeyFromSdl(e.key.keysym.sym); key != KeyCode::None)
                Input::FeedKey(key, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            break;
        case SDL_RENDER_TARGETS_RESET:
            presentAgain = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The textures are gone with the device: make the canvas's again.
            if (texture) SDL_DestroyTexture(texture);
            texture = nullptr;
            break;
        default:
            break;
    }
}

void SdlWindowBackend::UpdateRefreshRate() {
    SDL_DisplayMode mode{};
    refreshRate = SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

bool SdlWindowBackend::BeginFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    return !quit;
}

float SdlWindowBackend::NextDeltaTime() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds =
        static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    return std::clamp(static_cast<float>(seconds), 0.0f, MaxStep);
}

void SdlWindowBackend::EndFrame() {
    if (renderer)
        PresentThroughRenderer();
    else
        PresentToWindowSurface();
    // Paced even when the renderer reports vsync: some displays (a virtual X server, a software GL driver)
    // accept it and never block, and the frame would be redrawn as fast as the CPU allows; the window's
    // surface has no vsync at all.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    const double minFrame = FramePacer::MinFrameSeconds(Application::targetFrameRate, refreshRate);
    if (unsigned ms = FramePacer::SleepMilliseconds(spent, minFrame)) SDL_Delay(ms);
}

void SdlWindowBackend::PresentToWindowSurface() {
    SDL_Surface* surface = canvas.Surface();
    if (!windowSurface) UpdateScreenSize();
    SDL_Surface* out = windowSurface;
    if (!out) return;
    // A frame that changed nothing sends nothing: the window keeps showing the last one.
    const bool whole = uploadAll || presentAgain || out->w != surface->w || out->h != surface->h;
    const std::vector<detail::PixelBox>& damage = canvas.Damage();
    if (!whole && damage.empty()) return;
    std::vector<SDL_Rect> rects;
    if (whole)
        rects.push_back({0, 0, std::min(out->w, surface->w), std::min(out->h, surface->h)});
    else
        for (const detail::PixelBox& box : damage) rects.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    // The canvas's pixels are premultiplied over an opaque clear, so they are the colours shown.
    const bool sameLayout = out->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                            out->format->format == SDL_PIXELFORMAT_RGB888;
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    for (SDL_Rect& r : rects) {
        if (sameLayout) {
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch +
                                static_cast<std::ptrdiff_t>(r.x) * 4,
                            static_cast<const std::uint8_t*>(surface->pixels) +
                                static_cast<std::ptrdiff_t>(y) * surface->pitch + static_cast<std::ptrdiff_t>(r.x) * 4,
                            static_cast<std::size_t>(r.w) * 4);
        } else {
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            SDL_Rect to = r;
            SDL_BlitSurface(surface, &r, out, &to);
        }
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    const bool sent = whole ? SDL_UpdateWindowSurface(window) == 0
                            : SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) == 0;
    uploadAll = !sent;  // a surface lost in between is fetched and sent whole next time
    presentAgain = false;
    if (!sent) windowSurface = nullptr;
}

void SdlWindowBackend::PresentThroughRenderer() {
    SDL_Surface* surface = canvas.Surface();
    if (!texture || textureWidth != surface->w || textureHeight != surface->h) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    surface->w, surface->h);
        textureWidth = surface->w;
        textureHeight = surface->h;
        uploadAll = true;
    }
    // A frame that changed nothing is neither uploaded nor presented: the window keeps showing the last one.
    const std::vector<detail::PixelBox>& damage = canvas.Damage();
    if (texture && (uploadAll || !damage.empty() || presentAgain)) {
        if (uploadAll) {
            SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
        } else {
            for (const detail::PixelBox& box : damage) {
                const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
                const auto* from = static_cast<const std::uint8_t*>(surface->pixels) +
                                   static_cast<std::ptrdiff_t>(box.y0) * surface->pitch +
                                   static_cast<std::ptrdiff_t>(box.x0) * 4;
                SDL_UpdateTexture(texture, &rect, from, surface->pitch);
            }
        }
        uploadAll = false;
        presentAgain = false;
        // The back buffer is undefined after a present, so the whole texture is drawn each time.
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    } else if (!texture) {
        SDL_RenderPresent(renderer);
    }
}

}  // namespace engine
