#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace tarvelon {

/// The functions of SDL2_mixer that the game calls, found when the library is opened at run time. Linked with the
/// program, the library and the forty others that it needs cost the dynamic linker as long as all of Qt does, before
/// the first line of the game runs; opened on another thread while the game reads its content, they cost the start
/// nothing. A library that cannot be opened leaves the game silent, as a machine without a sound card does.
struct SdlLibrary {
// clang-format off
#define TARVELON_SDL_FUNCTIONS(X) \
    X(SDL_SetHint) X(SDL_Quit) X(SDL_GetError) X(SDL_RWFromConstMem) \
    X(Mix_Init) X(Mix_Quit) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) \
    X(Mix_LoadWAV_RW) X(Mix_LoadMUS_RW) X(Mix_FreeChunk) X(Mix_FreeMusic) \
    X(Mix_PlayChannel) X(Mix_PlayMusic) X(Mix_HaltChannel) X(Mix_HaltMusic) X(Mix_Playing) X(Mix_PlayingMusic) \
    X(Mix_GroupAvailable) X(Mix_QuerySpec) X(Mix_PausedMusic) X(Mix_Volume) \
    X(Mix_Pause) X(Mix_PauseMusic) X(Mix_Resume) X(Mix_ResumeMusic) \
    X(Mix_RegisterEffect) X(Mix_UnregisterAllEffects) X(Mix_SetPostMix) X(Mix_ChannelFinished) X(Mix_HookMusicFinished)
    // clang-format on
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name, which parentheses would break
#define TARVELON_SDL_POINTER(name) decltype(&::name) name = nullptr;
    TARVELON_SDL_FUNCTIONS(TARVELON_SDL_POINTER)
#undef TARVELON_SDL_POINTER

    /// Starts opening the library on another thread, unless that has begun already.
    static void BeginOpening();
    /// The library, opened by now (waiting for an opening under way, or opening it here), or null when the machine
    /// lacks it. Any thread may ask.
    static const SdlLibrary* Get();
};

}  // namespace tarvelon
