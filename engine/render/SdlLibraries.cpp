// SDL2, SDL_image and SDL_ttf are loaded on first use, not linked: with the libraries they pull in (display
// and sound servers, image and font codecs, some eighty in all) they were most of a headless start's time,
// and a headless run never calls them. Each entry point the engine uses is defined here and forwards to the
// loaded library; the declarations in the SDL headers check every signature. When a library cannot be loaded,
// its calls fail as SDL's own do (null, -1 or 0) and SDL_GetError says why.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/SharedLibrary.h"

namespace {

using engine::SharedLibrary;

// Surfaces, fonts and the window live until the process ends.
const SharedLibrary& Sdl() {
    // The static is initialised by the first call, once even when several threads arrive together,
    // and every later call gets the same object. A failed open is kept as well, so installing the
    // library while the program runs changes nothing until a restart. RTLD_NOW resolves the
    // library's function references during the open, so an unresolved one makes the load fail here
    // instead of ending the process at some later call.
    static const SharedLibrary library = SharedLibrary::Open("libSDL2-2.0.so.0", RTLD_NOW);
    return library;
}
// Opened apart from Sdl(), by the first IMG_ call, so a run that handles no image files through
// SDL_image doesn't pay for its codecs. The library itself depends on libSDL2, and the loader maps
// a given shared library once per process, so surfaces made here can be handed to the SDL_
// functions forwarded through Sdl().
const SharedLibrary& Image() {
    static const SharedLibrary library = SharedLibrary::Open("libSDL2_image-2.0.so.0", RTLD_NOW);
    return library;
}
// Reached only from the TTF_ forwards. If it cannot be loaded, TTF_WasInit gives 0 and TTF_Init
// gives -1, so a caller that checks them sees a font library that never started, and TTF_OpenFont
// gives null.
const SharedLibrary& Ttf() {
    static const SharedLibrary library = SharedLibrary::Open("libSDL2_ttf-2.0.so.0", RTLD_NOW);
    return library;
}

}  // namespace

// Defines one forwarding function. PARAMS and ARGS carry their own parentheses so that their
// commas stay inside one macro argument. For SDL_LockSurface it looks up "SDL_LockSurface" in
// Sdl() on the first call, keeps the pointer, found or null, and returns -1 when it is null. Void
// functions pass void() as FAILED, since a void function may return a void expression. NAME must
// be the exported function, not a header macro: #NAME is not expanded, hence SDL_UpperBlit and not
// SDL_BlitSurface. Calling an entry point that has no line below fails at link time.
#define BINGO_FORWARD(LIBRARY, RESULT, NAME, PARAMS, ARGS, FAILED)               \
    extern "C" RESULT SDLCALL NAME PARAMS {                                      \
        static const auto fn = LIBRARY().Symbol<RESULT(SDLCALL*) PARAMS>(#NAME); \
        if (!fn) return FAILED;                                                  \
        return fn ARGS;                                                          \
    }

// Written out by hand because its fallback is a message that depends on what went wrong, not a
// fixed value. It never returns null by itself, so callers can put the result straight into a log
// line. IMG_GetError and TTF_GetError are header macros for this function, so their callers arrive
// here too.
extern "C" const char* SDLCALL SDL_GetError(void) {
    static const auto fn = Sdl().Symbol<const char*(SDLCALL*)(void)>("SDL_GetError");
    if (fn) return fn();
    // Two cases are told apart: a non-empty error is the reason the open failed, while an empty
    // one means libSDL2 did open but has no such symbol. The c_str() pointer outlives the call
    // because the string belongs to the static library object, which is const and so not changed
    // later; callers must not free it, just as with SDL's own message.
    return Sdl().error.empty() ? "SDL_GetError is missing from libSDL2" : Sdl().error.c_str();
}

// SDL2
BINGO_FORWARD(Sdl, SDL_RWops*, SDL_AllocRW, (void), (), nullptr)
BINGO_FORWARD(Sdl, void, SDL_FreeRW, (SDL_RWops * area), (area), void())
BINGO_FORWARD(Sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size), nullptr)
BINGO_FORWARD(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
              (Uint32 flags, int width, int height, int depth, Uint32 format),
              (flags, width, height, depth, format), nullptr)
BINGO_FORWARD(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
              (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
              (pixels, width, height, depth, pitch, format), nullptr)
BINGO_FORWARD(Sdl, SDL_Surface*, SDL_ConvertSurfaceFormat,
              (SDL_Surface * src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags), nullptr)
BINGO_FORWARD(Sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface), void())
BINGO_FORWARD(Sdl, int, SDL_LockSurface, (SDL_Surface * surface), (surface), -1)
BINGO_FORWARD(Sdl, void, SDL_UnlockSurface, (SDL_Surface * surface), (surface), void())
BINGO_FORWARD(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
BINGO_FORWARD(Sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())
BINGO_FORWARD(Sdl, Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
BINGO_FORWARD(Sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
BINGO_FORWARD(Sdl, void, SDL_Delay, (Uint32 ms), (ms), void())
BINGO_FORWARD(Sdl, Uint64, SDL_GetPerformanceCounter, (void), (), 0)
BINGO_FORWARD(Sdl, Uint64, SDL_GetPerformanceFrequency, (void), (), 1)
BINGO_FORWARD(Sdl, void, SDL_free, (void* mem), (mem), void())
BINGO_FORWARD(Sdl, SDL_Window*, SDL_CreateWindow,
              (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags),
              nullptr)
BINGO_FORWARD(Sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window), void())
BINGO_FORWARD(Sdl, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h), void())
BINGO_FORWARD(Sdl, int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect),
              -1)
BINGO_FORWARD(Sdl, int, SDL_GetWindowDisplayMode, (SDL_Window * window, SDL_DisplayMode* mode), (window, mode),
              -1)
BINGO_FORWARD(Sdl, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window), nullptr)
BINGO_FORWARD(Sdl, int, SDL_UpdateWindowSurface, (SDL_Window * window), (window), -1)
BINGO_FORWARD(Sdl, int, SDL_UpdateWindowSurfaceRects, (SDL_Window * window, const SDL_Rect* rects, int numrects),
              (window, rects, numrects), -1)
BINGO_FORWARD(Sdl, int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode mode), (surface, mode), -1)
BINGO_FORWARD(Sdl, int, SDL_UpperBlit, (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
              (src, srcrect, dst, dstrect), -1)
BINGO_FORWARD(Sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
              (window, index, flags), nullptr)
BINGO_FORWARD(Sdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer), void())
BINGO_FORWARD(Sdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),
              (renderer, w, h), -1)
BINGO_FORWARD(Sdl, SDL_Texture*, SDL_CreateTexture,
              (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
              (renderer, format, access, w, h), nullptr)
BINGO_FORWARD(Sdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture), void())
BINGO_FORWARD(Sdl, int, SDL_UpdateTexture,
              (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
              (texture, rect, pixels, pitch), -1)
BINGO_FORWARD(Sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
BINGO_FORWARD(Sdl, int, SDL_RenderCopy,
              (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
               const SDL_Rect* dstrect),
              (renderer, texture, srcrect, dstrect), -1)
BINGO_FORWARD(Sdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer), void())
BINGO_FORWARD(Sdl, int, SDL_PollEvent, (SDL_Event * event), (event), 0)
BINGO_FORWARD(Sdl, void, SDL_StartTextInput, (void), (), void())
BINGO_FORWARD(Sdl, char*, SDL_GetClipboardText, (void), (), nullptr)
BINGO_FORWARD(Sdl, int, SDL_SetClipboardText, (const char* text), (text), -1)

// SDL_image
BINGO_FORWARD(Image, SDL_Surface*, IMG_Load, (const char* file), (file), nullptr)
BINGO_FORWARD(Image, SDL_Surface*, IMG_Load_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
BINGO_FORWARD(Image, int, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file), -1)
BINGO_FORWARD(Image, int, IMG_SaveJPG_RW, (SDL_Surface * surface, SDL_RWops* dst, int freedst, int quality),
              (surface, dst, freedst, quality), -1)

// SDL_ttf
BINGO_FORWARD(Ttf, int, TTF_Init, (void), (), -1)
BINGO_FORWARD(Ttf, int, TTF_WasInit, (void), (), 0)
BINGO_FORWARD(Ttf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize), nullptr)
BINGO_FORWARD(Ttf, void, TTF_CloseFont, (TTF_Font * font), (font), void())
BINGO_FORWARD(Ttf, int, TTF_FontAscent, (const TTF_Font* font), (font), 0)
BINGO_FORWARD(Ttf, int, TTF_FontHeight, (const TTF_Font* font), (font), 0)
BINGO_FORWARD(Ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
BINGO_FORWARD(Ttf, void, TTF_SetFontHinting, (TTF_Font * font, int hinting), (font, hinting), void())
BINGO_FORWARD(Ttf, void, TTF_SetFontStyle, (TTF_Font * font, int style), (font, style), void())
BINGO_FORWARD(Ttf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h),
              -1)
BINGO_FORWARD(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color fg),
              (font, text, fg), nullptr)

#undef BINGO_FORWARD
