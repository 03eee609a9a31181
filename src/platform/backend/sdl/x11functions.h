// The functions the sdl backend calls for its dealings with an X11 window manager: SDL's window
// information and Xlib, in a table like that of sdlfunctions.h. Apart from it because Xlib's headers
// define names (None, Window, Bool) that the rest of the backend uses otherwise.
#pragma once

#include "platform/backend/sdl/sdlfunctions.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define X11_FUNCTIONS(X)                                                                                      \
    X(SDL_GetWindowWMInfo) X(XAllocSizeHints) X(XChangeProperty) X(XCloseDisplay) X(XFlush) X(XFree)          \
    X(XGetWMNormalHints) X(XInternAtom) X(XOpenDisplay) X(XRaiseWindow) X(XSetErrorHandler)                   \
    X(XSetTransientForHint) X(XSetWMNormalHints)
#else
#define X11_FUNCTIONS(X)
#endif

struct CX11Functions {
    X11_FUNCTIONS(LIBRARY_FUNCTION_POINTER)
};

// Filled by LoadSdlLibraries with g_sdl.
extern const CX11Functions& g_x11;
