// The SDL 2 and SDL_mixer functions the window, the screen-sleep switch and the audio backend call, opened with
// the first of them (see LazyLibrary.h). Without the libraries each call fails as SDL reports failures: -1, a
// null object, nothing initialised, the reason in SDL_GetError().
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
// Holds just the two names until a forwarder below first asks it for a symbol. Each forwarder
// keeps its result in a function-local static, so the lookup runs once even when several threads
// call together, and a null result lasts for the rest of the run. Void forwarders then do nothing:
// SDL_GetWindowSize leaves w and h as the caller set them, so they need a value beforehand. The
// fallbacks fit together: SDL_CreateWindow gives nullptr and SDL_GetError the text to log, and two
// counter readings of 0 over a frequency of 1 make an elapsed time of 0.
engine::lazy::LazyLibrary sdl(COLOURING_SONAME_SDL2, "SDL 2");
// Separate from sdl, so a machine with SDL 2 but no SDL_mixer loses just the Mix_ calls. Objects
// cross between the two: Mix_LoadWAV_RW reads an SDL_RWops such as SDL_RWFromConstMem makes, so
// both sonames must belong to the same SDL major version. The fallbacks follow each function's own
// scale. Mix_OpenAudio and Mix_PlayChannel return -1, because 0 means success for the first and is
// a valid channel for the second. Mix_Init returns 0 for no decoder loaded, and Mix_QuerySpec
// returns 0 for a device that is not open, leaving its three outputs unwritten.
engine::lazy::LazyLibrary mixer(COLOURING_SONAME_SDL2_MIXER, "SDL_mixer");
}  // namespace

// --- SDL 2 ---
COLOURING_LAZY_FORWARD(sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_QuitSubSystem, (Uint32 flags), (flags))
COLOURING_LAZY_FORWARD(sdl, Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_Quit, (void), ())
COLOURING_LAZY_FORWARD(sdl, const char*, SDL_GetError, (void), (), "SDL 2 is not installed")
COLOURING_LAZY_FORWARD(sdl, int, SDL_PollEvent, (SDL_Event * event), (event), 0)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_StartTextInput, (void), ())
COLOURING_LAZY_FORWARD(sdl, SDL_Cursor*, SDL_CreateColorCursor, (SDL_Surface * surface, int hot_x, int hot_y),
                       (surface, hot_x, hot_y), nullptr)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_SetCursor, (SDL_Cursor * cursor), (cursor))
COLOURING_LAZY_FORWARD(sdl, SDL_Cursor*, SDL_GetDefaultCursor, (void), (), nullptr)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor))
COLOURING_LAZY_FORWARD(sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
                       (window, index, flags), nullptr)
COLOURING_LAZY_FORWARD(sdl, SDL_Texture*, SDL_CreateTexture,
                       (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
                       (renderer, format, access, w, h), nullptr)
COLOURING_LAZY_FORWARD(sdl, int, SDL_UpdateTexture,
                       (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
                       (texture, rect, pixels, pitch), -1)
COLOURING_LAZY_FORWARD(sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
COLOURING_LAZY_FORWARD(sdl, int, SDL_RenderCopyEx,
                       (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect,
                        const double angle, const SDL_Point* center, const SDL_RendererFlip flip),
                       (renderer, texture, srcrect, dstrect, angle, center, flip), -1)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
COLOURING_LAZY_FORWARD(sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size), nullptr)
COLOURING_LAZY_FORWARD(sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
                       (Uint32 flags, int width, int height, int depth, Uint32 format),
                       (flags, width, height, depth, format), nullptr)
COLOURING_LAZY_FORWARD(sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
                       (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
                       (pixels, width, height, depth, pitch, format), nullptr)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_FreeSurface, (SDL_Surface * surface), (surface))
COLOURING_LAZY_FORWARD(sdl, Uint64, SDL_GetPerformanceCounter, (void), (), 0)
// One count a second, never zero: callers divide by it.
COLOURING_LAZY_FORWARD(sdl, Uint64, SDL_GetPerformanceFrequency, (void), (), 1)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_Delay, (Uint32 ms), (ms))
COLOURING_LAZY_FORWARD(sdl, int, SDL_GetNumTouchDevices, (void), (), 0)
COLOURING_LAZY_FORWARD(sdl, SDL_TouchID, SDL_GetTouchDevice, (int index), (index), 0)
COLOURING_LAZY_FORWARD(sdl, const char*, SDL_GetTouchName, (int index), (index), nullptr)
COLOURING_LAZY_FORWARD(sdl, SDL_Window*, SDL_CreateWindow,
                       (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags),
                       nullptr)
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_SetWindowIcon, (SDL_Window * window, SDL_Surface* icon), (window, icon))
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_DestroyWindow, (SDL_Window * window), (window))
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_EnableScreenSaver, (void), ())
COLOURING_LAZY_FORWARD_VOID(sdl, SDL_DisableScreenSaver, (void), ())

// --- SDL_mixer ---
COLOURING_LAZY_FORWARD(mixer, int, Mix_Init, (int flags), (flags), 0)
COLOURING_LAZY_FORWARD_VOID(mixer, Mix_Quit, (void), ())
COLOURING_LAZY_FORWARD(mixer, int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
                       (frequency, format, channels, chunksize), -1)
COLOURING_LAZY_FORWARD(mixer, int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),
                       (frequency, format, channels), 0)
COLOURING_LAZY_FORWARD(mixer, int, Mix_AllocateChannels, (int numchans), (numchans), 0)
COLOURING_LAZY_FORWARD(mixer, Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
COLOURING_LAZY_FORWARD(mixer, Mix_Chunk*, Mix_QuickLoad_RAW, (Uint8 * mem, Uint32 len), (mem, len), nullptr)
COLOURING_LAZY_FORWARD_VOID(mixer, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
COLOURING_LAZY_FORWARD(mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops),
                       -1)
COLOURING_LAZY_FORWARD(mixer, int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
COLOURING_LAZY_FORWARD(mixer, int, Mix_HaltChannel, (int channel), (channel), 0)
COLOURING_LAZY_FORWARD_VOID(mixer, Mix_Pause, (int channel), (channel))
COLOURING_LAZY_FORWARD_VOID(mixer, Mix_Resume, (int channel), (channel))
COLOURING_LAZY_FORWARD(mixer, int, Mix_Playing, (int channel), (channel), 0)
COLOURING_LAZY_FORWARD_VOID(mixer, Mix_CloseAudio, (void), ())
