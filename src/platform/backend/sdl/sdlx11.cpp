/*
 * Talks to the X server directly about windows that SDL created. In X11 builds the calls go
 * through g_x11, which must be filled first. The functions that take a window ask SDL for its
 * display connection and window id, and do nothing when SDL runs on another video driver. They
 * flush their requests, which would otherwise sit in Xlib's buffer until a later call sent them.
 * Builds without X11 support get stubs that do nothing.
 */
#include "platform/backend/sdl/sdlx11.h"

#include "platform/backend/sdl/x11functions.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

// The Motif hints that window managers read for frame buttons and functions.
constexpr long MWM_HINTS_FUNCTIONS = 1, MWM_HINTS_DECORATIONS = 2;
constexpr long MWM_FUNC_RESIZE = 2, MWM_FUNC_MOVE = 4, MWM_FUNC_MINIMIZE = 8, MWM_FUNC_MAXIMIZE = 16, MWM_FUNC_CLOSE = 32;
constexpr long MWM_DECOR_BORDER = 2, MWM_DECOR_RESIZEH = 4, MWM_DECOR_TITLE = 8, MWM_DECOR_MENU = 16,
               MWM_DECOR_MINIMIZE = 32, MWM_DECOR_MAXIMIZE = 64;

bool GetX11(SDL_Window* pWindow, Display*& pDisplay, Window& window)
{
    SDL_SysWMinfo info;
    // SDL reads this field to learn which struct layout the caller was built with, so it is set
    // before the query.
    SDL_VERSION(&info.version);
    if (!pWindow || !g_x11.SDL_GetWindowWMInfo(pWindow, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    pDisplay = info.info.x11.display;
    window = info.info.x11.window;
    return true;
}

} // namespace

void SetX11WindowFunctions(SDL_Window* pWindow, const X11WindowFunctions& f)
{
    Display* pDisplay = nullptr;
    Window window = 0;
    if (!GetX11(pWindow, pDisplay, window)) return;
    long functions = MWM_FUNC_MOVE | MWM_FUNC_CLOSE;
    long decorations = MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU;
    if (f.bResizable) functions |= MWM_FUNC_RESIZE, decorations |= MWM_DECOR_RESIZEH;
    if (f.bMaximizable) functions |= MWM_FUNC_MAXIMIZE, decorations |= MWM_DECOR_MAXIMIZE;
    if (f.bMinimizable) functions |= MWM_FUNC_MINIMIZE, decorations |= MWM_DECOR_MINIMIZE;
    // The first element says which fields count, so the two trailing zeros are ignored. A window
    // that is only resizable gets functions 4 + 32 + 2 = 38 and decorations 2 + 8 + 16 + 4 = 30.
    const long hints[5] = {MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, functions, decorations, 0, 0};
    const Atom atom = g_x11.XInternAtom(pDisplay, "_MOTIF_WM_HINTS", False);
    // Xlib takes 32-bit property items as an array of long, even where long has 64 bits.
    g_x11.XChangeProperty(pDisplay, window, atom, atom, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(hints), 5);
    g_x11.XFlush(pDisplay);
}

// The other size hints are SDL's: they are read and written back with the step added. Sizes are
// then multiples of n, the minimum and maximum being multiples too.
void SetX11SizeStep(SDL_Window* pWindow, int n)
{
    Display* pDisplay = nullptr;
    Window window = 0;
    XSizeHints* pHints = GetX11(pWindow, pDisplay, window) ? g_x11.XAllocSizeHints() : nullptr;
    if (!pHints) return;
    long nSupplied = 0;
    if (!g_x11.XGetWMNormalHints(pDisplay, window, pHints, &nSupplied)) pHints->flags = 0;
    pHints->flags |= PResizeInc | PBaseSize;
    pHints->width_inc = pHints->height_inc = n;
    // Steps count from the base size; without one, window managers would count from the minimum
    // size.
    pHints->base_width = pHints->base_height = 0;
    g_x11.XSetWMNormalHints(pDisplay, window, pHints);
    g_x11.XFree(pHints);
    g_x11.XFlush(pDisplay);
}

void SetX11TransientFor(SDL_Window* pWindow, SDL_Window* pOwner)
{
    Display* pDisplay = nullptr;
    Window window = 0, owner = 0;
    if (!GetX11(pOwner, pDisplay, owner) || !GetX11(pWindow, pDisplay, window)) return;
    g_x11.XSetTransientForHint(pDisplay, window, owner);
    g_x11.XFlush(pDisplay);
}

bool RaiseX11Window(SDL_Window* pWindow)
{
    Display* pDisplay = nullptr;
    Window window = 0;
    if (!GetX11(pWindow, pDisplay, window)) return false;
    g_x11.XRaiseWindow(pDisplay, window);
    g_x11.XFlush(pDisplay);
    return true;
}

float GetX11ScreenDpi()
{
    Display* pDisplay = g_x11.XOpenDisplay(nullptr);
    if (!pDisplay) return 0;
    const int nScreen = DefaultScreen(pDisplay);
    const int nMillimetres = DisplayWidthMM(pDisplay, nScreen);
    // A screen of 1920 pixels over 508 mm gives 1920 * 25.4 / 508 = 96.
    const float fDpi = nMillimetres > 0 ? static_cast<float>(DisplayWidth(pDisplay, nScreen)) * 25.4f / nMillimetres : 0;
    g_x11.XCloseDisplay(pDisplay);
    return fDpi;
}

void IgnoreX11Errors()
{
    // The handler applies to the whole process, and Xlib ignores its return value.
    g_x11.XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

#else

void SetX11WindowFunctions(SDL_Window*, const X11WindowFunctions&) {}
void SetX11SizeStep(SDL_Window*, int) {}
void SetX11TransientFor(SDL_Window*, SDL_Window*) {}
bool RaiseX11Window(SDL_Window*) { return false; }
float GetX11ScreenDpi() { return 0; }
void IgnoreX11Errors() {}

#endif
