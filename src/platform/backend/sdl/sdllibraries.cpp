// The SDL and Xlib functions the sdl backend calls, defined under their own names: each passes the
// call on to the function found in the library at LoadSdlLibraries. A function the backend starts
// to call needs its line here (the link names the missing one).
#include "platform/backend/sdl/sdllibraries.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/core/sharedlibraries.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define X11_FUNCTIONS(X)                                                                                      \
    X(int, XChangeProperty, (Display * a, Window b, Atom c, Atom d, int e, int f, const unsigned char* g, int h), \
      (a, b, c, d, e, f, g, h))                                                                               \
    X(int, XFlush, (Display * a), (a))                                                                        \
    X(Atom, XInternAtom, (Display * a, const char* b, Bool c), (a, b, c))                                     \
    X(int, XRaiseWindow, (Display * a, Window b), (a, b))                                                     \
    X(int, XSetTransientForHint, (Display * a, Window b, Window c), (a, b, c))
#define X11_LIBRARY "libX11.so.6"
#else
#define X11_FUNCTIONS(X)
#endif

// Result, name, parameters and the call's arguments of each function.
#define SDL_FUNCTIONS(X)                                                                                      \
    X(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom, (void* a, int b, int c, int d, int e, Uint32 f),      \
      (a, b, c, d, e, f))                                                                                     \
    X(SDL_Cursor*, SDL_CreateSystemCursor, (SDL_SystemCursor a), (a))                                         \
    X(SDL_Window*, SDL_CreateWindow, (const char* a, int b, int c, int d, int e, Uint32 f), (a, b, c, d, e, f)) \
    X(void, SDL_DestroyWindow, (SDL_Window * a), (a))                                                         \
    X(int, SDL_FlashWindow, (SDL_Window * a, SDL_FlashOperation b), (a, b))                                   \
    X(void, SDL_FreeCursor, (SDL_Cursor * a), (a))                                                            \
    X(void, SDL_FreeSurface, (SDL_Surface * a), (a))                                                          \
    X(void, SDL_free, (void* a), (a))                                                                         \
    X(char*, SDL_GetClipboardText, (void), ())                                                                \
    X(int, SDL_GetDisplayBounds, (int a, SDL_Rect* b), (a, b))                                                \
    X(int, SDL_GetDisplayUsableBounds, (int a, SDL_Rect* b), (a, b))                                          \
    X(SDL_Keymod, SDL_GetModState, (void), ())                                                                \
    X(Uint32, SDL_GetMouseState, (int* a, int* b), (a, b))                                                    \
    X(Uint32, SDL_GetTicks, (void), ())                                                                       \
    X(int, SDL_GetWindowBordersSize, (SDL_Window * a, int* b, int* c, int* d, int* e), (a, b, c, d, e))       \
    X(Uint32, SDL_GetWindowFlags, (SDL_Window * a), (a))                                                      \
    X(Uint32, SDL_GetWindowID, (SDL_Window * a), (a))                                                         \
    X(void, SDL_GetWindowPosition, (SDL_Window * a, int* b, int* c), (a, b, c))                               \
    X(SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * a), (a))                                              \
    X(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window * a, SDL_SysWMinfo* b), (a, b))                              \
    X(void, SDL_HideWindow, (SDL_Window * a), (a))                                                            \
    X(int, SDL_InitSubSystem, (Uint32 a), (a))                                                                \
    X(void, SDL_MinimizeWindow, (SDL_Window * a), (a))                                                        \
    X(int, SDL_PeepEvents, (SDL_Event * a, int b, SDL_eventaction c, Uint32 d, Uint32 e), (a, b, c, d, e))    \
    X(void, SDL_QuitSubSystem, (Uint32 a), (a))                                                               \
    X(void, SDL_RaiseWindow, (SDL_Window * a), (a))                                                           \
    X(void, SDL_RestoreWindow, (SDL_Window * a), (a))                                                         \
    X(int, SDL_SetClipboardText, (const char* a), (a))                                                        \
    X(void, SDL_SetCursor, (SDL_Cursor * a), (a))                                                             \
    X(SDL_bool, SDL_SetHint, (const char* a, const char* b), (a, b))                                          \
    X(void, SDL_SetWindowIcon, (SDL_Window * a, SDL_Surface* b), (a, b))                                      \
    X(void, SDL_SetWindowMaximumSize, (SDL_Window * a, int b, int c), (a, b, c))                              \
    X(void, SDL_SetWindowMinimumSize, (SDL_Window * a, int b, int c), (a, b, c))                              \
    X(void, SDL_SetWindowPosition, (SDL_Window * a, int b, int c), (a, b, c))                                 \
    X(void, SDL_SetWindowResizable, (SDL_Window * a, SDL_bool b), (a, b))                                     \
    X(void, SDL_SetWindowSize, (SDL_Window * a, int b, int c), (a, b, c))                                     \
    X(void, SDL_SetWindowTitle, (SDL_Window * a, const char* b), (a, b))                                      \
    X(void, SDL_ShowWindow, (SDL_Window * a), (a))                                                            \
    X(void, SDL_StartTextInput, (void), ())                                                                   \
    X(int, SDL_UpdateWindowSurfaceRects, (SDL_Window * a, const SDL_Rect* b, int c), (a, b, c))               \
    X(int, SDL_UpperBlit, (SDL_Surface * a, const SDL_Rect* b, SDL_Surface* c, SDL_Rect* d), (a, b, c, d))    \
    X(int, SDL_WaitEvent, (SDL_Event * a), (a))                                                               \
    X(int, SDL_WaitEventTimeout, (SDL_Event * a, int b), (a, b))                                              \
    X11_FUNCTIONS(X)

namespace {

struct CSdlFunctions {
#define SDL_FUNCTION_POINTER(result, name, params, args) decltype(&::name) name = nullptr;
    SDL_FUNCTIONS(SDL_FUNCTION_POINTER)
#undef SDL_FUNCTION_POINTER
};

CSdlFunctions g_sdl;

bool OpenSdlLibraries()
{
    static CSharedLibraries libraries;
    if (!libraries.Open(GetSdlLibraryNames()))
        return false;
    bool bFound = true;
#define SDL_FUNCTION_FIND(result, name, params, args) bFound = libraries.Find(#name, g_sdl.name) && bFound;
    SDL_FUNCTIONS(SDL_FUNCTION_FIND)
#undef SDL_FUNCTION_FIND
    return bFound;
}

} // namespace

#define SDL_FUNCTION_CALL(result, name, params, args) \
    extern "C" result name params { return g_sdl.name args; }
SDL_FUNCTIONS(SDL_FUNCTION_CALL)
#undef SDL_FUNCTION_CALL

bool LoadSdlLibraries()
{
    static const bool bLoaded = OpenSdlLibraries();
    return bLoaded;
}

std::vector<std::string> GetSdlLibraryNames()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    return {"libSDL2-2.0.so.0", X11_LIBRARY};
#else
    return {"libSDL2-2.0.so.0"};
#endif
}
