// The SDL functions the sdl backend calls, found in the libraries of sdllibraries.h. The backend calls
// them through this table under their own names (g_sdl.SDL_CreateWindow(...)); the program defines
// none of those names itself, so a program that also links the libraries keeps their own functions. A
// call made directly, not through the table, is an undefined reference when the editor is linked.
#pragma once

#include <SDL.h>

#define SDL_FUNCTIONS(X)                                                                                      \
    X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_CreateSystemCursor) X(SDL_CreateWindow) X(SDL_DestroyWindow)  \
    X(SDL_FlashWindow) X(SDL_free) X(SDL_FreeCursor) X(SDL_FreeSurface) X(SDL_GetClipboardText)               \
    X(SDL_GetDisplayBounds) X(SDL_GetDisplayDPI) X(SDL_GetDisplayUsableBounds) X(SDL_GetModState)             \
    X(SDL_GetMouseState) X(SDL_GetTicks) X(SDL_GetWindowBordersSize) X(SDL_GetWindowFlags)                    \
    X(SDL_GetWindowID) X(SDL_GetWindowPosition) X(SDL_GetWindowSurface) X(SDL_HideWindow)                     \
    X(SDL_InitSubSystem)                                                                                      \
    X(SDL_MinimizeWindow) X(SDL_PeepEvents) X(SDL_QuitSubSystem) X(SDL_RaiseWindow) X(SDL_RestoreWindow)      \
    X(SDL_SetClipboardText) X(SDL_SetCursor) X(SDL_SetHint) X(SDL_SetWindowIcon) X(SDL_SetWindowInputFocus)   \
    X(SDL_SetWindowMaximumSize) X(SDL_SetWindowMinimumSize) X(SDL_SetWindowPosition)                          \
    X(SDL_SetWindowResizable) X(SDL_SetWindowSize) X(SDL_SetWindowTitle) X(SDL_ShowWindow)                    \
    X(SDL_StartTextInput) X(SDL_UpdateWindowSurfaceRects) X(SDL_UpperBlit) X(SDL_WaitEvent)                   \
    X(SDL_WaitEventTimeout)

#define LIBRARY_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;

struct CSdlFunctions {
    SDL_FUNCTIONS(LIBRARY_FUNCTION_POINTER)
};

// Filled by LoadSdlLibraries; the sdl backend exists only after that answered true.
extern const CSdlFunctions& g_sdl;
