// The sdl backend: each native window is an SDL window whose surface receives the presented pixels.
// Under a window scale of N the windows are N times the program's size and show its pixels as
// N × N blocks; the program sees screen, window and mouse coordinates in its own pixels.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/backend/displaybackend.h"
#include "platform/backend/windowscale.h"
#include "platform/backend/sdl/sdlx11.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

class CSdlBackend : public DisplayBackend {
public:
    // Null when SDL2 cannot be loaded or its video system cannot start. nScale: the window scale (1 to
    // 4), or 0 to take it from the display's density.
    static std::unique_ptr<CSdlBackend> Create(int nScale);
    ~CSdlBackend() override;

    const char* GetName() const override { return "sdl"; }
    NativeWindowId CreateNativeWindow(const CRect& rcScreen, const std::string& strTitle,
                                      const NativeWindowStyle& style) override;
    void DestroyNativeWindow(NativeWindowId id) override;
    void SetNativeWindowRect(NativeWindowId id, const CRect& rcScreen) override;
    void SetNativeWindowLimits(NativeWindowId id, const NativeSizeLimits& limits) override;
    void ShowNativeWindow(NativeWindowId id, bool bShow) override;
    void MinimizeNativeWindow(NativeWindowId id) override;
    void RestoreNativeWindow(NativeWindowId id) override;
    void RaiseNativeWindow(NativeWindowId id) override;
    void FocusNativeWindow(NativeWindowId id) override;
    void SetNativeWindowTitle(NativeWindowId id, const std::string& strTitle) override;
    void SetNativeWindowIcon(NativeWindowId id, const DWORD* pPixels, int cx, int cy) override;
    void FlashNativeWindow(NativeWindowId id, bool bInvert) override;
    void Present(NativeWindowId id, const CRect& rc, const DWORD* pPixels, int nPitch) override;
    CRect GetScreenRect() const override;
    CRect GetWorkArea() const override;
    bool WaitEvent(BackendEvent& ev, int nTimeoutMs) override;
    DWORD GetTickCount() const override;
    void SetCursorShape(CursorShape shape) override;
    void SetClipboardText(const std::string& strText) override;
    std::string GetClipboardText() const override;
    void Beep() override {}

private:
    explicit CSdlBackend(int nScale) : m_scale(nScale) {}
    struct CNativeWindow {
        SDL_Window* pWindow = nullptr;
        bool bCaption = false;
        NativeWindowId owner = 0;
        X11WindowFunctions functions;
        CPoint ptAsked;          // where the program last put it, on the display
        DWORD dwPlacingUntil = 0; // newly shown: the frame's size is awaited until then (0: not)
        bool bPlaceReported = false; // the window manager has reported where it put it
    };
    SDL_Window* Lookup(NativeWindowId id) const;
    // A window's size on the display: at least one of the program's pixels each way, scaled.
    CSize DisplaySize(const CSize& size) const;
    // The one place where SDL events become backend events; false for events of no interest.
    bool Translate(const SDL_Event& sdl, BackendEvent& ev) const;
    bool CollectDrop(const SDL_Event& sdl, BackendEvent& ev);
    bool IsFocusMovingWithin() const;
    CPoint MousePoint(int x, int y) const { return m_scale.FromDisplay(CPoint(x, y)); }
    // Puts newly shown windows where they were asked to be once the window manager's frame is known;
    // the number of milliseconds to wait for that, or -1 when no window waits.
    int FinishPlacements();
    // True for a place reported while the window is being placed (it is held back).
    bool IsPlacing(const BackendEvent& ev);
    // What SDL does not tell the window manager; SDL writes some of it anew when it shows a window.
    void ApplyDesktopHints(const CNativeWindow& w) const;

    CWindowScale m_scale;
    std::vector<DWORD> m_enlarged; // a presented rectangle enlarged by the scale (kept for the next)
    std::map<NativeWindowId, CNativeWindow> m_windows;
    std::map<CursorShape, SDL_Cursor*> m_cursors;
    std::deque<BackendEvent> m_pending; // made here, handed out before SDL's
    BackendEvent m_drop;                // the files of a drop under way
    mutable CRect m_rcWorkArea;
    mutable DWORD m_dwWorkAreaTime = 0; // when m_rcWorkArea was read (0: never)
};
