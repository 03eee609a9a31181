// The headless backend: a virtual screen whose windows are plain pixel surfaces, an input queue
// that tests fill, a clock that only moves when told to (or when the program waits), and a
// screenshot of the whole desktop.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/displaybackend.h"
#include "platform/core/largememory.h"

class CHeadlessBackend : public DisplayBackend {
public:
    static constexpr int kTitleBarHeight = 20;
    static constexpr int kTaskbarHeight = 40;

    explicit CHeadlessBackend(int cxScreen = 1280, int cyScreen = 800);

    const char* GetName() const override { return "headless"; }
    NativeWindowId CreateNativeWindow(const CRect& rcScreen, const std::string& strTitle,
                                      const NativeWindowStyle& style) override;
    void DestroyNativeWindow(NativeWindowId id) override;
    void SetNativeWindowRect(NativeWindowId id, const CRect& rcScreen) override;
    void SetNativeWindowLimits(NativeWindowId id, const NativeSizeLimits& limits) override;
    void ShowNativeWindow(NativeWindowId id, bool bShow) override;
    void MinimizeNativeWindow(NativeWindowId id) override;
    void RestoreNativeWindow(NativeWindowId id) override;
    void RaiseNativeWindow(NativeWindowId id) override;
    void FocusNativeWindow(NativeWindowId) override {} // the keyboard goes to the program's focus anyway
    void SetNativeWindowTitle(NativeWindowId id, const std::string& strTitle) override;
    void SetNativeWindowIcon(NativeWindowId, const DWORD*, int, int) override {}
    void FlashNativeWindow(NativeWindowId id, bool bInvert) override;
    void Present(NativeWindowId id, const CRect& rc, const DWORD* pPixels, int nPitch) override;
    CRect GetScreenRect() const override { return m_rcScreen; }
    CRect GetWorkArea() const override;
    // A wait with an empty queue lets the clock run on by the timeout, as real waiting would.
    bool WaitEvent(BackendEvent& ev, int nTimeoutMs) override;
    DWORD GetTickCount() const override { return m_dwTicks; }
    void SetCursorShape(CursorShape shape) override { m_cursor = shape; }
    void SetClipboardText(const std::string& strText) override { m_strClipboard = strText; }
    std::string GetClipboardText() const override { return m_strClipboard; }
    void Beep() override { ++m_nBeeps; }

    // Test side.
    void InjectEvent(const BackendEvent& ev) { m_events.push_back(ev); }
    bool HasPendingEvents() const { return !m_events.empty(); }
    void AdvanceTime(DWORD dwMs) { m_dwTicks += dwMs; }
    // The user moves or resizes a native window on the desktop: it changes within its limits, as a
    // window manager allows, and the program is told.
    void UserSetWindowRect(NativeWindowId id, const CRect& rcScreen);
    // Behave as a real desktop does: every place and size the program asks for is reported back
    // later, as an event, like the user's own changes.
    void SetReportsRequests(bool bReports) { m_bReportsRequests = bReports; }
    // Called when the program would wait for input without a time limit and none is queued; it may
    // inject events. Without one, such a wait is a fault of the test and ends the process.
    void SetStarvedHook(std::function<void()> fn) { m_fnStarved = std::move(fn); }

    // Inspection.
    struct NativeWindow {
        CRect rc;
        std::string strTitle;
        bool bCaption = false;
        bool bVisible = false;
        bool bMinimized = false;
        int nFlashes = 0;      // inversions of the caption
        bool bFlashed = false; // the caption shows its flash colour
        NativeWindowId owner = 0;
        NativeSizeLimits limits;
        // Top row first; made at the window's size when first presented or read (until then the
        // window is white), so that a window placed and sized before its first frame is made once.
        mutable MemoryArray<DWORD> pixels;
        mutable CSize szPixels;
        long long nPresentedPixels = 0;
    };
    const NativeWindow* FindWindow(NativeWindowId id) const;
    // Native windows from bottom to top.
    const std::vector<NativeWindowId>& GetZOrder() const { return m_zOrder; }
    DWORD GetPixel(NativeWindowId id, int x, int y) const;
    CursorShape GetCursorShape() const { return m_cursor; }
    int GetBeepCount() const { return m_nBeeps; }
    // The desktop with its windows in z-order, 0x00RRGGBB, top row first, screen-sized.
    std::vector<DWORD> RenderDesktop() const;
    // RenderDesktop as a PNG file; FALSE when it cannot be written.
    BOOL WriteScreenshot(const std::string& strPath) const;

private:
    NativeWindow* Lookup(NativeWindowId id);
    void ApplyRect(NativeWindow& w, const CRect& rcScreen);
    // Brings the window's pixels to its size; without bKeep (all of them are about to be given)
    // their contents are left as they come.
    static void FitPixels(const NativeWindow& w, bool bKeep = true);
    void ReportChanges(NativeWindowId id, const CRect& rcOld, const CRect& rcNew);
    void DrawWindowOnDesktop(const NativeWindow& w, std::vector<DWORD>& desk) const;
    void DrawTitles(std::vector<DWORD>& desk) const;

    CRect m_rcScreen;
    std::map<NativeWindowId, NativeWindow> m_windows;
    std::vector<NativeWindowId> m_zOrder;
    NativeWindowId m_nNextId = 1;
    std::deque<BackendEvent> m_events;
    std::function<void()> m_fnStarved;
    DWORD m_dwTicks = 1000;
    CursorShape m_cursor = CursorShape::Arrow;
    std::string m_strClipboard;
    int m_nBeeps = 0;
    bool m_bReportsRequests = false;
};
