// What SDL leaves out of a native window's dealings with an X11 window manager: which frame buttons
// and functions it offers, and the window it belongs to. Nothing happens on other video drivers.
#pragma once

struct SDL_Window;

struct X11WindowFunctions {
    bool bResizable = false;
    bool bMaximizable = false;
    bool bMinimizable = false;
};

// The frame offers resizing, maximising and minimising only as allowed; the title bar, the window
// menu, moving and closing always.
void SetX11WindowFunctions(SDL_Window* pWindow, const X11WindowFunctions& functions);
// A user's resize goes in steps of n pixels each way (a scaled window's whole pixels).
void SetX11SizeStep(SDL_Window* pWindow, int n);
// The window manager keeps the window above its owner and treats it as the owner's dialog.
void SetX11TransientFor(SDL_Window* pWindow, SDL_Window* pOwner);
// Puts the window above the others without giving it the focus (SDL's raise also activates it).
// False on other video drivers.
bool RaiseX11Window(SDL_Window* pWindow);
// The horizontal density of the X server's default screen, from its size in millimetres; 0 without
// an X display or a known size. For servers whose outputs report no size to SDL (Xvfb, some
// drivers), where the screen still has one.
float GetX11ScreenDpi();
// X errors come late and name windows already gone (a message to a window just destroyed); Xlib's
// default would end the process for them. They are dropped instead. Called before SDL opens the
// display: SDL passes errors on to the handler it found and puts that one back when it ends.
void IgnoreX11Errors();
