// DisplayBackend: the narrow interface between the window system and a display. Top-level windows
// become native windows; the window system draws into its own back stores and hands the backend
// the changed rectangles. Input comes back as BackendEvent records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/types.h"

using NativeWindowId = int; // 0 names no window

enum class BackendEventType {
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    TextInput,
    CloseRequest,
    Activated,
    Deactivated,
    Minimized,
    Restored,
    Maximized,
    Moved,
    Resized,
    Expose,
    DropFiles, // files dropped on a window: their names (paths or file URIs) in files
    Quit, // the process is asked to end (closing a window is CloseRequest)
};

enum class MouseButton { None, Left, Right, Middle };

// Modifier bits of input events; the mouse ones match the MK_ flags of mouse messages.
constexpr UINT KEYMOD_SHIFT = 0x0004;
constexpr UINT KEYMOD_CONTROL = 0x0008;
constexpr UINT KEYMOD_ALT = 0x0100;

struct BackendEvent {
    BackendEventType type = BackendEventType::MouseMove;
    NativeWindowId window = 0;
    CPoint pt;                      // mouse: window-relative; Moved: new screen position
    CSize size;                     // Resized: new size
    MouseButton button = MouseButton::None;
    UINT nVirtualKey = 0;           // key events: VK_ code
    UINT nModifiers = 0;            // KEYMOD_ bits
    bool bRepeat = false;           // key events: auto-repeat
    int nWheelDelta = 0;            // multiples of 120 per notch, positive away from the user
    std::string strText;            // TextInput: UTF-8
    std::vector<std::string> files; // DropFiles
};

struct NativeWindowStyle {
    bool bCaption = false;  // the desktop decorates the window with a title bar
    bool bTip = false;      // a tip over everything, placed as asked, never focused (tool tips)
    bool bMinimizeBox = false; // the desktop offers to minimise it
    NativeWindowId owner = 0; // an owned window stays above its owner
};

// A fixed window keeps the size the program gives it (no resize border, no maximising); a resizable
// one may be sized by the user between szMin and szMax, and maximised when bMaximizable.
struct NativeSizeLimits {
    bool bResizable = false;
    bool bMaximizable = false;
    CSize szMin;
    CSize szMax;
    bool operator==(const NativeSizeLimits&) const = default;
};

enum class CursorShape { Arrow, Wait, IBeam, Hand, Cross, SizeAll };

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    virtual const char* GetName() const = 0;

    // Native windows. rcScreen is the client area in screen coordinates.
    virtual NativeWindowId CreateNativeWindow(const CRect& rcScreen, const std::string& strTitle,
                                              const NativeWindowStyle& style) = 0;
    virtual void DestroyNativeWindow(NativeWindowId id) = 0;
    virtual void SetNativeWindowRect(NativeWindowId id, const CRect& rcScreen) = 0;
    // What the user may do to the window's size through the desktop.
    virtual void SetNativeWindowLimits(NativeWindowId id, const NativeSizeLimits& limits) = 0;
    virtual void ShowNativeWindow(NativeWindowId id, bool bShow) = 0;
    virtual void MinimizeNativeWindow(NativeWindowId id) = 0;
    virtual void RestoreNativeWindow(NativeWindowId id) = 0;
    virtual void RaiseNativeWindow(NativeWindowId id) = 0;
    // The window takes the keyboard (the program activated it).
    virtual void FocusNativeWindow(NativeWindowId id) = 0;
    virtual void SetNativeWindowTitle(NativeWindowId id, const std::string& strTitle) = 0;
    // 32-bit 0x00RRGGBB pixels, top row first.
    virtual void SetNativeWindowIcon(NativeWindowId id, const DWORD* pPixels, int cx, int cy) = 0;
    // bInvert: the caption flashes once (a highlighted caption turns back); false: it returns to normal.
    virtual void FlashNativeWindow(NativeWindowId id, bool bInvert) = 0;

    // Copies rc of a window's back store (32-bit 0x00RRGGBB, top row first, nPitch pixels a row,
    // pixel (0, 0) at the window's client origin) to the display.
    virtual void Present(NativeWindowId id, const CRect& rc, const DWORD* pPixels, int nPitch) = 0;

    virtual CRect GetScreenRect() const = 0;
    virtual CRect GetWorkArea() const = 0;

    // Next event, waiting at most nTimeoutMs (-1: without limit). False when none came.
    virtual bool WaitEvent(BackendEvent& ev, int nTimeoutMs) = 0;
    // Milliseconds on the clock that timers run by.
    virtual DWORD GetTickCount() const = 0;

    virtual void SetCursorShape(CursorShape shape) = 0;
    virtual void SetClipboardText(const std::string& strText) = 0;
    virtual std::string GetClipboardText() const = 0;
    virtual void Beep() = 0;
};

// The sdl backend when a display is available and bHeadless is false; the headless one otherwise.
// nScale is the sdl backend's window scale, 1 to 4, or 0 to take it from the display's density; the
// headless backend always works at the program's size.
std::unique_ptr<DisplayBackend> CreateDisplayBackend(bool bHeadless, int nScale);
